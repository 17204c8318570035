/*
 * Keeps the text of a one-line field as UTF-8 bytes and mirrors it into its text and placeholder
 * objects. type and backspace change the string and call the change handler, but do not redraw;
 * the refresh that follows in each frame shows the result and the caret. Lengths are counted in
 * characters, so cuts fall between whole ones.
 */
#include "engine/ui/text_input.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have the top bits 10.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `characters` characters of s, never splitting one.
std::string firstCharacters(const std::string& s, int characters) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only first bytes are counted. For "aéb" and 2 characters, the count reaches 2 at the b,
        // so the three bytes before it are kept.
        if (!isContinuation(s[i]) && n++ == characters) return s.substr(0, i);
    }
    return s;
}

constexpr long kCaretBlinkFrames = 25;

}  // namespace

void TextInput::setText(std::string text) {
    text_ = maxLength_ > 0 ? firstCharacters(text, maxLength_) : std::move(text);
    refresh(0);
}

void TextInput::setMaxLength(int characters) {
    maxLength_ = characters < 0 ? 0 : characters;
    if (maxLength_ > 0) text_ = firstCharacters(text_, maxLength_);
}

void TextInput::setTextObject(Text& text) {
    textObject_ = text.refAs<Text>();
    refresh(0);
}

void TextInput::setPlaceholder(GameObject& placeholder) {
    placeholder_ = placeholder.ref();
    refresh(0);
}

void TextInput::type(const std::string& typed) {
    std::string kept;
    // The cast to unsigned matters: bytes of non-ASCII characters would be negative as signed
    // chars and get dropped.
    for (char c : typed) {
        // Control characters (tabs, line breaks) have no place in one line.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    }
    if (kept.empty()) return;
    std::string next = text_ + kept;
    if (maxLength_ > 0) next = firstCharacters(next, maxLength_);
    // A full field cuts the addition off again; nothing changed, so no handler is called.
    if (next == text_) return;
    text_ = std::move(next);
    changed();
}

void TextInput::backspace() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(text_[end])) --end;
    text_.erase(end);
    changed();
}

void TextInput::changed() {
    if (onChanged_) guardedCall(gameObject().path(), [&] { onChanged_(text_); });
}

void TextInput::focus() {
    if (!interactable_) return;
    focused_ = true;
}

void TextInput::endEdit() {
    if (!focused_) return;
    // Cleared before the handler runs, so a handler that ends the edit again returns at the check
    // above, and refresh draws no caret.
    focused_ = false;
    refresh(0);
    if (onEndEdit_) guardedCall(gameObject().path(), [&] { onEndEdit_(text_); });
}

void TextInput::refresh(long frame) {
    bool caret = focused_ && (frame / kCaretBlinkFrames) % 2 == 0;
    if (textObject_) textObject_->setText(caret ? text_ + "|" : text_);
    if (placeholder_) placeholder_->setActive(text_.empty() && !focused_);
}

void TextInput::pointerClick() {
    if (!interactable_) return;
    // Goes through the UI system, which first ends the edit of another focused field.
    scene().system<UiSystem>().focus(*this);
}

}  // namespace engine
