#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

// How a dialog types its sentences: into which text, at what pace, with which sound, and which
// flag tells the dialog to ignore taps meanwhile.
struct Typewriter {
    engine::Ref<engine::Text> text;
    // Raised from the first character to the last; may be null.
    bool* typing = nullptr;
    // Plays while the sentence is typed and stops after its last character; may be empty.
    engine::Ref<engine::AudioSource> sound;
    // The wait after each character; 0 types one character a frame.
    double letterSeconds = 0;
};

// Types the sentence into the typewriter's text one character at a time, never splitting a
// UTF-8 character. Run it as a routine of the dialog's behaviour, which holds the flag.
engine::Routine typeSentence(Typewriter typewriter, std::string sentence);
