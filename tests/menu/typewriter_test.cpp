/*
 * Tests the routine that types a sentence into a text line while a sound plays. The fixture builds
 * one object holding the text, the sound source and a Desk, whose flag the routine sets while it
 * is typing. Tests start the routine through type() and step frames, checking three things
 * together: the visible text, the flag and the recorded sound events. The first character appears
 * within the start itself, before any frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_recipe.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "menu/typewriter.hpp"

namespace {

// The dialog that owns the typing routine and the flag its taps wait on.
class Desk : public engine::Cloneable<Desk, engine::Behaviour> {
  public:
    // The typewriter gets this flag's address, so the Desk must outlive the routine. The Desk runs
    // the routine itself, which ties the two together.
    bool typing = false;
};

// A dialog line with a typing sound, on a fresh host.
struct TypewriterTest : testing::Test {
    engine::TestHost host;

    void SetUp() override {
        engine::SoundRecipe click;
        click.tones.push_back({});
        click.length = click.tones.back().duration;
        // The clip is registered before the scene is loaded, since the sound source refers to it
        // by name.
        engine::Audio::current().clips().add("typing", click);
        host.registerScene("s", [](engine::Scene& scene) {
            engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
            engine::GameObject& line =
                engine::createUiObject(scene, "Line", canvas, {0, 0}, {600, 100});
            line.addComponent<engine::Text>();
            line.addComponent<engine::AudioSource>("typing", 1, true);
            line.addComponent<Desk>();
        });
        host.load("s");
        host.step();
    }
    engine::GameObject& line() { return host.object("Canvas/Line"); }
    Desk& desk() { return *line().getComponent<Desk>(); }
    const std::string& shown() { return line().getComponent<engine::Text>()->text(); }
    // With the default of 0 seconds, one character is typed per frame.
    void type(std::string sentence, double letterSeconds = 0) {
        Typewriter typewriter{
            line().getComponent<engine::Text>()->refAs<engine::Text>(), &desk().typing,
            line().getComponent<engine::AudioSource>()->refAs<engine::AudioSource>(),
            letterSeconds};
        desk().startRoutine("type", typeSentence(typewriter, std::move(sentence)));
    }
    // Lists every event since the recorder was last cleared, in order and reduced to its kind.
    std::vector<engine::AudioEventKind> sounds() {
        std::vector<engine::AudioEventKind> kinds;
        for (const auto& e : engine::Audio::current().recorder().events()) kinds.push_back(e.kind);
        return kinds;
    }
};

struct SentenceCase {
    const char* name;
    std::string sentence;
    std::vector<std::string> frames;  // the text after the start and after each frame
};

TEST_F(TypewriterTest, TypesOneWholeCharacterAFrameAndStopsTheSoundAfterTheLast) {
    // A step is a whole UTF-8 character: the second case grows from 1 byte to 3, 6 and 10. In the
    // third, 0xE2 announces three bytes but only two remain, and these are shown in one step.
    const SentenceCase cases[] = {
        {"plain", "Hi!", {"H", "Hi", "Hi!"}},
        {"one to four bytes",
         "a\u00e9\u20ac\U0001F600",
         {"a", "a\u00e9", "a\u00e9\u20ac", "a\u00e9\u20ac\U0001F600"}},
        {"a character cut short at the end", "ab\xE2\x82", {"a", "ab", "ab\xE2\x82"}},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the Play and Stop of the case before would still be in the list.
        engine::Audio::current().recorder().clear();
        type(c.sentence);
        for (const std::string& expected : c.frames) {
            EXPECT_EQ(shown(), expected);
            // The flag is still set when the last character is showing. For "Hi!" the third step
            // shows nothing new; it only clears the flag and stops the sound.
            EXPECT_TRUE(desk().typing);
            EXPECT_EQ(sounds(), std::vector{engine::AudioEventKind::Play});
            host.step();
        }
        EXPECT_EQ(shown(), c.sentence);
        EXPECT_FALSE(desk().typing);
        EXPECT_EQ(sounds(),
                  (std::vector{engine::AudioEventKind::Play, engine::AudioEventKind::Stop}));
    }
}

TEST_F(TypewriterTest, AnEmptySentenceClearsTheLineAndEndsAtOnce) {
    line().getComponent<engine::Text>()->setText("old line");
    type("");
    // No frame has been stepped: clearing the text, starting the sound and stopping it all happen
    // within the start.
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(desk().typing);
    EXPECT_EQ(sounds(), (std::vector{engine::AudioEventKind::Play, engine::AudioEventKind::Stop}));
}

TEST_F(TypewriterTest, APacedSentenceWaitsItsSecondsAfterEachCharacter) {
    type("ab", 0.05);  // two and a half frames: three frames a character
    EXPECT_EQ(shown(), "a");
    // Two frames are 0.04 s, short of the 0.05 s to wait; the third reaches 0.06 s and lets the
    // next character appear.
    host.step(2);
    EXPECT_EQ(shown(), "a");
    host.step();
    EXPECT_EQ(shown(), "ab");
    host.step(2);
    // The wait follows the last character too, so typing ends on the third frame after "b" and not
    // as soon as it appears.
    EXPECT_TRUE(desk().typing);
    host.step();
    EXPECT_FALSE(desk().typing);
}

}  // namespace
