/*
 * Checks the shop's chest list and the four set lists behind it: what opens and closes them, and
 * whether their texts match the description table. The controller's popup string follows the
 * depth, from "no" to "popupListItemReceived" to "popupDetailSet", and the back key and the close
 * buttons step the same way in reverse. The handlers are first called directly, one by one, and
 * then reached through taps and key presses.
 */
#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "menu/popup_shown.hpp"
#include "shop/set_descriptions.hpp"
#include "shop_fixture.hpp"

namespace {

using Handler = void (TouchControllerMenuShop::*)();
using TM = TouchControllerMenuShop;

// Member pointers let one test body serve every pair of handler and list. They are applied to tm()
// after open(), because the controller is looked up in the loaded scene.
struct ListCase {
    const char* name;
    Handler handler;
    engine::ObjectRef TM::*list;
    bool shownAfter;
    const char* popupAfter;
};

class ListHandlers : public ShopFixture, public testing::WithParamInterface<ListCase> {};

TEST_P(ListHandlers, EachListHandlerShowsOrHidesItsListAndSetsThePopup) {
    const ListCase& c = GetParam();
    open();
    // Puts the list into the opposite of the expected state first, so that a handler which does
    // nothing fails. For OpenUR the list is hidden and must end up shown; for CloseUR it is shown
    // and must end up hidden.
    setPopupShown(*(tm().*c.list), !c.shownAfter);
    (tm().*c.handler)();
    EXPECT_EQ(shown(tm().*c.list), c.shownAfter);
    // Closing a set list must name the chest list here even though this test never opened it, so
    // the handler has to write that value itself and cannot rely on what was open before.
    EXPECT_EQ(tm().popup, c.popupAfter);
}

// The four set lists share "popupDetailSet", so the string alone does not tell which of them is
// open; the check on the list object does. The case name becomes part of the test's name and must
// therefore be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListHandlers,
    testing::Values(
        ListCase{"OpenChances", &TM::openPopupListItemReceivedChance, &TM::popupListItemReceived,
                 true, "popupListItemReceived"},
        ListCase{"CloseChances", &TM::closePopupListItemReceivedChance, &TM::popupListItemReceived,
                 false, "no"},
        ListCase{"OpenUR", &TM::openPopupListSetUR, &TM::popupListSetUR, true, "popupDetailSet"},
        ListCase{"CloseUR", &TM::closePopupListSetUR, &TM::popupListSetUR, false,
                 "popupListItemReceived"},
        ListCase{"OpenSR", &TM::openPopupListSetSR, &TM::popupListSetSR, true, "popupDetailSet"},
        ListCase{"CloseSR", &TM::closePopupListSetSR, &TM::popupListSetSR, false,
                 "popupListItemReceived"},
        ListCase{"OpenR", &TM::openPopupListSetR, &TM::popupListSetR, true, "popupDetailSet"},
        ListCase{"CloseR", &TM::closePopupListSetR, &TM::popupListSetR, false,
                 "popupListItemReceived"},
        ListCase{"OpenUC", &TM::openPopupListSetUC, &TM::popupListSetUC, true, "popupDetailSet"},
        ListCase{"CloseUC", &TM::closePopupListSetUC, &TM::popupListSetUC, false,
                 "popupListItemReceived"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopFixture, TheBackKeyStepsBackFromASetListToTheChestListToTheMap) {
    open();
    host.tap("Canvas/List/Content/ChancesButton");
    ASSERT_TRUE(shown(tm().popupListItemReceived));
    host.tap("Canvas/PopupListItemReceived/Panel/OpenListSetSR");
    ASSERT_TRUE(shown(tm().popupListSetSR));
    EXPECT_EQ(tm().popup, "popupDetailSet");

    // The first two presses are used up by the open lists, one level each, and leave arrivals
    // empty. With popup back at "no", the third press leaves for the map.
    host.pressBack();
    host.step();
    EXPECT_FALSE(shown(tm().popupListSetSR));
    EXPECT_TRUE(shown(tm().popupListItemReceived));
    EXPECT_EQ(tm().popup, "popupListItemReceived");
    host.pressBack();
    host.step();
    EXPECT_FALSE(shown(tm().popupListItemReceived));
    EXPECT_EQ(tm().popup, "no");
    EXPECT_TRUE(arrivals.empty());
    host.pressBack();
    host.step();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "shop"}}));
}

TEST_F(ShopFixture, TheListsButtonsOpenTheirListsAndTheirCloseButtonsStepBack) {
    open();
    host.tap("Canvas/List/Content/ChancesButton");
    // The chest list stays open through the loop: each round opens a set list from its panel, and
    // the close button has to return there for the next round's tap to work.
    for (const char* list : {"UR", "SR", "R", "UC"}) {
        SCOPED_TRACE(list);
        const std::string popup = std::string("Canvas/PopupListSet") + list;
        host.tap(std::string("Canvas/PopupListItemReceived/Panel/OpenListSet") + list);
        EXPECT_TRUE(host.object(popup).activeSelf());
        host.tap(popup + "/Panel/CloseButton");
        EXPECT_FALSE(host.object(popup).activeSelf());
        EXPECT_EQ(tm().popup, "popupListItemReceived");
    }
    host.tap("Canvas/PopupListItemReceived/Panel/CloseButton");
    EXPECT_EQ(tm().popup, "no");
}

std::string textAt(engine::TestHost& host, const std::string& path) {
    return host.object(path).getComponent<engine::Text>()->text();
}

TEST_F(ShopFixture, TheChestListShowsEachGradesChance) {
    open();
    const std::string panel = "Canvas/PopupListItemReceived/Panel/";
    struct Case {
        const char* chest;
        const char* grade;
        const char* chance;
    };
    // The chances of a chest add up to 100: 10 + 20 + 50 + 20 for gold and 7 + 30 + 30 + 33 for
    // gems. A changed chance needs another one changed to match.
    const Case cases[] = {
        {"GoldChances", "4", "10%"}, {"GoldChances", "3", "20%"}, {"GoldChances", "2", "50%"},
        {"GoldChances", "1", "20%"}, {"GemChances", "5", "7%"},   {"GemChances", "4", "30%"},
        {"GemChances", "3", "30%"},  {"GemChances", "2", "33%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textAt(host, panel + c.chest + "/Grade" + c.grade + "/Chance"), c.chance)
            << c.chest << " " << c.grade;
    }
    // The gem chest has no grade 1, so its row must be absent, not merely show 0%.
    EXPECT_FALSE(host.object(panel + "GemChances").findChild("Grade1"));
}

// Each list holds its rows of the set table, and every panel shows its set's texts.
TEST_F(ShopFixture, TheSetListsShowEveryDescriptionInTableOrder) {
    open();
    const std::vector<SetDescription> sets = describeArmorSets();
    // Rows count from 1 and both ends are included, hence the row - 1 below: UR covers indices 0
    // to 4 of the table and UC ends at index 25. The ranges join without gaps, so a set added to
    // one list shifts all the ranges after it.
    const struct {
        const char* list;
        std::size_t first, last;
    } lists[] = {{"UR", 1, 5}, {"SR", 6, 12}, {"R", 13, 19}, {"UC", 20, 26}};
    const char* pieces[] = {"Shield", "Ball", "Soul1", "Soul2"};
    for (const auto& list : lists) {
        const std::string content =
            std::string("Canvas/PopupListSet") + list.list + "/Panel/List/Content";
        for (std::size_t row = list.first; row <= list.last; ++row) {
            const SetDescription& set = sets.at(row - 1);
            SCOPED_TRACE(set.suffix);
            const std::string panel = content + "/Set" + set.suffix + "/";
            EXPECT_EQ(textAt(host, panel + "Title"), set.title);
            EXPECT_EQ(textAt(host, panel + "SetBonus"), set.bonus);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(textAt(host, panel + pieces[i] + "/Name"), set.pieces[i].name);
                EXPECT_EQ(textAt(host, panel + pieces[i] + "/Effect"), set.pieces[i].text);
            }
        }
        // Catches panels beyond the expected rows, which the loop above would not notice. SR must
        // have 12 - 6 + 1 = 7 children.
        EXPECT_EQ(host.object(content).children().size(), list.last - list.first + 1);
    }
    // The loop compares the screen with the same table that the test reads, so a wrong text in the
    // table would pass there. This literal ties one bonus to a fixed wording.
    EXPECT_EQ(textAt(host, "Canvas/PopupListSetSR/Panel/List/Content/SetGolem/SetBonus"),
              "Set Bonus:\nHP+15, DEF+7");
}

}  // namespace
