#include "battle/battle_result_popups.hpp"

#include <string>

#include "battle/battle_pictures.hpp"
#include "battle/battle_ui.hpp"
#include "data/item_master_data.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
namespace bp = battle_pictures;
namespace ui = battle_ui;

// The lose page's hearts are drained of colour.
constexpr engine::Color kLostHeart{120, 110, 120, 255};

Ref<Text> textRef(Text& text) {
    return text.refAs<Text>();
}

GameObject& box(GameObject& popup) {
    return *popup.findChild("Box");
}

// One page of the result panel: its box with a headline picture and three earnings rows.
GameObject& resultPage(engine::Scene& scene, GameObject& parent, const std::string& name,
                       const char* headline, engine::Color tint) {
    GameObject& page = ui::panel(scene, parent, name, {0, 0}, {640, 860}, bp::kPopupBox);
    for (int i = 0; i < 3; ++i) {
        const float x = -150.0f + 150.0f * static_cast<float>(i);
        const float y = i == 1 ? 330.0f : 300.0f;
        const float size = i == 1 ? 150.0f : 120.0f;
        ui::picture(scene, page, "Headline" + std::to_string(i + 1), {x, y}, {size, size}, headline)
            .setColor(tint);
    }
    const char* rows[] = {bp::kExp, bp::kCoin, bp::kGem};
    for (int i = 0; i < 3; ++i) {
        const float y = 150.0f - 80.0f * static_cast<float>(i);
        ui::picture(scene, page, "RowIcon" + std::to_string(i + 1), {-150, y}, {56, 56}, rows[i]);
        ui::label(scene, page, "RowValue" + std::to_string(i + 1), {40, y}, {300, 56}, 34,
                  ui::kTextDark)
            .setAlignment(engine::TextAlign::MiddleLeft);
    }
    return page;
}

void buildGameOver(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& panel =
        ui::panel(scene, canvas, "GameOverPanel", {0, 0},
                  {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight}, bp::kShade);
    panel.setActive(false);
    const Ref<GameManager> controller = gm.refAs<GameManager>();

    GameObject& win = resultPage(scene, panel, "WinPanel", bp::kStar, engine::kWhite);
    auto doubled =
        ui::button(scene, win, "ButtonDoubleReward", {0, -120}, {300, 90}, bp::kButtonGreen);
    gm.textButton2xReward = textRef(doubled.caption);
    gm.buttonDoubleReward = doubled.object.ref();
    auto next =
        ui::button(scene, win, "ButtonNextStage", {140, -250}, {240, 90}, bp::kButtonYellow);
    gm.textButtonNextStage = textRef(next.caption);
    gm.buttonNextStage = next.object.ref();
    auto winHome = ui::button(scene, win, "ButtonHome", {-140, -250}, {240, 90}, bp::kButtonBlue);
    gm.textButtonWinHome = textRef(winHome.caption);
    winHome.button.bind(controller, &GameManager::ExecuteQuitBattle);
    win.setActive(false);
    gm.winPanel = win.ref();

    GameObject& lose = resultPage(scene, panel, "LosePanel", bp::kHeart, kLostHeart);
    auto revive = ui::button(scene, lose, "ButtonRevive", {0, -120}, {300, 90}, bp::kButtonGreen);
    gm.textButtonRevive = textRef(revive.caption);
    gm.buttonRevive = revive.object.ref();
    auto retry = ui::button(scene, lose, "ButtonRetry", {140, -250}, {240, 90}, bp::kButtonYellow);
    gm.textButtonRetry = textRef(retry.caption);
    auto loseHome = ui::button(scene, lose, "ButtonHome", {-140, -250}, {240, 90}, bp::kButtonBlue);
    gm.textButtonLoseHome = textRef(loseHome.caption);
    loseHome.button.bind(controller, &GameManager::ExecuteQuitBattle);
    lose.setActive(false);
    gm.losePanel = lose.ref();

    gm.gameOverPanel = panel.ref();
}

void buildEnergyNotice(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupEnergyNotEnough", {600, 460});
    GameObject& b = box(popup);
    gm.textTitleNotEnoughtEnergy =
        textRef(ui::label(scene, b, "Title", {0, 120}, {520, 100}, 32, ui::kTextDark));
    gm.textTitleNotEnoughtEnergy->setWrap(true);
    auto free = ui::button(scene, b, "ButtonFree", {0, -30}, {260, 90}, bp::kButtonGreen);
    gm.textButtonFree = textRef(free.caption);
    gm.buttonFreeRetryNext = free.object.ref();
    auto ok = ui::button(scene, b, "ButtonOK", {0, -150}, {220, 84}, bp::kButtonYellow);
    gm.textButtonNotEnoughOk = textRef(ok.caption);
    gm.popupEnergyNotEnough = popup.ref();
}

void buildLevelUp(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupLvUp", {600, 640});
    GameObject& b = box(popup);
    GameObject& ribbon = ui::panel(scene, b, "Title", {0, 300}, {500, 90}, bp::kRibbon);
    gm.textTitleLevelUp = textRef(ui::label(scene, ribbon, "Label", {0, 4}, {420, 60}, 34));
    gm.panelEquipedArmorLvup = ui::picture(scene, b, "Armor", {0, 110}, {220, 220},
                                           ItemMasterData::getSetArmorSprite("base"))
                                   .gameObject()
                                   .ref();
    gm.textDescLevelUp =
        textRef(ui::label(scene, b, "Desc", {0, -110}, {520, 60}, 28, ui::kTextDark));
    auto ok = ui::button(scene, b, "ButtonOK", {0, -230}, {220, 86}, bp::kButtonGreen);
    gm.textButtonLevelUpOk = textRef(ok.caption);
    gm.popupLvUp = popup.ref();
}

void buildWaitAds(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupWaitAds", {600, 420});
    GameObject& b = box(popup);
    gm.textTitleAdsNotReady =
        textRef(ui::label(scene, b, "Title", {0, 110}, {520, 60}, 32, ui::kTextDark));
    gm.textDescAdsNotReady =
        textRef(ui::label(scene, b, "Desc", {0, 20}, {520, 80}, 26, ui::kTextDark, false));
    gm.textDescAdsNotReady->setWrap(true);
    auto ok = ui::button(scene, b, "ButtonOK", {0, -120}, {220, 86}, bp::kButtonGreen);
    gm.textButtonAdsNotReady = textRef(ok.caption);
    gm.popupWaitAds = popup.ref();
}

void buildPauseMenu(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupBacktoMenu", {600, 420});
    GameObject& b = box(popup);
    gm.textTitleConfirmExit =
        textRef(ui::label(scene, b, "Title", {0, 90}, {520, 120}, 32, ui::kTextDark));
    gm.textTitleConfirmExit->setWrap(true);
    const Ref<GameManager> controller = gm.refAs<GameManager>();
    auto ok = ui::button(scene, b, "ButtonOK", {-130, -110}, {220, 86}, bp::kButtonRed);
    gm.textButtonExitOK = textRef(ok.caption);
    ok.button.bind(controller, &GameManager::ExecuteQuitBattle);
    auto back = ui::button(scene, b, "ButtonBack", {130, -110}, {220, 86}, bp::kButtonGreen);
    gm.textButtonExitBack = textRef(back.caption);
    back.button.bind(controller, &GameManager::ButtonCloseQuitMenu);
    gm.popupBacktoMenu = popup.ref();
}

}  // namespace

void buildResultPopups(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    buildGameOver(scene, canvas, gm);
    buildEnergyNotice(scene, canvas, gm);
    buildLevelUp(scene, canvas, gm);
    buildWaitAds(scene, canvas, gm);
    buildPauseMenu(scene, canvas, gm);
}
