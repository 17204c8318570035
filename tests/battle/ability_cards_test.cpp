/*
 * Checks the battle's ability cards from the deal to the pick: which five cards are laid out, when
 * they can be turned, and what taking, redrawing or healing does. Many tests queue random draws,
 * start a battle so that its first deal uses them, wait until cards can be turned, then tap places
 * and popup buttons as a player would. Others write openedCard and the level index themselves and
 * call the manager directly, which skips the deal and its waits. The tests fetch gm() again after
 * each start, as its state belongs to one battle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "battle/choice_pictures.hpp"
#include "choice_fixture.hpp"

using battle_test::ChoiceFixture;
using battle_test::Videos;
namespace cp = choice_pictures;

namespace {

// The place number, 1 to 5, is appended to this path, while cardPlaces counts the same places from
// 0.
constexpr const char* kCards = "PopupCanvas/PopupSelectAbility/Box/randomCard";
constexpr const char* kChosen = "PopupCanvas/PopupSelectAbility/PopupChoosenCard/Box/";
// A battle's first deal comes with its first frame; its cards can be turned 3 s + 1.44 s on.
constexpr double kFirstDealReady = 4.5;

using Deal = std::array<std::string, 5>;

// deal() reads the ids the manager has laid out and faces() reads the pictures on the screen. The
// two differ until the shuffle has run, so a test can compare what was dealt with what is seen.
struct CardsFixture : ChoiceFixture {
    Deal deal() {
        GameManager& g = gm();
        Deal dealt;
        for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i] = g.screen.cards.cardPlaces[i].card;
        return dealt;
    }
    std::array<std::string, 5> faces() {
        std::array<std::string, 5> shown;
        for (int i = 0; i < 5; ++i) {
            shown[static_cast<std::size_t>(i)] =
                shownPicture(host.object(kCards + std::to_string(i + 1)));
        }
        return shown;
    }
    void turn(int place) { host.tap(kCards + std::to_string(place)); }
    // kChosen is a plain character pointer, so it has to become a std::string before the button's
    // name can be added.
    void pressOk() { host.tap(std::string(kChosen) + "ButtonOK"); }
    void pressRedraw() { host.tap(std::string(kChosen) + "buttonRedraw"); }
    // Whether the chosen-card popup is open is read from its scale: 0 before it shows and after it
    // closes, 1 while it is open.
    float chosenScale() { return gm().screen.cards.PopupChoosenCard->transform().localScale().x; }
    // Starts a world battle whose first deal follows the draws, and waits until it can be turned.
    void startDealt(std::initializer_list<int> draws) {
        // The draws must be queued before start(), because the first deal takes them as the battle
        // opens. The wait then passes 3 + 1.44 = 4.44 s by 0.06 s.
        queueDraws(draws);
        start("forest", 3);
        stepSeconds(kFirstDealReady);
    }
};

// A draw is an index into a list that shrinks with each pick. In the middle case 2, 2, 2 on atkUP,
// heal, fire, expUP, goldUP, laser picks fire, expUP, goldUP. Two blanks follow them, and 1, 1, 1,
// 1 on fire, expUP, goldUP, no, no fills places 1 to 4 with expUP, goldUP, no, no. That leaves
// fire for place 5 without a draw.
struct DealCase {
    const char* name;
    std::vector<int> draws;  // three ability picks, then four shuffle picks
    std::array<std::string, 3> drawn;
    Deal places;
    // Before the shuffle the drawn cards are shown at places 1, 2 and 4 with blanks at 3 and 5,
    // wherever they will end up.
    std::array<std::string, 5> facesBeforeShuffle;
};

}  // namespace

TEST_F(CardsFixture, ScriptedDrawsGiveTheDeal) {
    const DealCase cases[] = {
        {"lowest draws",
         {0, 0, 0, 0, 0, 0, 0},
         {"atkUP", "heal", "fire"},
         {"atkUP", "heal", "fire", "no", "no"},
         {cp::kCardAtkUp, cp::kCardHeal, cp::kCardNo, cp::kCardFire, cp::kCardNo}},
        {"highest draws",
         {5, 4, 3, 4, 3, 2, 1},
         {"laser", "goldUP", "expUP"},
         {"no", "no", "expUP", "goldUP", "laser"},
         {cp::kCardLaser, cp::kCardGoldUp, cp::kCardNo, cp::kCardExpUp, cp::kCardNo}},
        {"middle draws",
         {2, 2, 2, 1, 1, 1, 1},
         {"fire", "expUP", "goldUP"},
         {"expUP", "goldUP", "no", "no", "fire"},
         {cp::kCardFire, cp::kCardExpUp, cp::kCardNo, cp::kCardGoldUp, cp::kCardNo}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A vector cannot be passed as an initializer list, so the draws are queued one at a time,
        // in the same order.
        for (int draw : c.draws) queueDraws({draw});
        start("forest", 3);
        // A draw left over here would slip into the next case's deal and shift all its picks.
        EXPECT_EQ(host.runtime().logicRandom().queuedInts(), 0u) << "seven draws, none more";
        EXPECT_EQ(gm().listChoiceCard,
                  (std::vector<std::string>{c.drawn[0], c.drawn[1], c.drawn[2], "no", "no"}));
        EXPECT_EQ(deal(), c.places);
        EXPECT_EQ(faces(), c.facesBeforeShuffle);
        stepSeconds(3.5);  // the shuffle shows the cards in their places
        std::array<std::string, 5> placed;
        // The expected pictures come from the manager's own lookup, so this checks the places; the
        // faces before the shuffle are checked against fixed pictures.
        for (std::size_t i = 0; i < 5; ++i) placed[i] = gm().getImageAbility(c.places[i]);
        EXPECT_EQ(faces(), placed);
    }
}

TEST_F(CardsFixture, EveryDealHoldsTwoBlanksAndThreeDifferentAbilitiesInAnyPlace) {
    start("forest", 3);
    std::set<std::string> abilitiesSeen;
    std::array<int, 5> blanksAt{};
    for (int n = 0; n < 300; ++n) {
        // No draws are queued in this test, so the deals are random; calling the deal directly
        // gives 300 of them without waiting for animations.
        gm().setAnimationAbility();
        const Deal d = deal();
        EXPECT_EQ(std::count(d.begin(), d.end(), "no"), 2);
        std::set<std::string> abilities;
        for (std::size_t i = 0; i < d.size(); ++i) {
            if (d[i] == "no") {
                ++blanksAt[i];
            } else {
                abilities.insert(d[i]);
            }
        }
        // A set drops repeats, so a size of 3 proves that the three cards that are not blank all
        // differ.
        EXPECT_EQ(abilities.size(), 3u);
        abilitiesSeen.insert(abilities.begin(), abilities.end());
        EXPECT_TRUE(gm().reDraw);
        EXPECT_TRUE(gm().openedCard.empty());
    }
    EXPECT_EQ(abilitiesSeen,
              (std::set<std::string>{"atkUP", "heal", "fire", "expUP", "goldUP", "laser"}));
    // 300 deals with 2 blanks each make 600, or about 120 for each of the 5 places. A floor of 60
    // leaves wide room for chance and still catches a place that is seldom blank.
    for (int blanks : blanksAt) EXPECT_GT(blanks, 60) << "a blank lies in every place";
}

namespace {

struct WaitCase {
    const char* name;
    const char* location;
    int gameLevel;
    bool rareMonster;
    int tutorialSeq;
    double firstWait;
    bool hint;
};

}  // namespace

TEST_F(CardsFixture, CardsTurnOnlyOnceTheDealsAnimationHasRun) {
    const WaitCase cases[] = {
        {"first level of a world stage", "forest", 1, false, 4, 3, false},
        {"first level in the tutorial battle", "grassland", 1, false, 1, 3, true},
        {"a rare monster's level", "forest", 3, true, 4, 5, false},
        {"a later world level", "forest", 2, false, 4, 3, false},
        {"a dungeon stage", "blaze", 1, false, 4, 1.5, false},
        {"a later level of the tutorial battle", "grassland", 2, false, 1, 1.5, true},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.location, 3);
        stepSeconds(4);
        GameManager& g = gm();
        // A dungeon has opened its gear choice by now. It is closed and the card popup opened by
        // hand, so that the same steps serve all the cases.
        g.screen.gearDraft.loadLevelRandomEquip->setActive(false);
        g.screen.cards.popupSelectAbility->setActive(true);
        // The level, the rare monster flag and the tutorial step must be set before the deal,
        // since its wait depends on them. isEnter is set to true so that the check below can show
        // the deal clearing it.
        g.flow.gameLevel = c.gameLevel;
        g.isRareMonster = c.rareMonster;
        prefs().setInt(PrefKeys::tutorialSeq, c.tutorialSeq);
        g.animatorPaddleChar->setBool("isEnter", true);
        g.setAnimationAbility();
        EXPECT_EQ(g.firstTakeCard, 0);

        // Time stops 0.06 s short of the limit and then moves up to it, so a lock that ends too
        // early and one that ends too late both fail.
        stepSeconds(c.firstWait + 1.44 - 0.06);
        EXPECT_FALSE(g.animatorPaddleChar->getBool("isEnter"));
        EXPECT_FALSE(g.canSelectCard);
        engine::Audio::current().recorder().clear();
        // The click still sounds, which shows that the tap reached the button and that only the
        // turn was refused.
        turn(1);
        EXPECT_EQ(g.firstTakeCard, 0) << "a card pressed too early stays down";
        EXPECT_TRUE(g.openedCard.empty());
        EXPECT_EQ(playsOn("audioButtonClick"), 1);

        stepSeconds(0.06);
        EXPECT_TRUE(g.canSelectCard);
        EXPECT_FALSE(g.screen.cards.tutorial5Card->activeSelf());
        stepSeconds(0.5);
        // The hint has a delay of its own: it is still hidden when the cards unlock and appears
        // within the next half second in the tutorial cases.
        EXPECT_EQ(g.screen.cards.tutorial5Card->activeSelf(), c.hint);
    }
}

TEST_F(CardsFixture, ATurnedCardShowsInTheChosenCardPopupASecondLater) {
    startDealt({2, 2, 2, 1, 1, 1, 1});  // expUP, goldUP, no, no, fire
    GameManager& g = gm();
    g.screen.cards.tutorial5Card->setActive(true);
    engine::Audio::current().recorder().clear();
    turn(2);
    EXPECT_EQ(g.firstTakeCard, 2);
    EXPECT_EQ(g.openedCard, "goldUP");
    EXPECT_EQ(playsOn("audioCardFlip"), 1);
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    EXPECT_FALSE(g.screen.cards.tutorial5Card->activeSelf());
    EXPECT_TRUE(g.screen.cards.cardPlaces[1].front->getBool("isSelected"));
    EXPECT_TRUE(g.screen.cards.cardPlaces[1].back->getBool("isSelected"));
    EXPECT_FALSE(g.screen.cards.cardPlaces[0].back->getBool("isSelected"));

    host.step();
    std::filesystem::create_directories("screenshots");
    host.screenshot("screenshots/battle_turned_card.png");
    // Place 2 is chosen a second time through its handler. The click sounds again but the card
    // does not flip again, so the counts become 2 and 1.
    g.CardSupportSelect2();  // the card turned last
    EXPECT_EQ(playsOn("audioCardFlip"), 1);
    EXPECT_EQ(playsOn("audioButtonClick"), 2);
    EXPECT_EQ(chosenScale(), 0);

    stepSeconds(1);
    EXPECT_EQ(chosenScale(), 1);
    EXPECT_EQ(g.screen.cards.ChoosenCardView->picture(), cp::kCardGoldUp);
    EXPECT_EQ(g.screen.cards.selectedCardAbility->text(), "You Select \"GOLD UP\" Card!");
    EXPECT_TRUE(g.screen.cards.popupCardChoosenAnimator->getBool("isSelected"));
    std::filesystem::create_directories("screenshots");
    host.screenshot("screenshots/battle_chosen_card.png");
}

TEST_F(CardsFixture, ASecondCardTurnedWithinTheSecondIsTheOneShown) {
    startDealt({2, 2, 2, 1, 1, 1, 1});  // expUP, goldUP, no, no, fire
    turn(3);
    // The first card's popup is still pending here. The last checks come 1.5 s after the first
    // turn and 1 s after the second, past both delays, so a popup that kept the first card would
    // show a blank.
    stepSeconds(0.5);
    turn(5);
    EXPECT_EQ(gm().openedCard, "fire");
    stepSeconds(1);
    EXPECT_EQ(gm().screen.cards.ChoosenCardView->picture(), cp::kCardFire);
    EXPECT_EQ(gm().screen.cards.selectedCardAbility->text(), "You Select \"FIRE\" Card!");
}

namespace {

// Two of the seven draws vary. With firstShuffle 0 the ability drawn first lands at place 1; for
// the blank, 3 picks the fourth entry of atkUP, heal, fire, no, no. The heal card is covered by
// its own test below.
struct TakeCase {
    const char* id;
    int firstDraw;     // the ability drawn first
    int firstShuffle;  // the deal's entry that goes to place 1
    const char* face;
    int damageRaise;
    int exp;
    int gold;
    const char* text;
};

}  // namespace

TEST_F(CardsFixture, TakingTheTurnedCardAppliesItAndHandsOverThePlay) {
    const TakeCase cases[] = {
        {"atkUP", 0, 0, cp::kCardAtkUp, 2, 0, 0, "You Select \"ATK UP\" Card!"},
        {"fire", 2, 0, cp::kCardFire, 0, 0, 0, "You Select \"FIRE\" Card!"},
        {"expUP", 3, 0, cp::kCardExpUp, 0, 1, 0, "You Select \"EXP UP\" Card!"},
        {"goldUP", 4, 0, cp::kCardGoldUp, 0, 0, 1, "You Select \"GOLD UP\" Card!"},
        {"laser", 5, 0, cp::kCardLaser, 0, 0, 0, "You Select \"LASER\" Card!"},
        {"no", 0, 3, cp::kCardNo, 0, 0, 0, "You Select \"No\" Card!"},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.id);
        startDealt({c.firstDraw, 0, 0, c.firstShuffle, 0, 0, 0});
        GameManager& g = gm();
        // Read before the card is taken, as the raise is measured from here: 2 for atkUP in this
        // battle and 0 for the other cards.
        const int damage = g.stats.damage;
        ASSERT_TRUE(g.flow.isEnterbattle);
        turn(1);
        stepSeconds(1);
        EXPECT_EQ(g.screen.cards.selectedCardAbility->text(), c.text);
        engine::Audio::current().recorder().clear();
        pressOk();

        EXPECT_EQ(g.ability1, c.id);
        EXPECT_EQ(g.ability2, "");
        EXPECT_EQ(g.screen.hud.selectedAbility1->picture(), c.face);
        EXPECT_EQ(g.stats.damage, damage + c.damageRaise);
        EXPECT_EQ(g.abilityExp, c.exp);
        EXPECT_EQ(g.abilityGold, c.gold);
        EXPECT_EQ(chosenScale(), 0);
        EXPECT_EQ(playsOn("audioButtonClick"), 1);
        EXPECT_FALSE(g.screen.cards.popupSelectAbility->activeSelf());
        EXPECT_TRUE(g.flow.gameEnable);
        EXPECT_FALSE(g.flow.isEnterbattle);
        EXPECT_EQ(paddle().controllableWithDelay, 1);
    }
}

TEST_F(CardsFixture, ACardTakenOnALaterLevelFillsThatLevelsSlot) {
    startDealt({0, 0, 0, 0, 0, 0, 0});
    GameManager& g = gm();
    g.flow.currentLevelIndex = 2;
    turn(2);  // heal
    stepSeconds(1);
    // The OK button takes whatever openedCard holds at that moment, not the card that was turned.
    // Heal was turned, goldUP is written over it, and goldUP lands in the third slot.
    g.openedCard = "goldUP";
    pressOk();
    EXPECT_EQ(g.ability3, "goldUP");
    EXPECT_EQ(g.screen.hud.selectedAbility3->picture(), cp::kCardGoldUp);
    EXPECT_EQ(g.ability1, "");
    EXPECT_EQ(g.screen.hud.selectedAbility1->picture(), g.abilityCardBase);
}

TEST_F(CardsFixture, AttackCardsRaiseTheDamageByTheStageDamageForTheRestOfTheBattle) {
    // The raise counts per card: 6 over 3 cards in forest and 4 over 2 in metal make 2 each, while
    // the single card in blaze gives 5.
    struct Case {
        const char* location;
        int cards;
        int raise;
    };
    for (const Case c : {Case{"forest", 3, 6}, Case{"metal", 2, 4}, Case{"blaze", 1, 5}}) {
        SCOPED_TRACE(c.location);
        start(c.location, 3);
        stepSeconds(4);
        GameManager& g = gm();
        if (g.isDungeonBattle()) g.screen.gearDraft.loadLevelRandomEquip->setActive(false);
        const int damage = g.stats.damage;
        for (int i = 0; i < c.cards; ++i) {
            // In a dungeon the index stays 0 and picks share the first slot; elsewhere each card
            // needs its own index to fill the next slot.
            g.flow.currentLevelIndex = g.isDungeonBattle() ? 0 : i;
            g.openedCard = "atkUP";
            g.CardSupportSelectOK();
        }
        EXPECT_EQ(g.stats.damage, damage + c.raise);
    }
}

namespace {

// A redraw can be refused in two ways: a video closed early brings no notice, while having no
// video at all opens the waiting popup. With ads removed the redraw is granted without any video.
struct RedrawCase {
    const char* name;
    Videos videos;
    bool freeAds;
    bool redrawn;
    bool notice;
};

// GoogleTest finds this function by the argument's type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RedrawCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case on a fresh runtime: the stand-in networks keep what they loaded across scenes.
struct RedrawFixture : CardsFixture, testing::WithParamInterface<RedrawCase> {};

}  // namespace

TEST_P(RedrawFixture, TheRedrawIsPaidByAVideoAndOfferedOncePerDeal) {
    const RedrawCase& c = GetParam();
    videos(c.videos);
    if (c.freeAds) setFreeAds();
    startDealt({2, 2, 2, 1, 1, 1, 1});  // expUP, goldUP, no, no, fire
    host.runtime().analytics().clear();
    GameManager& g = gm();
    turn(2);
    stepSeconds(1);
    engine::Audio::current().recorder().clear();
    pressRedraw();
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    if (videoShown()) watchToTheEnd();

    // reDraw is true while the deal still has its redraw, so it turns false when one is granted. A
    // refused redraw leaves it true and the button green.
    EXPECT_EQ(g.reDraw, !c.redrawn);
    EXPECT_EQ(g.screen.waitAds.popupWaitAds->activeSelf(), c.notice);
    EXPECT_EQ(g.flow.popup, c.notice ? "ads" : "no");
    EXPECT_EQ(shownPicture(*g.screen.cards.buttonRedraw),
              c.redrawn ? g.buttonDisabled : g.buttonEnabledGreen);
    EXPECT_EQ(g.ability1, "") << "the refused card is not taken";
    if (!c.redrawn) return;

    EXPECT_EQ(chosenScale(), 0);
    const engine::AnalyticsData data{{"type", "redrawCard"}, {"isFree", c.freeAds}};
    EXPECT_EQ(adsClicks(), (std::vector<engine::AnalyticsEvent>{{"adsClick", data}}));
    // Place 2 was turned before the redraw and cannot be turned anew, so firstTakeCard keeps its
    // 2. The next tap goes to place 5, which holds fire.
    turn(2);
    EXPECT_EQ(g.firstTakeCard, 2) << "the card refused stays turned";
    turn(5);
    stepSeconds(1);
    EXPECT_EQ(chosenScale(), 1);
    EXPECT_EQ(g.screen.cards.ChoosenCardView->picture(), cp::kCardFire);
    // The redraw is spent, so this press shows no video and leaves the popup open, and the fire
    // card can still be taken with OK.
    pressRedraw();
    EXPECT_FALSE(videoShown()) << "one redraw per deal";
    EXPECT_EQ(chosenScale(), 1);
    pressOk();
    EXPECT_EQ(g.ability1, "fire");
    EXPECT_TRUE(g.flow.gameEnable);
}

// These names become part of the test names, so they may hold only letters, digits and
// underscores, unlike the free text in the other tables.
INSTANTIATE_TEST_SUITE_P(
    Videos, RedrawFixture,
    testing::Values(RedrawCase{"FirstNetworksVideoWatched", Videos::Ready, false, true, false},
                    RedrawCase{"SecondNetworksVideoWatched", Videos::SecondOnly, false, true,
                               false},
                    RedrawCase{"VideoClosedEarly", Videos::ClosedEarly, false, false, false},
                    RedrawCase{"NoVideoReady", Videos::None, false, false, true},
                    RedrawCase{"NoAds", Videos::None, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsFixture, TheNextDealOffersTheRedrawAgainWithItsCardsFaceDown) {
    startDealt({0, 0, 0, 0, 0, 0, 0});
    GameManager& g = gm();
    turn(3);
    stepSeconds(1);
    // The redraw is carried out directly, with no video, and a new deal follows at once. That deal
    // must restore the redraw and lay the card at place 3, index 2, face down again.
    g.ExecuteRedrawCard();
    g.setAnimationAbility();
    EXPECT_TRUE(g.reDraw);
    EXPECT_EQ(shownPicture(*g.screen.cards.buttonRedraw), g.buttonEnabledGreen);
    EXPECT_FALSE(g.screen.cards.cardPlaces[2].back->getBool("isSelected"));
    EXPECT_FALSE(g.screen.cards.cardPlaces[2].front->getBool("isSelected"));
    EXPECT_FALSE(g.screen.cards.popupCardChoosenAnimator->getBool("isSelected"));
    EXPECT_FALSE(g.canSelectCard);
}

namespace {

// A heal is a tenth of maxhp rounded up, doubled on the third level when both earlier slots hold
// heal, then capped at maxhp. With 55 the tenth is 5.5, so 6: 30 becomes 36, or 42 when doubled.
// Rounding comes before doubling, as 11 would give only 41. With 22 it is 2.2, so 3, and 10
// becomes 13. In the capped case 52 + 12 = 64 is held at 55.
struct HealCase {
    const char* name;
    int maxhp;
    int hp;
    int levelIndex;
    const char* ability1;  // the cards taken on the earlier levels
    const char* ability2;
    int hpAfter;
};

}  // namespace

TEST_F(CardsFixture, TheHealCardHealsATenthAndDoublesOnTheThirdOfThreeHeals) {
    const HealCase cases[] = {
        {"first level", 55, 30, 0, "", "", 36},
        {"third heal in a row", 55, 30, 2, "heal", "heal", 42},
        {"third level after one heal", 55, 30, 2, "heal", "fire", 36},
        {"second level after a heal", 55, 30, 1, "heal", "", 36},
        {"rounded up", 22, 10, 0, "", "", 13},
        {"capped at the maximum", 55, 52, 2, "heal", "heal", 55},
        {"at full HP", 40, 40, 0, "", "", 40},
    };
    start("forest", 3);
    stepSeconds(1.5);  // the card choice is open: play is not enabled
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager& g = gm();
        // The cases share one battle, so what the previous pick changed has to be reset before the
        // next one.
        g.flow.gameEnable = false;
        g.isHeal = false;
        g.stats.maxhp = c.maxhp;
        g.stats.hp = c.hp;
        g.flow.currentLevelIndex = c.levelIndex;
        g.ability1 = c.ability1;
        g.ability2 = c.ability2;
        g.openedCard = "heal";
        engine::Audio::current().recorder().clear();
        g.CardSupportSelectOK();
        EXPECT_EQ(g.stats.hp, c.hpAfter);
        EXPECT_EQ(playsOn("audioGetHeart"), 1) << "the heal shows also at full HP";
    }
}

TEST_F(CardsFixture, InADungeonEachPickReplacesTheFirstSlotWhileItsBonusesStay) {
    start("blaze", 1);
    stepSeconds(4);
    GameManager& g = gm();
    g.screen.gearDraft.loadLevelRandomEquip->setActive(false);
    for (const char* card : {"expUP", "goldUP", "fire"}) {
        // Taking a card closes this popup, so it is opened again before each pick.
        g.screen.cards.popupSelectAbility->setActive(true);
        g.openedCard = card;
        g.CardSupportSelectOK();
        EXPECT_EQ(g.ability1, card);
    }
    EXPECT_EQ(g.ability2, "");
    // The slot now holds fire, yet both bonuses remain: they are counted apart from the slots and
    // do not go when a card is replaced.
    EXPECT_EQ(g.abilityExp, 1);
    EXPECT_EQ(g.abilityGold, 1);
    EXPECT_EQ(g.screen.hud.selectedAbility1->picture(), cp::kCardFire);
}

TEST_F(CardsFixture, ADungeonsSecondStageDealsCardsAfterTheFirstStagesGearPick) {
    start("blaze", 1);
    stepSeconds(3.5);
    ASSERT_TRUE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
    host.tap("PopupCanvas/LoadLevelRandomEquip/Box/ButtonSkip");
    ASSERT_TRUE(gm().flow.gameEnable);
    // Queued after the gear pick and before the level is cleared, so that the second stage's deal
    // takes them. The 1 picks heal from the six abilities and the first shuffle pick, 0, puts it
    // at place 1.
    queueDraws({1, 0, 0, 0, 0, 0, 0});  // heal first, to place 1
    clearLevel();
    stepSeconds(4.5);  // the clear check, the next stage, its progress popup
    GameManager& g = gm();
    ASSERT_EQ(g.flow.gameStage, 2);
    ASSERT_TRUE(g.screen.cards.popupSelectAbility->activeSelf());
    EXPECT_FALSE(g.flow.gameEnable);
    // This deal has the dungeon's short wait of 1.5 s, then the 1.44 s, with 0.04 s to spare.
    stepSeconds(1.5 + 1.44 + 0.04);
    turn(1);
    stepSeconds(1);
    pressOk();
    EXPECT_EQ(g.ability1, "heal");
    EXPECT_TRUE(g.flow.gameEnable);
    EXPECT_FALSE(g.screen.cards.popupSelectAbility->activeSelf());
}
