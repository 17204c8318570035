#pragma once
#include "engine/platform/browser.hpp"

#include <sys/types.h>

#include <vector>

namespace engine {

// Hands addresses to the desktop's "xdg-open", started directly (never through a shell) with the
// address as its one argument.
class XdgBrowser : public Browser {
  public:
    XdgBrowser() = default;
    XdgBrowser(const XdgBrowser&) = delete;
    XdgBrowser& operator=(const XdgBrowser&) = delete;
    ~XdgBrowser() override;

  protected:
    bool launch(const std::string& address) override;

  private:
    // Collects the openers that have finished, so none is left a zombie while the game runs.
    void reapFinished();

    std::vector<pid_t> running_;
};

}  // namespace engine
