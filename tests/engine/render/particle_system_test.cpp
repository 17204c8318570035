/*
 * Runs particle effects frame by frame in a test host and checks how many particles live, which
 * colours they get and when the effect ends. The fixture loads a scene with an effect template and
 * swaps the random source for a scripted one that logs the ranges asked for; tests then spawn
 * copies, adjust their settings and step the host. The last two tests leave the fixture aside and
 * check where random numbers come from with and without a runtime.
 */
#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/render/particle_random.hpp"
#include "engine/render/particle_system.hpp"

using namespace engine;

namespace {

struct ParticleTest : testing::Test {
    TestHost host;
    std::vector<std::pair<float, float>> asked;
    // The fraction of the range that the scripted source answers with; set it before the step or
    // emit call it should affect.
    float next = 0.25f;

    void SetUp() override {
        host.registerScene("s", [](Scene& scene) {
            auto& proto = scene.createTemplate("Explosion");
            auto& ps = proto.addComponent<ParticleSystem>();
            // Twelve particles at once and five more at 0.09 s. The lifetime's two ends are equal,
            // so all particles live exactly 0.2 s whatever the source answers, and the counts in
            // the tests are fixed.
            ps.settings().bursts = {{0, 12}, {0.09f, 5}};
            ps.settings().lifetimeMin = 0.2f;
            ps.settings().lifetimeMax = 0.2f;
            ps.settings().duration = 0.5f;
        });
        host.load("s");
        // A scripted cosmetic source: remembers every range and answers lo + (hi - lo) * next.
        ParticleRandom::of(host.manager()).setSource([this](float lo, float hi) {
            asked.emplace_back(lo, hi);
            return lo + (hi - lo) * next;
        });
    }
    ParticleSystem& spawn() {
        GameObject& o = host.scene().instantiate(host.object("Explosion"), {1, 2, 0});
        return *o.getComponent<ParticleSystem>();
    }
};

}  // namespace

TEST_F(ParticleTest, BurstsComeAtTheirTimesAndParticlesDieOfAge) {
    ParticleSystem& ps = spawn();
    EXPECT_EQ(ps.particles().size(), 0u);  // emission happens in the frame's update
    host.step();
    EXPECT_EQ(ps.particles().size(), 12u);
    EXPECT_EQ(ps.particles()[0].position, (Vec3{1, 2, 0}));
    // Six frames in, the burst at 0.09 s has come while the first is still alive: 12 + 5 = 17.
    host.step(5);
    EXPECT_EQ(ps.particles().size(), 17u);
    host.step(6);  // the first burst is past its 0.2 s
    EXPECT_EQ(ps.particles().size(), 5u);
    host.step(30);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleTest, AStartColourBetweenTwoIsDrawnFromTheCosmeticSource) {
    ParticleSystem& ps = spawn();
    ps.setStartColor(ParticleColor::between({68, 51, 85, 255}, {108, 170, 119, 255}));
    next = 0.5f;
    host.step();
    ASSERT_FALSE(ps.particles().empty());
    // Half way between the two colours: red (68 + 108) / 2 = 88, green (51 + 170) / 2 = 110.5
    // rounded up to 111, blue (85 + 119) / 2 = 102.
    EXPECT_EQ(ps.particles()[0].color, (Color{88, 111, 102, 255}));
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::make_pair(0.0f, 1.0f)), asked.end());
    next = 0.0f;
    ps.emit(1);
    EXPECT_EQ(ps.particles().back().color, (Color{68, 51, 85, 255}));
    next = 1.0f;
    ps.emit(1);
    EXPECT_EQ(ps.particles().back().color, (Color{108, 170, 119, 255}));
}

TEST_F(ParticleTest, OneStartColourNeedsNoDraw) {
    ParticleSystem& ps = spawn();
    ps.setStartColor(Color{133, 48, 48});
    // Replaced before the first step, as emission waits for the frame's update.
    ps.settings().bursts = {{0, 3}};
    host.step();
    for (const Particle& p : ps.particles()) EXPECT_EQ(p.color, (Color{133, 48, 48, 255}));
    // A colour draw is recognised by its range of 0 to 1, so other settings in this effect must
    // not ask for that same range.
    EXPECT_EQ(std::find(asked.begin(), asked.end(), std::make_pair(0.0f, 1.0f)), asked.end());
}

TEST_F(ParticleTest, ParticlesFadeOutAndTheEffectCanRemoveItsObject) {
    ParticleSystem& ps = spawn();
    ps.settings().destroyWhenDone = true;
    // Taken while the object exists: it turns false once the object is removed, whereas ps must
    // not be touched after that.
    ObjectRef object = ps.gameObject().ref();
    // Six frames are about half of the 0.2 s life, so the alpha has to lie strictly between its
    // two ends.
    host.step(6);
    const Particle& p = ps.particles().front();
    EXPECT_LT(ps.drawColor(p).a, 255);
    EXPECT_GT(ps.drawColor(p).a, 0);
    host.step(40);
    EXPECT_FALSE(object);
}

TEST_F(ParticleTest, ACopyOfAPlayingEffectStartsWithNothingInFlight) {
    ParticleSystem& ps = spawn();
    host.step();
    GameObject& copy = host.scene().instantiate(ps.gameObject(), {0, 0, 0});
    EXPECT_TRUE(copy.getComponent<ParticleSystem>()->particles().empty());
}

TEST(ParticleRandomSource, DrawsComeFromTheRuntimesCosmeticSource) {
    TestHost host;
    host.runtime().cosmeticRandom().queueFloats({0.75f, 2.5f});
    ParticleRandom& random = ParticleRandom::of(host.manager());
    // Queued numbers come back as they are, not scaled into the range, so each one is chosen to
    // lie inside the range asked for.
    EXPECT_EQ(random.range(0, 1), 0.75f);
    EXPECT_EQ(random.range(2, 3), 2.5f);
    EXPECT_EQ(host.runtime().logicRandom().queuedFloats(), 0u);
}

TEST(ParticleRandomSource, WithoutARuntimeEveryManagerStartsFromTheSameSeed) {
    ASSERT_FALSE(Runtime::hasCurrent());
    SceneManager a;
    SceneManager b;
    for (int i = 0; i < 5; ++i) {
        // Draws alternate between the managers. With one shared stream each pair would be two
        // successive numbers and differ, so equality shows separate streams with equal seeds.
        EXPECT_EQ(ParticleRandom::of(a).range(0, 1), ParticleRandom::of(b).range(0, 1));
    }
}
