/*
 * Checks that an animator picks a state from its parameters and passes that state's current
 * picture to the sprite renderer on the same object. The fixture registers and loads one scene
 * holding a curtain, a hero, a play-once object and a template, and the tests then set parameters,
 * step the host and read the picture back. States are tried in the order they were added, so the
 * one without conditions comes last as the fallback. Timing is counted in game frames, 50 to the
 * second.
 */
#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"

using namespace engine;

namespace {

// A curtain that is closed by default, opens on "isOpen", and a character whose picture follows
// the integer "armorSet", with a two-frame walk when "isWalking".
struct AnimatorTest : testing::Test {
    TestHost host;
    void SetUp() override {
        // The scene has to be registered before it can be loaded by name. Building it anew for
        // each test keeps parameters from leaking between them.
        host.registerScene("s", [](Scene& scene) {
            auto& curtain = scene.createObject("Curtain");
            curtain.addComponent<SpriteRenderer>("curtain/none");
            auto& a = curtain.addComponent<Animator>();
            // Added before "closed", which has no conditions and would win each time if it came
            // first.
            a.addState("open", {"curtain/open"}).whenTrue("isOpen");
            a.addState("closed", {"curtain/closed"});

            auto& hero = scene.createObject("Hero");
            hero.addComponent<SpriteRenderer>();
            auto& h = hero.addComponent<Animator>();
            h.addState("walk", {"hero/walk1", "hero/walk2"}, 10, true).whenTrue("isWalking");
            h.addState("set3", {"hero/set3"}).whenEquals("armorSet", 3);
            // Both conditions must hold together. Above means strictly greater, so 10 still shows
            // the base picture and 11 is the first to show this one.
            h.addState("strong", {"hero/strong"}).whenAbove("armorSet", 10).whenFalse("tired");
            h.addState("base", {"hero/base"});

            auto& once = scene.createObject("Once");
            once.addComponent<SpriteRenderer>();
            // 25 pictures a second at 50 game frames a second is two game frames each, so the last
            // of the three is reached after four.
            once.addComponent<Animator>().addState("pop", {"pop/1", "pop/2", "pop/3"}, 25, false);

            auto& proto = scene.createTemplate("Proto");
            proto.addComponent<SpriteRenderer>();
            auto& p = proto.addComponent<Animator>();
            p.addState("lit", {"lamp/on"}).whenTrue("on");
            p.addState("dark", {"lamp/off"});
        });
        host.load("s");
    }
    Animator& animator(const char* path) { return *host.object(path).getComponent<Animator>(); }
    const std::string& picture(const char* path) {
        return host.object(path).getComponent<SpriteRenderer>()->picture();
    }
};

}  // namespace

TEST_F(AnimatorTest, ParametersReadBackAndUnsetOnesAreFalseAndZero) {
    Animator& a = animator("Curtain");
    EXPECT_FALSE(a.getBool("isOpen"));
    EXPECT_EQ(a.getInteger("tolevel"), 0);
    // The two reads above must not create the parameters they ask for.
    EXPECT_FALSE(a.hasParameter("isOpen"));
    a.setBool("isOpen", true);
    a.setInteger("tolevel", 2);
    EXPECT_TRUE(a.getBool("isOpen"));
    EXPECT_EQ(a.getInteger("tolevel"), 2);
    EXPECT_TRUE(a.hasParameter("tolevel"));
}

TEST_F(AnimatorTest, TheFirstStateWhoseConditionsHoldShowsItsPicture) {
    EXPECT_EQ(picture("Curtain"), "curtain/closed");
    animator("Curtain").setBool("isOpen", true);
    // No step lies between the change and this check, so setting a parameter has to update the
    // picture at once.
    EXPECT_EQ(picture("Curtain"), "curtain/open");
    EXPECT_EQ(animator("Curtain").currentState(), "open");

    struct Case {
        int armorSet;
        bool tired;
        const char* picture;
    };
    // The last two rows differ only in "tired", which alone turns 11 from the strong picture back
    // to the base one.
    const Case cases[] = {{0, false, "hero/base"},
                          {3, false, "hero/set3"},
                          {10, false, "hero/base"},
                          {11, false, "hero/strong"},
                          {11, true, "hero/base"}};
    Animator& hero = animator("Hero");
    for (const Case& c : cases) {
        hero.setBool("tired", c.tired);
        hero.setInteger("armorSet", c.armorSet);
        host.step();
        EXPECT_EQ(picture("Hero"), c.picture) << c.armorSet << (c.tired ? " tired" : "");
    }
}

TEST_F(AnimatorTest, FrameSequencesRunAtTheirRateAndLoopOrStop) {
    Animator& hero = animator("Hero");
    hero.setBool("isWalking", true);
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        // Recorded before the step, so the first entry is the picture shown as soon as the walk
        // begins.
        seen.push_back(picture("Hero"));
        host.step();
    }
    // 10 frames a second at 50 game frames a second: five game frames per picture.
    std::vector<std::string> expected;
    // i / 5 counts the pictures passed and % 2 wraps them: 0 to 4 give walk1, 5 to 9 walk2, and 10
    // and 11 are back at walk1.
    for (int i = 0; i < 12; ++i) expected.push_back(i / 5 % 2 == 0 ? "hero/walk1" : "hero/walk2");
    EXPECT_EQ(seen, expected);

    // Far more frames than the sequence needs, so a looping one would have started over; this one
    // must rest on its last picture.
    host.step(50);
    EXPECT_EQ(picture("Once"), "pop/3");
}

TEST_F(AnimatorTest, ACopyKeepsItsOwnParameters) {
    GameObject& proto = host.object("Proto");
    // Set on the template before copying, so both copies start with it on. Turning it off in one
    // must reach neither the other copy nor the template.
    proto.getComponent<Animator>()->setBool("on", true);
    GameObject& a = host.scene().instantiate(proto, {0, 0, 0});
    GameObject& b = host.scene().instantiate(proto, {1, 0, 0});
    b.getComponent<Animator>()->setBool("on", false);
    host.step();
    EXPECT_EQ(a.getComponent<SpriteRenderer>()->picture(), "lamp/on");
    EXPECT_EQ(b.getComponent<SpriteRenderer>()->picture(), "lamp/off");
    EXPECT_TRUE(proto.getComponent<Animator>()->getBool("on"));
}

TEST(AnimatorState, StatesNeedFramesAndARate) {
    EXPECT_THROW(AnimatorState("x", {}, 10, true), std::invalid_argument);
    // A rate of zero would give no length of time for a picture to stay up.
    EXPECT_THROW(AnimatorState("x", {"a"}, 0, true), std::invalid_argument);
}
