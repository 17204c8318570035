/*
 * Collects finger, key and text events as they come in and turns them into one steady snapshot per
 * frame. The event calls change fingers_, pendingKeys_ and pendingText_, which the queries don't
 * read; beginFrame moves that into touches_, keys_ and text_, which then hold until its next call.
 * Each press is a Finger record of its own, kept until the beginFrame after the one that reported
 * its end.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace engine {

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("touch " + std::to_string(index) + " asked for, " +
                                std::to_string(touchCount()) + " on the screen");
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::keyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::buttonDown(std::string_view name) const {
    if (name == "Jump") return launchPressed();
    throw std::invalid_argument("no input button is named \"" + std::string(name) + "\"");
}

void Input::fingerDown(int finger, Vec2 position) {
    for (Finger& f : fingers_) {
        // Already down and not lifted: a repeated press of the same finger only moves it.
        if (f.id == finger && !f.endPending && !f.endReported) {
            f.position = position;
            return;
        }
    }
    fingers_.push_back(Finger{finger, position, position});
}

void Input::fingerMove(int finger, Vec2 position) {
    for (Finger& f : fingers_) {
        if (f.id == finger && !f.endPending && !f.endReported) f.position = position;
    }
}

void Input::fingerUp(int finger, Vec2 position) {
    for (Finger& f : fingers_) {
        if (f.id == finger && !f.endPending && !f.endReported) {
            f.position = position;
            f.endPending = true;
        }
    }
}

void Input::releaseAll() {
    for (Finger& f : fingers_) {
        if (!f.endReported) f.endPending = true;
    }
}

void Input::keyPressed(Key key) {
    pendingKeys_.push_back(key);
}

void Input::textTyped(std::string_view text) {
    pendingText_ += text;
}

void Input::beginFrame() {
    // An ended record goes one call late, so its Ended touch is there for a whole frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
    touches_.clear();
    // A finger pressed again before its earlier press was reported as ended waits its turn.
    std::unordered_set<int> seen;
    for (Finger& f : fingers_) {
        // Down, up and down again between two frames makes two records with one id. The first
        // shows Began, then Ended; it is erased in the third frame, and only then does the second
        // show Began.
        if (!seen.insert(f.id).second) continue;
        Touch t{f.id, f.position, f.position - f.framePosition, TouchPhase::Stationary};
        if (f.beganPending) {
            f.beganPending = false;
            t.phase = TouchPhase::Began;
            // The finger may have moved between its press and this frame, but a new touch reports
            // no movement.
            t.deltaPosition = {};
        } else if (f.endPending) {
            f.endReported = true;
            t.phase = TouchPhase::Ended;
        } else if (!(f.position == f.framePosition)) {
            t.phase = TouchPhase::Moved;
        }
        f.framePosition = f.position;
        touches_.push_back(t);
    }
    keys_ = std::move(pendingKeys_);
    // A moved-from container has unspecified contents, so it is emptied explicitly.
    pendingKeys_.clear();
    text_ = std::move(pendingText_);
    pendingText_.clear();
}

}  // namespace engine
