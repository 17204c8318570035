#pragma once
#include "engine/platform/date_time.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one text form of dates in the preferences: ISO 8601 local time to the second,
// "2026-12-26T14:05:09", the same whatever the machine's locale. Milliseconds are dropped.
std::string toDateText(const DateTime& when);

// Reads exactly the form above. Anything else is absent; a non-empty text that fails is logged
// once per runtime, since the same stored text is typically read every frame.
std::optional<DateTime> parseDateText(std::string_view text);

}  // namespace engine
