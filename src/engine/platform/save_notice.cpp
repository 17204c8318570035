/*
 * Turns the first reported save failure of a run into a line of text and limits the frames it is
 * drawn for. The notice lives in the current runtime's state, so a new runtime starts with a blank
 * one.
 */
#include "engine/platform/save_notice.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

#include <cerrno>

namespace engine {

std::string saveFailureText(const std::error_code& error) {
    std::string why;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT:
            why = "the disk is full";
            break;
        case EROFS:
        case EACCES:
        case EPERM:
            why = "the save folder cannot be written";
            break;
        default:
            why = "the disk could not be written";
            break;
    }
    return "Progress could not be saved: " + why;
}

void SaveNotice::report(const std::system_error& error) {
    if (!text_.empty()) return;
    text_ = saveFailureText(error.code());
    logger().error("{} ({}); the player is told", text_, error.what());
}

bool SaveNotice::takeFrame() {
    // Frames before a failure are not counted; after it, calls 1 to 250 return true and later ones
    // false, so call this once per drawn frame.
    if (text_.empty() || framesShown_ >= kShownFrames) return false;
    ++framesShown_;
    return true;
}

SaveNotice* currentSaveNotice() {
    // The first call creates the notice, with empty text, even if no save has failed.
    return Runtime::hasCurrent() ? &Runtime::current().state<SaveNotice>() : nullptr;
}

void reportSaveFailure(const std::system_error& error) {
    if (SaveNotice* notice = currentSaveNotice()) notice->report(error);
}

}  // namespace engine
