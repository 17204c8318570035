/*
 * Owns the process-wide logger and the sinks that come and go on it. The logger is created on
 * first use with a stderr sink. A log file and each LogCapture are then added to and removed from
 * its one sink list, so a message reaches whatever is attached at that moment. Escaping is not
 * part of logging: callers pass doubtful text through escapeForLog themselves.
 */
#include "engine/platform/log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

namespace {
// A capture holds at most this many lines; beyond that the oldest are overwritten.
constexpr size_t kCaptureLines = 4096;

std::shared_ptr<spdlog::logger> makeLogger() {
    auto stderrSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto log = std::make_shared<spdlog::logger>("clatterfall", stderrSink);
    log->set_level(spdlog::level::debug);
    // A warning or worse is pushed out at once; lesser lines may wait in the file's buffer until a
    // later flush.
    log->flush_on(spdlog::level::warn);
    return log;
}

// The one log file sink, so that naming a new file replaces the old one.
std::shared_ptr<spdlog::sinks::sink>& fileSink() {
    static std::shared_ptr<spdlog::sinks::sink> sink;
    return sink;
}
}  // namespace

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = makeLogger();
    return *instance;
}

void logToFile(const std::string& path) {
    // The old sink must leave the list before fileSink() is overwritten, or it would go on
    // receiving lines with nothing left to find it by. If the new file cannot be opened the call
    // throws, and no file is attached.
    closeLogFile();
    fileSink() = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    logger().sinks().push_back(fileSink());
}

void closeLogFile() {
    auto& sink = fileSink();
    if (!sink) return;
    logger().flush();
    auto& sinks = logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    sink.reset();
}

std::string escapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped as
        // control characters; they pass unchanged. Byte 0x1b becomes "\x1b".
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    constexpr const char* kHex = "0123456789abcdef";
                    out += "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

LogCapture::LogCapture()
    : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kCaptureLines)) {
    // Level, then message, with no time, so a test can match text such as "warning disk full".
    sink_->set_pattern("%l %v");
    logger().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::lines() const {
    return std::static_pointer_cast<spdlog::sinks::ringbuffer_sink_mt>(sink_)->last_formatted();
}

bool LogCapture::contains(const std::string& text) const {
    auto all = lines();
    return std::any_of(all.begin(), all.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

void LogCapture::clear() {
    // A ring buffer cannot be emptied in place; swap in a fresh one at the same position.
    auto& sinks = logger().sinks();
    auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kCaptureLines);
    fresh->set_pattern("%l %v");
    std::replace(sinks.begin(), sinks.end(), sink_, std::shared_ptr<spdlog::sinks::sink>(fresh));
    // The destructor and lines() work through this pointer, so it must follow the swap.
    sink_ = fresh;
}

}  // namespace engine
