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

}  // namespace
