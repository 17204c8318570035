#pragma once
#include <map>
#include <string>

namespace engine {

// The key-value data of an analytics event; every value is a text.
using AnalyticsData = std::map<std::string, std::string>;

// Where the game reports named events (a battle won, a chest opened, a bug found).
class Analytics {
  public:
    virtual ~Analytics() = default;
    // Throws std::invalid_argument for an empty event name.
    void send(const std::string& name, const AnalyticsData& data = {});

  protected:
    virtual void record(const std::string& name, const AnalyticsData& data) = 0;
};

}  // namespace engine
