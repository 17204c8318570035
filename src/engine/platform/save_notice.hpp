#pragma once
#include <string>
#include <system_error>

namespace engine {

// The one line that tells the player their progress could not be written (a full disk, a
// folder turned read-only). It is set by the first failed save of a run and drawn over every
// scene for a few seconds; later failures of the same run are only logged.
class SaveNotice {
  public:
    // How many drawn frames the line stays on screen: five seconds.
    static constexpr int kShownFrames = 250;

    void report(const std::system_error& error);
    // The line, once a save failed in this run; empty before.
    const std::string& text() const { return text_; }
    // Whether the line is to be drawn in this frame; counts the frame.
    bool takeFrame();

  private:
    std::string text_;
    int framesShown_ = 0;
};

// "Progress could not be saved: the disk is full", and the like, for the error of a write.
std::string saveFailureText(const std::error_code& error);

// The current runtime's notice; without a runtime only the log line is written.
void reportSaveFailure(const std::system_error& error);
// Null when no runtime is installed.
SaveNotice* currentSaveNotice();

}  // namespace engine
