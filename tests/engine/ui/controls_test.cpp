/*
 * Drives a toggle and a text field with simulated taps, typing and key presses, then checks both
 * the widgets' state and what their handlers were told. SetUp registers a scene builder and loads
 * it, so the widgets exist before a test body starts. The handlers append to vectors in the
 * fixture, which lets a test check the number and order of the calls as well as their values.
 * Typed text reaches the field only while it has focus, so the typing tests tap it first.
 */
#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_system.hpp"

using namespace engine;

namespace {

// A music toggle with its mark, a reward-code field with its text and placeholder, and an
// empty spot of background.
struct ControlsTest : testing::Test {
    TestHost host;
    std::vector<bool> toggled;
    std::vector<std::string> ended;
    std::vector<std::string> changes;

    void SetUp() override {
        host.registerScene("settings", [this](Scene& scene) {
            GameObject& root = Canvas::create(scene).gameObject();
            root.addComponent<Image>();

            GameObject& music = createUiObject(scene, "Music", root, {0, 300}, {200, 80});
            music.addComponent<Image>();
            auto& toggle = music.addComponent<Toggle>();
            GameObject& mark = createUiObject(scene, "Mark", music, {0, 0}, {40, 40});
            mark.addComponent<Image>();
            // Nothing here switches the mark off, yet it starts inactive: the toggle drives the
            // mark's active state from its own, which is off at first.
            toggle.setMark(mark);
            toggle.setHandler([this](bool on) { toggled.push_back(on); });

            GameObject& code = createUiObject(scene, "Code", root, {0, 0}, {400, 80});
            code.addComponent<Image>();
            auto& field = code.addComponent<TextInput>();
            GameObject& shown = createUiObject(scene, "Text", code, {0, 0}, {380, 60});
            GameObject& hint = createUiObject(scene, "Placeholder", code, {0, 0}, {380, 60});
            hint.addComponent<Text>("Enter code");
            field.setTextObject(shown.addComponent<Text>());
            field.setPlaceholder(hint);
            // "HALLOWEEN" has nine letters, so this limit cuts exactly the last one when a test
            // types it.
            field.setMaxLength(8);
            field.setOnEndEdit([this](const std::string& t) { ended.push_back(t); });
            field.setOnValueChanged([this](const std::string& t) { changes.push_back(t); });
        });
        host.load("settings");
    }
    Toggle& toggle() { return *host.object("Canvas/Music").getComponent<Toggle>(); }
    TextInput& field() { return *host.object("Canvas/Code").getComponent<TextInput>(); }
    // The path lookup must find inactive objects too, because the placeholder is switched off
    // during an edit.
    bool placeholderShown() { return host.object("Canvas/Code/Placeholder").activeSelf(); }
};

}  // namespace

TEST_F(ControlsTest, ATapFlipsTheToggleItsMarkAndTellsTheHandler) {
    EXPECT_FALSE(toggle().isOn());
    EXPECT_FALSE(host.object("Canvas/Music/Mark").activeSelf());
    host.tap("Canvas/Music");
    EXPECT_TRUE(toggle().isOn());
    EXPECT_TRUE(host.object("Canvas/Music/Mark").activeSelf());
    host.tap("Canvas/Music");
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));

    toggle().setIsOn(true);  // set from the preferences: no handler
    EXPECT_EQ(toggled.size(), 2u);
    toggle().setInteractable(false);
    // A flip here would turn the toggle off, so staying on proves that the tap was ignored.
    host.tap("Canvas/Music");
    EXPECT_TRUE(toggle().isOn());
}

TEST_F(ControlsTest, ATappedFieldTakesTypedTextUpToItsLength) {
    EXPECT_TRUE(placeholderShown());
    host.typeText("lost");  // not focused yet
    EXPECT_EQ(field().text(), "");
    host.tap("Canvas/Code");
    EXPECT_TRUE(field().isFocused());
    EXPECT_TRUE(Input::of(host.manager()).textInputWanted());
    EXPECT_FALSE(placeholderShown());
    // The tab is dropped and the remaining nine letters are cut to eight, giving HALLOWEE. The
    // next text finds the field full and changes nothing, so the change handler has been called
    // just once, with the whole chunk.
    host.typeText("HALLO\tWEEN");
    host.typeText("2026");
    EXPECT_EQ(field().text(), "HALLOWEE");
    EXPECT_EQ(changes, (std::vector<std::string>{"HALLOWEE"}));
    host.pressKey(Key::Backspace);
    host.typeText("N");
    EXPECT_EQ(field().text(), "HALLOWEN");
    host.pressKey(Key::Return);
    EXPECT_FALSE(field().isFocused());
    EXPECT_FALSE(Input::of(host.manager()).textInputWanted());
    EXPECT_EQ(ended, (std::vector<std::string>{"HALLOWEN"}));
    EXPECT_EQ(host.object("Canvas/Code/Text").getComponent<Text>()->text(), "HALLOWEN");
}

TEST_F(ControlsTest, ATapElsewhereEndsTheEdit) {
    host.tap("Canvas/Code");
    host.typeText("abc");
    host.touch({50, 50}, TouchPhase::Began);  // the background, away from the field
    host.step();
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    // With the focus gone, emptying the text from code is enough to bring the placeholder back.
    field().setText("");
    EXPECT_TRUE(placeholderShown());
}

TEST_F(ControlsTest, LengthsCountCharactersNotBytes) {
    field().setMaxLength(3);
    host.tap("Canvas/Code");
    // Each of these characters takes two bytes in UTF-8. A limit of 3 therefore keeps six bytes,
    // and Backspace must remove two bytes at once, or half a character would be left behind. Text
    // set from code is cut to the same limit.
    host.typeText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // four e-acute
    EXPECT_EQ(field().text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    host.pressKey(Key::Backspace);
    EXPECT_EQ(field().text(), "\xC3\xA9\xC3\xA9");
    field().setText("abcdef");
    EXPECT_EQ(field().text(), "abc");
}

TEST_F(ControlsTest, AHiddenFieldLosesItsFocus) {
    host.tap("Canvas/Code");
    host.object("Canvas/Code").setActive(false);
    // The focus is checked after a frame has run, both on the field and in the UI system, since
    // the two must agree.
    host.step();
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(host.scene().system<UiSystem>().focused(), nullptr);
}
