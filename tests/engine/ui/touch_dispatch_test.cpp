/*
 * Checks which widget a touch goes to and what a button does between press and lift. A tap is
 * aimed at a place on the screen, not at an object: whatever lies topmost there takes it, even
 * when the test named another widget's path. Buttons are bound to counters in a component, so a
 * test sees which handler ran by reading the counts. Touches are queued on the host and a frame is
 * stepped after each, so that press, move and lift are seen in separate frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/test_host.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

using namespace engine;

namespace {

// Counts the taps that reach each handler.
class Taps : public Cloneable<Taps, Behaviour> {
  public:
    // Each counter stands for one binding, so a tap that lands on the wrong widget shows up as a
    // count in the wrong place.
    int play = 0;
    int close = 0;
    int popupOwn = 0;
    void onPlay() { ++play; }
    void onClose() { ++close; }
    void onPopupOwn() { ++popupOwn; }
    // Throws out of a button's handler, to show that the exception is logged and does not stop the
    // frame.
    void fail() { throw std::runtime_error("no such stage"); }
};

// The Image gives the button a surface that takes touches; a Text would let them through to what
// lies below.
Button& addButton(Scene& scene, const char* name, GameObject& parent, Vec2 at, Vec2 size) {
    GameObject& o = createUiObject(scene, name, parent, at, size);
    o.addComponent<Image>();
    return o.addComponent<Button>();
}

// A menu with a Play button, and over it a full-screen popup, hidden by scale 0, that holds a
// Close button; a popup template whose button calls the popup's own component.
struct TouchTest : testing::Test {
    TestHost host;
    void SetUp() override {
        host.registerScene("menu", [](Scene& scene) {
            GameObject& root = Canvas::create(scene).gameObject();
            auto& taps = root.addComponent<Taps>();
            Ref<Taps> ref = taps.refAs<Taps>();
            addButton(scene, "Play", root, {0, 0}, {300, 100}).bind(ref, &Taps::onPlay);
            // Created after Play, the popup is the later sibling and so lies over it as soon as
            // its scale is no longer 0.
            GameObject& popup = createUiObject(scene, "Popup", root, {0, 0}, {720, 1280});
            popup.addComponent<Image>().setColor(kBlack.withAlpha(160));
            popup.transform().setLocalScale(0);
            addButton(scene, "Close", popup, {0, 300}, {200, 80}).bind(ref, &Taps::onClose);

            GameObject& proto = scene.createTemplate("Dialog");
            proto.addComponent<RectTransform>(Vec2{400, 400});
            proto.addComponent<Image>();
            auto& own = proto.addComponent<Taps>();
            // The binding refers to the template's own component. When the template is copied, the
            // reference must lead to the copy's component instead.
            addButton(scene, "OK", proto, {0, -100}, {200, 80})
                .bind(own.refAs<Taps>(), &Taps::onPopupOwn);
        });
        host.load("menu");
    }
    Taps& taps() { return *host.object("Canvas").getComponent<Taps>(); }
    GameObject& popup() { return host.object("Canvas/Popup"); }
    // World positions have their origin in the middle of the canvas, touches in a corner of the
    // 720 x 1280 screen. Half the screen is added, so Play at (0, 0) is touched at (360, 640).
    Vec2 centreOf(const char* path) {
        return host.object(path).getComponent<RectTransform>()->worldCenter() + Vec2{360, 640};
    }
    void tapAt(Vec2 screen) {
        host.touch(screen, TouchPhase::Began);
        host.step();
        host.touch(screen, TouchPhase::Ended);
        host.step();
    }
};

}  // namespace

TEST_F(TouchTest, ATapUnderAZeroScaledPopupReachesTheButton) {
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 1);
    host.tap("Canvas/Popup/Close");  // scaled away with its popup: nothing there to tap
    EXPECT_EQ(taps().close, 0);
}

TEST_F(TouchTest, AShownPopupTakesTheTapsThatLandOnIt) {
    popup().transform().setLocalScale(1);
    // This lands on the popup's full-screen image, which has no button of its own but still keeps
    // the touch from Play.
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 0);
    host.tap("Canvas/Popup/Close");
    EXPECT_EQ(taps().close, 1);
    popup().setActive(false);  // hidden by deactivation instead
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 1);
}

TEST_F(TouchTest, TheTopmostWidgetTakesTheTouch) {
    Scene& scene = host.scene();
    GameObject& root = host.object("Canvas");
    Ref<Taps> ref = taps().refAs<Taps>();
    // Bound to the close counter only to tell it apart from Play, which covers the same spot.
    addButton(scene, "Over", root, {0, 0}, {300, 100}).bind(ref, &Taps::onClose);
    host.tap("Canvas/Play");  // the later sibling lies on top
    EXPECT_EQ(taps().close, 1);
    EXPECT_EQ(taps().play, 0);
    host.object("Canvas/Play").setAsLastSibling();
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 1);

    // A canvas with a higher sorting order lies over the first whatever the order of creation.
    Canvas& top = Canvas::create(scene, "Top", 5);
    GameObject& cover = createUiObject(scene, "Cover", top.gameObject(), {0, 0}, {720, 1280});
    cover.addComponent<Image>();
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 1);
    EXPECT_EQ(scene.system<UiSystem>().hitTest({0, 0}), &cover);
    // Below the first canvas, the cover no longer takes the touch, although it was created later.
    top.setSortingOrder(-1);
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 2);
}

TEST_F(TouchTest, ADisabledButtonTakesTheTouchButDoesNothing) {
    Scene& scene = host.scene();
    auto& blocker = addButton(scene, "Locked", host.object("Canvas"), {0, 0}, {300, 100});
    bool called = false;
    blocker.setHandler([&] { called = true; });
    blocker.setInteractable(false);
    host.tap("Canvas/Play");
    EXPECT_FALSE(called);
    // The touch must not fall through to Play underneath just because the button on top is
    // disabled.
    EXPECT_EQ(taps().play, 0);
}

TEST_F(TouchTest, TextLabelsLetTapsThroughToTheirButton) {
    GameObject& label =
        createUiObject(host.scene(), "Label", host.object("Canvas"), {0, 0}, {300, 100});
    // The label is a later sibling covering Play, not its child, so the tap passes through by
    // position and not by way of a parent.
    label.addComponent<Text>("Play");
    host.tap("Canvas/Label");
    EXPECT_EQ(taps().play, 1);
}

TEST_F(TouchTest, ALiftAwayFromThePressedButtonIsNoTap) {
    host.touch(centreOf("Canvas/Play"), TouchPhase::Began);
    host.step();
    EXPECT_TRUE(host.object("Canvas/Play").getComponent<Button>()->isPressed());
    // In canvas units this is (240, 560), well outside Play, which reaches 150 sideways and 50 up
    // from the centre.
    host.touch({600, 1200}, TouchPhase::Moved);
    host.step();
    host.touch({600, 1200}, TouchPhase::Ended);
    host.step();
    EXPECT_EQ(taps().play, 0);
    EXPECT_FALSE(host.object("Canvas/Play").getComponent<Button>()->isPressed());

    // Hidden while pressed: the lift finds nothing to tap.
    host.touch(centreOf("Canvas/Play"), TouchPhase::Began);
    host.step();
    host.object("Canvas/Play").transform().setLocalScale(0);
    host.touch(centreOf("Canvas/Play"), TouchPhase::Ended);
    host.step();
    EXPECT_EQ(taps().play, 0);
}

TEST_F(TouchTest, APressDarkensTheButtonAndADisabledOneShowsItsPicture) {
    auto* button = host.object("Canvas/Play").getComponent<Button>();
    auto* image = host.object("Canvas/Play").getComponent<Image>();
    // The first picture is for the interactable state, the second for the disabled one. The
    // picture changes at once with the state, while the pressed tint is checked after a frame has
    // handled the touch.
    button->setPictures("ui/green", "ui/grey");
    EXPECT_EQ(image->picture(), "ui/green");
    host.touch(centreOf("Canvas/Play"), TouchPhase::Began);
    host.step();
    EXPECT_EQ(image->stateTint(), Button::kPressedTint);
    host.touch(centreOf("Canvas/Play"), TouchPhase::Ended);
    host.step();
    EXPECT_EQ(image->stateTint(), kWhite);
    button->setInteractable(false);
    EXPECT_EQ(image->picture(), "ui/grey");
    button->setInteractable(true);
    EXPECT_EQ(image->picture(), "ui/green");
}

TEST_F(TouchTest, AFailingHandlerIsLoggedUnderTheButtonsPathAndTheGameGoesOn) {
    auto* button = host.object("Canvas/Play").getComponent<Button>();
    button->bind(taps().refAs<Taps>(), &Taps::fail);
    // The capture has to exist before the tap, since the message is written while the tap is
    // handled.
    LogCapture log;
    host.tap("Canvas/Play");
    EXPECT_TRUE(log.contains("Canvas/Play"));
    EXPECT_TRUE(log.contains("no such stage"));
    // The same button still works after the failure once it is bound to a handler that does not
    // throw.
    button->bind(taps().refAs<Taps>(), &Taps::onPlay);
    host.tap("Canvas/Play");
    EXPECT_EQ(taps().play, 1);
}

TEST_F(TouchTest, AButtonInACopiedPopupCallsTheCopysComponent) {
    GameObject& copy =
        host.scene().instantiate(host.object("Dialog"), {0, 0, 0}, &host.object("Canvas"));
    // The copy keeps the template's name, so the path under the canvas means the copy and the bare
    // name the template.
    host.tap("Canvas/Dialog/OK");
    EXPECT_EQ(copy.getComponent<Taps>()->popupOwn, 1);
    EXPECT_EQ(host.object("Dialog").getComponent<Taps>()->popupOwn, 0);
}

TEST_F(TouchTest, TapNeedsAUiObject) {
    host.scene().createObject("Plain");
    // Two distinct errors: an existing object without a rectangle has no place to tap, while an
    // unknown path names no object at all.
    EXPECT_THROW(host.tap("Plain"), std::invalid_argument);
    EXPECT_THROW(host.tap("Nowhere"), MissingObjectError);
}

// One press from landing to lift, with the calls expected in order. A press that was heard is
// matched by one release even when no tap follows; a button disabled before the finger lands hears
// nothing.
struct PressCase {
    const char* name;
    bool disabledBefore;  // not interactable when the finger lands
    bool disabledWhileHeld;
    Vec2 liftAt;  // offset from the button's centre
    std::vector<std::string> heard;
};

TEST_F(TouchTest, PressAndReleaseHooksFollowTheFingerOnceEach) {
    const PressCase cases[] = {
        {"lifted over it", false, false, {0, 0}, {"press", "release", "tap"}},
        {"dragged away", false, false, {300, 500}, {"press", "release"}},
        {"disabled while held", false, true, {0, 0}, {"press", "release"}},
        {"disabled from the start", true, false, {0, 0}, {}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        auto* button = host.object("Canvas/Play").getComponent<Button>();
        // All cases share one button, so each pass sets its state again and installs handlers that
        // write to its own list before the first touch; the list of the pass before no longer
        // exists.
        button->setInteractable(!c.disabledBefore);
        button->setHandler([&heard] { heard.push_back("tap"); });
        button->setPressHandlers([&heard] { heard.push_back("press"); },
                                 [&heard] { heard.push_back("release"); });
        const Vec2 centre = centreOf("Canvas/Play");
        host.touch(centre, TouchPhase::Began);
        host.step();
        // Disabling comes after the press was handled and before the lift, so the release is still
        // owed but the tap is not.
        if (c.disabledWhileHeld) button->setInteractable(false);
        host.touch(centre + c.liftAt, TouchPhase::Moved);
        host.step();
        host.touch(centre + c.liftAt, TouchPhase::Ended);
        host.step();
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(button->isPressed());
    }
}
