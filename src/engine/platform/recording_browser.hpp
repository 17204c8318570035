#pragma once
#include "engine/platform/browser.hpp"

#include <vector>

namespace engine {

// Keeps the addresses the game opened, so a test can check them; opens nothing.
class RecordingBrowser : public Browser {
  public:
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    bool launch(const std::string& address) override {
        opened_.push_back(address);
        return true;
    }

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine
