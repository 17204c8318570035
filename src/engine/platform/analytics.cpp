#include "engine/platform/analytics.hpp"

#include <stdexcept>

namespace engine {

void Analytics::send(const std::string& name, const AnalyticsData& data) {
    if (name.empty()) throw std::invalid_argument("an analytics event needs a name");
    record(name, data);
}

}  // namespace engine
