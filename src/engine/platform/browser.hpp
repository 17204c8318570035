#pragma once
#include <string>

namespace engine {

// Opens web pages in the player's browser. Only https: addresses are opened; anything else is
// refused with a log line, so a setting can never make the game start another kind of program.
class Browser {
  public:
    virtual ~Browser() = default;
    // Whether the page was handed to the browser.
    bool open(const std::string& address);

    // An https: address with a host, free of spaces and control characters.
    static bool isOpenable(const std::string& address);
    // The address as it may stand in the log: without any "user:password@" part before the
    // host, and with control characters escaped.
    static std::string forLog(const std::string& address);

  protected:
    virtual bool launch(const std::string& address) = 0;
};

}  // namespace engine
