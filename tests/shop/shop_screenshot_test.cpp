/*
 * Brings the shop into its main visual states and has a ScreenshotShooter write a picture of each.
 * Balances, tickets and the tutorial step are saved before open() loads the scene, and frames are
 * run before each picture so that the screen has taken on its new state.
 */
#include <string>

#include "engine/ui/rect_transform.hpp"
#include "menu/popup_shown.hpp"
#include "shop_fixture.hpp"
#include "support/screenshot_shooter.hpp"

namespace {

// The shop's screens as a player sees them, written under the build folder to be looked at.
struct ShopScreenshots : ShopFixture {
    ScreenshotShooter shooter{host};
    void shoot(const std::string& name) { shooter.shoot(name); }
};

TEST_F(ShopScreenshots, TheChestsTheRevealAndTheNotEnoughPopupAreFullyPainted) {
    setBalance(5000, 120);
    setTickets(1);
    setDue(PrefKeys::nextN, {});
    open();
    host.stepSeconds(0.6);
    shoot("shop-list.png");

    // Calling openChest directly, without a tap, means that the popup has to be shown by hand
    // afterwards. The queued roll of 1 falls within the gem chest's 7% for grade 5.
    script(1, 0);
    shop().openChest("gem");
    setPopupShown(*tm().popupOpenChest, true);
    host.stepSeconds(3.2);
    shoot("shop-reveal-grade5.png");
    host.tap("Canvas/PopupOpenChest/CloseButton");

    host.tap(kGemButton);
    host.step();
    shoot("shop-not-enough.png");
}

TEST_F(ShopScreenshots, TheTutorialTheListsAndTheExchangeAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 2);
    setBalance(20000, 600);
    open();
    host.step(60);
    shoot("shop-tutorial-dialog.png");
    for (int i = 0; i < 3; ++i) {
        host.tap("Canvas/PopupTutorialDialogCover/PopupTutorialDialog/Box/DialogButton");
        host.step(60);
    }
    shoot("shop-tutorial-hint.png");

    host.tap("Canvas/List/Content/ChancesButton");
    host.step();
    shoot("shop-chest-contents.png");
    host.tap("Canvas/PopupListItemReceived/Panel/OpenListSetUR");
    host.step();
    shoot("shop-set-list-ur.png");
    host.pressBack();
    host.pressBack();

    tm().posContent->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 900});
    host.step(2);
    shoot("shop-exchanges.png");
    tm().checkPrevContentY();
    host.tap("Canvas/List/Content/Exchanges/GoldLarge");
    host.step();
    shoot("shop-exchange-confirm.png");

    // Step 3 is saved before the second open(), which loads the scene anew and starts it with the
    // status hint.
    prefs().setInt(PrefKeys::tutorialSeq, 3);
    open();
    host.step(20);
    shoot("shop-tutorial-status-hint.png");
}

}  // namespace
