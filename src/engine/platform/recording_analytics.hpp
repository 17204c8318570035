#pragma once
#include "engine/platform/analytics.hpp"

#include <vector>

namespace engine {

// One event as the game sent it.
struct AnalyticsEvent {
    std::string name;
    AnalyticsData data;
    bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps every event in memory so a test can read what the game reported.
class RecordingAnalytics : public Analytics {
  public:
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // The events of one name, in the order sent.
    std::vector<AnalyticsEvent> eventsNamed(const std::string& name) const;
    void clear() { events_.clear(); }

  protected:
    void record(const std::string& name, const AnalyticsData& data) override;

  private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
