/*
 * Turns the argument list into an AppOptions in one pass from left to right, so a repeated flag
 * keeps its last value. Rules that involve several flags are checked after the loop, which lets
 * the flags come in any order.
 */
#include "engine/app/app_options.hpp"

#include <stdexcept>

namespace engine {

namespace {
long parseCount(const std::string& flag, const std::string& text) {
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stol stops at the first character it can't use, so the length read is compared with the
    // whole text: "12x" reads 2 of 3 characters and is refused.
    if (used != text.size() || value < 0) {
        throw std::invalid_argument(flag + " needs a whole number, not '" + text + "'");
    }
    return value;
}
}  // namespace

AppOptions parseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Taking a value also moves the loop's index, so the value isn't read as a flag next. The
        // reference flag still names the earlier argument, which keeps the error messages right.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--data-dir") {
            options.dataDir = value();
        } else if (flag == "--windowed") {
            options.fullscreen = false;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--seed") {
            options.seed = static_cast<std::uint64_t>(parseCount(flag, value()));
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--frames") {
            options.frames = parseCount(flag, value());
        } else if (flag == "--screenshot") {
            options.screenshot = value();
        } else {
            throw std::invalid_argument("unknown flag '" + flag + "'");
        }
    }
    if ((options.headless || options.screenshot) && !options.frames) {
        throw std::invalid_argument("--headless and --screenshot need --frames N");
    }
    return options;
}

std::string appUsage() {
    return "usage: clatterfall [--data-dir DIR] [--windowed | --fullscreen] [--seed N]\n"
           "                   [--headless --frames N] [--screenshot FILE --frames N]\n";
}

}  // namespace engine
