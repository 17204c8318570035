/*
 * Checks the motion of the chest reveal by reading scale, height and name alpha right after a draw
 * and again 0.3 s later. drawGold pays for a draw, and collect waits for the close button and
 * presses it, which has to happen before another draw.
 */
#include <string>

#include "engine/ui/text.hpp"
#include "shop_fixture.hpp"

namespace {

constexpr const char* kItemHolder = "Canvas/PopupOpenChest/ItemHolder";
constexpr const char* kNameHolder = "Canvas/PopupOpenChest/NameHolder";

struct RevealMotion : ShopFixture {
    engine::Transform& holder(const char* path) { return host.object(path).transform(); }
    int nameAlpha() { return shop().textItemName->color().a; }
    void drawGold() {
        script(50, 0);
        host.tap(kGoldButton);
    }
    void collect() {
        host.stepSeconds(EngineShop::kCloseButtonSeconds + 0.1);
        host.tap("Canvas/PopupOpenChest/CloseButton");
    }
};

TEST_F(RevealMotion, TheItemRisesOutOfTheChestAndItsNameFadesInOnEveryDraw) {
    // At 10000 gold a draw, the balance covers both rounds.
    setBalance(30000, 0);
    open();
    host.stepSeconds(0.6);
    // The first round leaves the item at full scale and the name at alpha 255, so the second shows
    // that the motion starts over.
    for (int draw = 1; draw <= 2; ++draw) {
        SCOPED_TRACE(draw);
        drawGold();
        EXPECT_LT(holder(kItemHolder).localScale().x, 1.0f);
        EXPECT_LT(holder(kItemHolder).localPosition().y, -100.0f) << "still low, by the chest";
        EXPECT_LT(nameAlpha(), 255);

        host.stepSeconds(0.3);
        EXPECT_FLOAT_EQ(holder(kItemHolder).localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(holder(kItemHolder).localPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(holder(kNameHolder).localPosition().y, 0.0f);
        EXPECT_EQ(nameAlpha(), 255);
        collect();
        ASSERT_FALSE(shown(tm().popupOpenChest));
    }
}

TEST_F(RevealMotion, ClosingTheTreasureFadesTheItemOut) {
    setBalance(30000, 0);
    open();
    host.stepSeconds(0.6);
    drawGold();
    host.stepSeconds(0.3);
    shop().setCloseTreasure();
    host.stepSeconds(0.3);
    EXPECT_EQ(nameAlpha(), 0);
    EXPECT_LT(holder(kItemHolder).localScale().x, 1.0f);
}

}  // namespace
