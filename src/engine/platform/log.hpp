#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's one logger: stderr always, plus a log file once the data folder is known.
spdlog::logger& logger();

// Adds a log file (appended to); later lines go to stderr and the file. A later call replaces
// the earlier file.
void logToFile(const std::string& path);

// Stops writing to the log file, if there is one.
void closeLogFile();

// The text as one safe log line: control characters, quotes and backslashes are written as
// escapes ("\n", "\x01", "\"", "\\"), so a key or value read from a file cannot forge or break a
// line.
std::string escapeForLog(std::string_view text);

// Keeps every line logged while it lives, so a test can check what was reported.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    void clear();

  private:
    std::shared_ptr<spdlog::sinks::sink> sink_;
};

}  // namespace engine
