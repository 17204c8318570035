/*
 * Appends events to a vector in call order; a query by name scans them all and returns copies,
 * which outlive a clear().
 */
#include "engine/platform/recording_analytics.hpp"

namespace engine {

std::vector<AnalyticsEvent> RecordingAnalytics::eventsNamed(const std::string& name) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& event : events_) {
        if (event.name == name) found.push_back(event);
    }
    return found;
}

void RecordingAnalytics::record(const std::string& name, const AnalyticsData& data) {
    events_.push_back({name, data});
}

}  // namespace engine
