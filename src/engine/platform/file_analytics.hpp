#pragma once
#include "engine/platform/analytics.hpp"
#include "engine/platform/clock.hpp"

#include <filesystem>

namespace engine {

// The local stand-in of the analytics service: each event becomes one JSON line,
// {"time": ..., "event": ..., "data": {...}}, appended to "analytics.jsonl" in the data folder.
// The data keeps the caller's order, and each value its type (a text, a number, a boolean).
class FileAnalytics : public Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    FileAnalytics(const std::filesystem::path& folder, const Clock& clock);
    const std::filesystem::path& file() const { return file_; }

  protected:
    // A line that cannot be written is logged and lost, as an event sent to an unreachable
    // service would be; the game goes on.
    void record(const std::string& name, const AnalyticsData& data) override;

  private:
    std::filesystem::path file_;
    const Clock& clock_;
};

}  // namespace engine
