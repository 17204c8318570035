/*
 * Tests which sounds a battle makes, by running a battle scene and reading back the audio events
 * it recorded. MusicFixture filters that record by source and kind, and also asks the tune sources
 * which of them sounds now, so a test can check both the history and the present state. The music
 * and sound switches live in the preferences and are written before start, which brings up the
 * battle that follows them. MenuMusicFixture loads another scene first, to follow a music player
 * that lives on across scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_fixture.hpp"
#include "data/music_script.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/stock_music.hpp"

using battle_test::BattleFixture;
using engine::AudioEvent;
using engine::AudioEventKind;

namespace {

// Bare object names: the sources sit under GameManager/, and the test of the play operations adds
// that prefix to compare with an event's full source path.
const char* const kEffects[] = {
    "audioBounceBrick",    "audioBounceWall",    "audioBounceShield", "audioBounceMonster",
    "audioDestroyMonster", "audioDestroyBrick",  "audioBurn",         "audioMonsterAttack",
    "audioGetCoin",        "audioGetHeart",      "audioGetDamage",    "audioGetItemSoul",
    "audioCardFlip",       "audioCardShuffle",   "audioSkillActive",  "audioButtonClick",
    "audioBattleWIN",      "audioBattleWINLoop", "audioBattleLOSE"};
// playing() lists tunes in this order, so an expectation that named several of them would have to
// follow it.
const char* const kMusic[] = {"musicQuestNormal", "musicQuestBoss", "musicQuestDungeon"};

// Counts taken with of() cover everything recorded since the last clearAudio(), so a test that
// expects an exact number has to know when the record was last emptied.
struct MusicFixture : BattleFixture {
    // Takes plain numbers rather than bools, so that a test can store values other than 0 and 1.
    void switches(int music, int sound) {
        prefs().setInt(PrefKeys::musicEnable, music);
        prefs().setInt(PrefKeys::soundEnable, sound);
    }
    // Keeps the recorded order, so the first element is the earliest match; an empty result means
    // that no such event was recorded.
    std::vector<AudioEvent> of(const std::string& source, AudioEventKind kind) {
        std::vector<AudioEvent> found;
        for (const auto& e : audioOn(source)) {
            if (e.kind == kind) found.push_back(e);
        }
        return found;
    }
    // The battle tunes that sound now.
    std::vector<std::string> playing() {
        // Silence gives an empty list, and comparing the whole list with a single tune also proves
        // that the others are quiet. The sources must exist in the current scene, so call this
        // only after start.
        std::vector<std::string> names;
        for (const char* m : kMusic) {
            if (scene()
                    .findByPath(std::string("GameManager/") + m)
                    ->getComponent<engine::AudioSource>()
                    ->isPlaying()) {
                names.push_back(m);
            }
        }
        return names;
    }
    void clearAudio() { engine::Audio::current().recorder().clear(); }
};

using Tunes = std::vector<std::string>;

}  // namespace

TEST_F(MusicFixture, MusicAndSoundsFollowTheirSwitches) {
    struct Switches {
        int music;
        int sound;
    };
    // Only 1 means on: the pair {2, 2} has to behave like {0, 0}.
    for (const Switches s :
         {Switches{1, 1}, Switches{0, 1}, Switches{1, 0}, Switches{0, 0}, Switches{2, 2}}) {
        SCOPED_TRACE("music " + std::to_string(s.music) + " sound " + std::to_string(s.sound));
        switches(s.music, s.sound);
        // The five rounds share one recorder. Emptying it before each start keeps the exact counts
        // below from adding up over the rounds.
        clearAudio();
        start("forest", 3);
        const bool music = s.music == 1;
        const float effects = s.sound == 1 ? 1.0f : 0.0f;
        const auto plays = of("musicQuestNormal", AudioEventKind::Play);
        // This is an ASSERT because plays[0] below must not be read when the list is empty.
        ASSERT_EQ(plays.size(), music ? 1u : 0u);
        if (music) {
            EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
            EXPECT_TRUE(plays[0].loop);
        }
        // A tune carries its 0.8 in the Play event itself; the start sends no separate Volume
        // event to any of the three.
        for (const char* m : kMusic) {
            EXPECT_TRUE(of(m, AudioEventKind::Volume).empty()) << m;
        }
        // Switching sound off does not hold the effects back. Each source is set once to volume 0,
        // and the win tune below still records its Play event, only at that volume.
        for (const char* e : kEffects) {
            const auto volumes = of(e, AudioEventKind::Volume);
            ASSERT_EQ(volumes.size(), 1u) << e;
            EXPECT_FLOAT_EQ(volumes[0].volume, effects) << e;
        }

        gm().winAfterLastLevel();
        EXPECT_EQ(of("musicQuestNormal", AudioEventKind::Stop).size(), music ? 1u : 0u);
        const auto win = of("audioBattleWIN", AudioEventKind::Play);
        ASSERT_EQ(win.size(), 1u);
        EXPECT_FLOAT_EQ(win[0].volume, effects);
        // The looping tune follows on the 150th step, 3 seconds at 50 steps a second: after 149
        // steps it is still quiet.
        host.step(149);
        EXPECT_TRUE(of("audioBattleWINLoop", AudioEventKind::Play).empty());
        host.step();
        const auto loop = of("audioBattleWINLoop", AudioEventKind::Play);
        ASSERT_EQ(loop.size(), 1u);
        EXPECT_FLOAT_EQ(loop[0].volume, effects);
        EXPECT_TRUE(loop[0].loop);
    }
}

TEST_F(MusicFixture, BossLevelsPlayTheBossTuneAndRevivesBringBackTheFittingOne) {
    // This stage has the normal tune on its first two levels and the boss tune on the third. A
    // loss silences whichever is playing, and the revive has to choose again by the level reached.
    start("cave", 5);
    EXPECT_EQ(playing(), Tunes{"musicQuestNormal"});
    playFirstLevel();
    gm().declareLoss();
    EXPECT_EQ(playing(), Tunes{});
    revive();
    EXPECT_EQ(playing(), Tunes{"musicQuestNormal"});
    // The boss source has received its volume once by now although the normal tune is playing, so
    // its volume is set without starting it.
    const auto volumes = of("musicQuestBoss", AudioEventKind::Volume);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.8f);

    clearAndPlayNextLevel();
    EXPECT_EQ(playing(), Tunes{"musicQuestNormal"});
    clearAndPlayNextLevel();
    EXPECT_EQ(playing(), Tunes{"musicQuestBoss"});
    gm().declareLoss();
    EXPECT_EQ(playing(), Tunes{});
    revive();
    EXPECT_EQ(playing(), Tunes{"musicQuestBoss"});
}

TEST_F(MusicFixture, ADungeonBossStageHasTheBossTuneBeforeAndAfterARevive) {
    start("bolt", 1);
    EXPECT_EQ(playing(), Tunes{"musicQuestDungeon"});
    playFirstDungeonStage();
    // Jumps ahead by writing the stage directly; clearing the level then moves it from 4 to 5, the
    // boss stage, within the 2.5 seconds.
    gm().flow.gameStage = 4;
    clearLevel();
    stepSeconds(2.5);
    EXPECT_EQ(gm().flow.gameStage, 5);
    EXPECT_EQ(playing(), Tunes{"musicQuestBoss"});
    // Set by hand, as the test goes straight from the stage change to the loss.
    gm().flow.gameEnable = true;
    gm().declareLoss();
    revive();
    EXPECT_EQ(playing(), Tunes{"musicQuestBoss"});

    // Cleared by its last piece rather than by the boss ending, the stage still hands over to
    // the dungeon tune.
    clearLevel();
    stepSeconds(2.5);
    EXPECT_EQ(gm().flow.gameStage, 6);
    EXPECT_EQ(playing(), Tunes{"musicQuestDungeon"});
}

TEST_F(MusicFixture, NoBattleTunePlaysWithMusicOffButTheWinTuneDoes) {
    switches(0, 1);
    start("grassland", 10);
    playFirstLevel();
    clearAndPlayNextLevel();
    clearAndPlayNextLevel();
    gm().declareLoss();
    revive();
    // A direct request must stay silent too, so the switch is shown to hold at the start, on new
    // levels, after a revive and on a plain call.
    gm().startMusic();
    for (const char* m : kMusic) EXPECT_TRUE(of(m, AudioEventKind::Play).empty()) << m;
    gm().waitgameOverBossDefeat();
    stepSeconds(3);
    EXPECT_EQ(of("audioBattleWIN", AudioEventKind::Play).size(), 1u);
    EXPECT_EQ(of("audioBattleWINLoop", AudioEventKind::Play).size(), 1u);
}

TEST_F(MusicFixture, AFittingTuneIsNeverRestarted) {
    start("graveyard", 12);
    // Both calls find the fitting tune already sounding and must leave it alone: one Play and no
    // Stop over the start, these calls and the next level.
    gm().startMusic();
    gm().startMusic();
    playFirstLevel();
    clearAndPlayNextLevel();
    EXPECT_EQ(of("musicQuestNormal", AudioEventKind::Play).size(), 1u);
    EXPECT_TRUE(of("musicQuestNormal", AudioEventKind::Stop).empty());
}

TEST_F(MusicFixture, EachPlayOperationSoundsItsOwnSource) {
    const std::pair<void (GameManager::*)(), const char*> ops[] = {
        {&GameManager::playBounceBrick, "audioBounceBrick"},
        {&GameManager::playBounceMonster, "audioBounceMonster"},
        {&GameManager::playDestroyBrick, "audioDestroyBrick"},
        {&GameManager::playDestroyMonster, "audioDestroyMonster"},
        {&GameManager::playBurn, "audioBurn"},
        {&GameManager::playGetItemSoul, "audioGetItemSoul"},
        {&GameManager::playMonsterAttack, "audioMonsterAttack"},
        {&GameManager::playGetCoin, "audioGetCoin"},
        {&GameManager::playGetHeart, "audioGetHeart"},
        {&GameManager::playGetDamage, "audioGetDamage"},
        {&GameManager::playBounceWall, "audioBounceWall"},
        {&GameManager::playBounceShield, "audioBounceShield"},
    };
    start("grassland", 2);
    for (const auto& [op, source] : ops) {
        clearAudio();
        (gm().*op)();
        // This is the unfiltered record, so a single event proves that the right source sounded
        // and that no other one did.
        const auto events = audio();
        ASSERT_EQ(events.size(), 1u) << source;
        EXPECT_EQ(events[0].kind, AudioEventKind::Play);
        EXPECT_EQ(events[0].source, std::string("GameManager/") + source);
    }
}

namespace {

// A screen before the battle whose music player survives scene loads, as the menus' does.
struct MenuMusicFixture : MusicFixture {
    void SetUp() override {
        MusicFixture::SetUp();
        // The clip is added before a source names it, and the scene is registered before it is
        // loaded.
        engine::Audio::current().clips().add("test/menu", engine::music::calmTheme());
        host.registerScene("Title", [](engine::Scene& scene) {
            engine::GameObject& bgm = scene.createObject("Music");
            bgm.setTag(MusicScript::kTag);
            bgm.addComponent<engine::AudioSource>("test/menu", 1, true);
            bgm.addComponent<MusicScript>();
        });
        host.load("Title");
        host.step();
        menu().play();
    }
    // Looks the player up anew on each call, because start and the way home change the scene. The
    // literal tag has to match MusicScript::kTag, which SetUp puts on the object.
    engine::AudioSource& menu() {
        return *scene().findWithTag("BGM")->getComponent<engine::AudioSource>();
    }
};

}  // namespace

TEST_F(MenuMusicFixture, TheMenuMusicRestsDuringTheBattleAndResumesOnTheWayHome) {
    start("grassland", 2);
    EXPECT_FALSE(menu().isPlaying());
    playFirstLevel();
    gm().ExecuteQuitBattle();
    EXPECT_EQ(prefs().getInt(PrefKeys::totalBattle), 1);
    EXPECT_FALSE(gm().screen.transition.loadingWindowAnimator->getBool("isOpen"));
    // Leaving takes 40 steps, 0.8 seconds, and one more to arrive: the previous screen is stored
    // by step 40 and WorldScene is current after step 41.
    host.step(39);
    EXPECT_FALSE(menu().isPlaying());
    host.step();
    EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "battle");
    host.step();
    EXPECT_EQ(host.manager().sceneName(), "WorldScene");
    EXPECT_TRUE(menu().isPlaying());
    // The player carried over from Title must not be joined by a second one in WorldScene.
    EXPECT_EQ(scene().countWithTag("BGM"), 1u);
}

TEST_F(MenuMusicFixture, WithMusicOffTheMenuMusicStaysSilentAfterTheBattle) {
    // Written after SetUp has already started the menu tune, so it is the return from the battle
    // that has to respect the switch.
    switches(0, 1);
    start("grassland", 2);
    gm().ExecuteQuitBattle();
    stepSeconds(1);
    EXPECT_EQ(host.manager().sceneName(), "WorldScene");
    EXPECT_FALSE(menu().isPlaying());
}
