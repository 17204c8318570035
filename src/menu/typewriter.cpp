/*
 * Reveals a sentence by appending one whole UTF-8 character at a time to a text, suspending after
 * each one. The typing flag and the sound bracket the loop, so an empty sentence raises and lowers
 * them without a wait.
 */
#include "menu/typewriter.hpp"

#include <algorithm>
#include <cstddef>

namespace {

// The byte length of the UTF-8 character that starts at `at`, cut short at the end of the text.
std::size_t characterLength(const std::string& text, std::size_t at) {
    // Unsigned, because a plain char may be negative for bytes from 0x80 up and would then pass
    // the first test below.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length: 0xE3 gives 3. A stray continuation byte (0x80 to 0xBF)
    // counts as 1, so the caller's loop still moves forward.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    return std::min(length, text.size() - at);
}

}  // namespace

// Both parameters are taken by value so that they live in the coroutine across its waits. The
// objects they point to must still outlive the routine.
engine::Routine typeSentence(Typewriter typewriter, std::string sentence) {
    if (typewriter.typing) *typewriter.typing = true;
    if (typewriter.sound) typewriter.sound->play();
    typewriter.text->setText("");
    for (std::size_t at = 0; at < sentence.size();) {
        const std::size_t length = characterLength(sentence, at);
        typewriter.text->setText(typewriter.text->text() + sentence.substr(at, length));
        at += length;
        if (typewriter.letterSeconds > 0) {
            co_await engine::seconds(typewriter.letterSeconds);
        } else {
            co_await engine::nextFrame();
        }
    }
    if (typewriter.typing) *typewriter.typing = false;
    if (typewriter.sound) typewriter.sound->stop();
}
