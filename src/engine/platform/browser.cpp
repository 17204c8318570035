/*
 * Filters addresses before the derived class's launch gets them: open passes on what isOpenable
 * accepts and logs the rest through forLog, which removes credentials and escapes the text.
 */
#include "engine/platform/browser.hpp"

#include "engine/platform/log.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view kScheme = "https://";

// Takes an unsigned char because bytes of non-ASCII text could be negative as plain char and fail
// the first comparison.
bool isPlainChar(unsigned char c) {
    return c > 0x20 && c != 0x7f;
}
}  // namespace

bool Browser::isOpenable(const std::string& address) {
    // An address with nothing after the scheme stops here, so the character read at hostStart
    // exists.
    if (address.size() <= kScheme.size()) return false;
    if (address.compare(0, kScheme.size(), kScheme) != 0) return false;
    char hostStart = address[kScheme.size()];
    if (hostStart == '/' || hostStart == '?' || hostStart == '#') return false;
    return std::all_of(address.begin(), address.end(),
                       [](char c) { return isPlainChar(static_cast<unsigned char>(c)); });
}

std::string Browser::forLog(const std::string& address) {
    std::string shown = address;
    const std::size_t scheme = shown.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t hostEnd = shown.find_first_of("/?#", hostStart);
    // Takes the last @ before the path, query or fragment: u@p@host/x@y becomes host/x@y.
    const std::size_t at = shown.rfind('@', hostEnd == std::string::npos ? shown.size() : hostEnd);
    if (at != std::string::npos && at >= hostStart) shown.erase(hostStart, at + 1 - hostStart);
    return escapeForLog(shown);
}

bool Browser::open(const std::string& address) {
    if (!isOpenable(address)) {
        logger().warn("refused to open \"{}\": only https: addresses are opened", forLog(address));
        return false;
    }
    return launch(address);
}

}  // namespace engine
