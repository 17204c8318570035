/*
 * Builds the popups of the battle's end and pause under one canvas and hands their parts to the
 * controller as references in gm.screen, through which it can fill in texts and show or hide
 * objects. The win and lose pages are separate children of one shaded panel, while a single
 * results block beside them serves both. Buttons that leave the battle or close the pause menu are
 * bound to controller methods here. The result pictures are defined before anything is built,
 * since the builders refer to them by name. In these layouts y grows upwards from the parent's
 * centre.
 */
#include "battle/battle_result_popups.hpp"

#include <string>

#include "battle/actors/shown_picture.hpp"
#include "battle/battle_pictures.hpp"
#include "battle/battle_ui.hpp"
#include "battle/result_page_layout.hpp"
#include "battle/result_pictures.hpp"
#include "data/item_master_data.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
namespace bp = battle_pictures;
namespace rp = result_pictures;
namespace ui = battle_ui;

// The lose page's hearts are drained of colour.
constexpr engine::Color kLostHeart{120, 110, 120, 255};

// Turns the label a builder has just made into the typed reference that gm.screen stores.
Ref<Text> textRef(Text& text) {
    return text.refAs<Text>();
}

// Content goes into the child "Box" and not the popup itself. The popup must already have that
// child, because the lookup's result is dereferenced directly.
GameObject& box(GameObject& popup) {
    return *popup.findChild("Box");
}

// One page of the result panel: its box with three headline pictures over the results.
GameObject& resultPage(engine::Scene& scene, GameObject& parent, const std::string& name,
                       const char* headline, engine::Color tint) {
    GameObject& page = ui::panel(scene, parent, name, {0, 0}, {640, 860}, bp::kPopupBox);
    // The pictures stand at x -150, 0 and 150, the middle one larger at 150 units against 120. The
    // outer pair ends 90 units from the centre and the middle one at 75, which leaves a gap of 15.
    // Their names count from 1, and lightStarsByAnimators finds the stars by these same names.
    for (int i = 0; i < 3; ++i) {
        const float x = -150.0f + 150.0f * static_cast<float>(i);
        const float y = result_page::headlineY(i);
        const float size = i == 1 ? 150.0f : 120.0f;
        ui::picture(scene, page, "Headline" + std::to_string(i + 1), {x, y}, {size, size}, headline)
            .setColor(tint);
    }
    return page;
}

// The win page's headline pictures are its stars: lit by "isShow", unlit before.
void lightStarsByAnimators(GameObject& winPage, GameManager& gm) {
    // Pointers to the controller's references let the loop store each animator in its own field.
    // The page must already hold its headline pictures.
    Ref<engine::Animator>* stars[] = {&gm.screen.result.starCompletion1,
                                      &gm.screen.result.starCompletion2,
                                      &gm.screen.result.starCompletion3};
    for (int i = 0; i < 3; ++i) {
        GameObject& star = *winPage.findChild("Headline" + std::to_string(i + 1));
        // Sets the unlit picture at once, so that the lit one given at creation does not show
        // before the animator has acted.
        showPicture(star, rp::kStarUnlit);
        auto& animator = star.addComponent<engine::Animator>();
        animator.addState("shown", {bp::kStar}).whenTrue("isShow");
        // This state has no condition, so it is the one that applies as long as "isShow" is not
        // set.
        animator.addState("hidden", {rp::kStarUnlit});
        *stars[i] = animator.refAs<engine::Animator>();
    }
}

// What both pages show over their boxes: the three earnings, the items got and, in the event
// months, the shards.
void buildResults(engine::Scene& scene, GameObject& panel, GameManager& gm) {
    // The block belongs to the panel, not to a page, so it stays in place whichever page is shown.
    // It has the pages' size and centre, so its coordinates match theirs.
    GameObject& results = engine::createUiObject(scene, "Results", panel, {0, 0}, {640, 860});
    const char* rows[] = {bp::kExp, bp::kCoin, bp::kGem};
    Ref<Text>* values[] = {&gm.screen.result.EarnedBattleResultExpText,
                           &gm.screen.result.EarnedBattleResultGoldText,
                           &gm.screen.result.EarnedBattleResultGemText};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y 190, 130 and 70. The icon and the value field of a row are picked by
        // the same index, so both arrays must keep the order experience, gold, gems.
        const float y = 190.0f - 60.0f * static_cast<float>(i);
        ui::picture(scene, results, "RowIcon" + std::to_string(i + 1), {-150, y}, {52, 52},
                    rows[i]);
        // The field is 300 wide around x 40 and so begins at -110. With left alignment the number
        // starts 14 units after the icon, which ends at -124, however many digits it has.
        Text& value = ui::label(scene, results, "RowValue" + std::to_string(i + 1), {40, y},
                                {300, 52}, 34, ui::kTextDark);
        value.setAlignment(engine::TextAlign::MiddleLeft);
        *values[i] = textRef(value);
    }

    // The boxes stand in a row scaled to fit the page: at four items the outer ones sit 330
    // units out.
    GameObject& items = engine::createUiObject(scene, "ItemsGot", results, {0, -30}, {880, 120});
    // With the outer centres at 330 and boxes 120 wide, the row reaches 390 units out. Scaled by
    // 0.72 that is about 281, inside the page's half width of 320.
    items.transform().setLocalScale(0.72f);
    // The same point at which the four frames are created below.
    gm.screen.result.itemGetBoxStart = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& frame =
            ui::picture(scene, items, "itemGetBox" + n, {0, 0}, {120, 120}, bp::kItemSlot)
                .gameObject();
        // At scale 0 the box is invisible although its object stays active, so it appears only
        // once it is scaled up. The item and type pictures are its children and scale with it.
        frame.transform().setLocalScale(0);
        // The slots count from 0 and the object names from 1: itemGetBoxes[0] holds "itemGetBox1".
        ItemGotBox& slot = gm.screen.result.itemGetBoxes[static_cast<std::size_t>(i)];
        slot.box = frame.ref();
        slot.equip = ui::picture(scene, frame, "itemGetEquip" + n, {0, 2}, {92, 92},
                                 ItemMasterData::kPlaceholder)
                         .gameObject()
                         .ref();
        // The clear picture keeps the corner empty until a type is set. The icon's centre at 42
        // with a half size of 22 reaches 64, so it hangs 4 units over the frame's edge at 60.
        slot.type =
            ui::picture(scene, frame, "itemGetType" + n, {42, -42}, {44, 44}, bp::kTransparent)
                .gameObject()
                .ref();
    }
    // These picture names go to the controller itself, not to gm.screen, so that it can choose a
    // frame by grade and an icon by type.
    gm.boxGradeGreen = rp::kGradeGreen;
    gm.boxGradeBlue = rp::kGradeBlue;
    gm.boxGradeRed = rp::kGradeRed;
    gm.boxGradeYellow = rp::kGradeYellow;
    gm.boxGradePurple = rp::kGradePurple;
    gm.itemTypeBall = rp::kTypeBall;
    gm.itemTypeShield = rp::kTypeShield;
    gm.itemTypeSoul = rp::kTypeSoul;

    // The line fits between its neighbours: the scaled item row ends near y -73, this panel covers
    // -86 to -138, and the wide button of either page begins at -155.
    GameObject& shards =
        ui::panel(scene, results, "imageBGShard", {0, -112}, {200, 52}, rp::kShardLine);
    ui::picture(scene, shards, "Shard", {-60, 0}, {40, 40}, rp::kShard);
    Text& count = ui::label(scene, shards, "totalGetShard", {24, 0}, {120, 44}, 30);
    count.setAlignment(engine::TextAlign::MiddleLeft);
    gm.screen.result.totalGetShard = textRef(count);
    // Hiding the background hides the icon and the count too, as both are its children.
    shards.setActive(false);
    gm.screen.result.imageBGShard = shards.ref();
}

void buildGameOver(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    // The shade fills the whole canvas, so the battle behind is dimmed whichever page is open.
    GameObject& panel =
        ui::panel(scene, canvas, "GameOverPanel", {0, 0},
                  {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight}, bp::kShade);
    // Panel and pages are switched off separately. To show a result, the panel and exactly one of
    // the pages have to be made active.
    panel.setActive(false);
    const Ref<GameManager> controller = gm.refAs<GameManager>();

    GameObject& win = resultPage(scene, panel, "WinPanel", bp::kStar, engine::kWhite);
    lightStarsByAnimators(win, gm);
    // The button's object and its caption are stored as two references, so the text can change
    // without touching the button, and the button can be hidden with its text.
    auto doubled =
        ui::button(scene, win, "ButtonDoubleReward", {0, -200}, {300, 90}, bp::kButtonGreen);
    gm.screen.result.textButton2xReward = textRef(doubled.caption);
    gm.screen.result.buttonDoubleReward = doubled.object.ref();
    auto next =
        ui::button(scene, win, "ButtonNextStage", {140, -320}, {240, 90}, bp::kButtonYellow);
    gm.screen.result.textButtonNextStage = textRef(next.caption);
    gm.screen.result.buttonNextStage = next.object.ref();
    auto winHome = ui::button(scene, win, "ButtonHome", {-140, -320}, {240, 90}, bp::kButtonBlue);
    gm.screen.result.textButtonWinHome = textRef(winHome.caption);
    winHome.button.bind(controller, &GameManager::ExecuteQuitBattle);
    win.setActive(false);
    gm.screen.result.winPanel = win.ref();

    // Uses the same places as the win page: one wide button at y -200 and two below at x -140 and
    // 140. Those are 240 wide, which leaves 40 units between them.
    GameObject& lose = resultPage(scene, panel, "LosePanel", bp::kHeart, kLostHeart);
    auto revive = ui::button(scene, lose, "ButtonRevive", {0, -200}, {300, 90}, bp::kButtonGreen);
    gm.screen.result.textButtonRevive = textRef(revive.caption);
    gm.screen.result.buttonRevive = revive.object.ref();
    auto retry = ui::button(scene, lose, "ButtonRetry", {140, -320}, {240, 90}, bp::kButtonYellow);
    gm.screen.result.textButtonRetry = textRef(retry.caption);
    auto loseHome = ui::button(scene, lose, "ButtonHome", {-140, -320}, {240, 90}, bp::kButtonBlue);
    gm.screen.result.textButtonLoseHome = textRef(loseHome.caption);
    loseHome.button.bind(controller, &GameManager::ExecuteQuitBattle);
    lose.setActive(false);
    gm.screen.result.losePanel = lose.ref();

    // Built after both pages so that the results lie over their boxes.
    buildResults(scene, panel, gm);

    gm.screen.result.gameOverPanel = panel.ref();
}

void buildEnergyNotice(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupEnergyNotEnough", {600, 460});
    GameObject& b = box(popup);
    gm.screen.energy.textTitleNotEnoughtEnergy =
        textRef(ui::label(scene, b, "Title", {0, 120}, {520, 100}, 32, ui::kTextDark));
    // The title has room for more than one line, so a long translation breaks instead of running
    // out of the box. The reference can be used as soon as it is assigned.
    gm.screen.energy.textTitleNotEnoughtEnergy->setWrap(true);
    auto free = ui::button(scene, b, "ButtonFree", {0, -30}, {260, 90}, bp::kButtonGreen);
    // The caption and object of this button are kept in screen.result, although the rest of the
    // popup is in screen.energy.
    gm.screen.result.textButtonFree = textRef(free.caption);
    gm.screen.result.buttonFreeRetryNext = free.object.ref();
    auto ok = ui::button(scene, b, "ButtonOK", {0, -150}, {220, 84}, bp::kButtonYellow);
    gm.screen.energy.textButtonNotEnoughOk = textRef(ok.caption);
    gm.screen.energy.popupEnergyNotEnough = popup.ref();
}

void buildLevelUp(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupLvUp", {600, 640});
    GameObject& b = box(popup);
    // The box is 640 high and its top edge lies at y 320. The ribbon covers 255 to 345 and so
    // sticks out above it by 25 units.
    GameObject& ribbon = ui::panel(scene, b, "Title", {0, 300}, {500, 90}, bp::kRibbon);
    gm.screen.levelUp.textTitleLevelUp =
        textRef(ui::label(scene, ribbon, "Label", {0, 4}, {420, 60}, 34));
    // The base set's armour fills the picture at first; the stored object lets the controller show
    // another one.
    gm.screen.levelUp.panelEquipedArmorLvup = ui::picture(scene, b, "Armor", {0, 135}, {190, 190},
                                                          ItemMasterData::getSetArmorSprite("base"))
                                                  .gameObject()
                                                  .ref();
    Text* levels[2] = {};
    for (int i = 0; i < 2; ++i) {
        const char* name = i == 0 ? "LevelCurrent" : "LevelNew";
        // Index 0 is the old level on the left, index 1 the new one on the right. The badges end
        // 55 units from the centre and the arrow between them reaches 40, leaving 15 on each side.
        GameObject& badge =
            ui::picture(scene, b, std::string(name) + "Badge", {i == 0 ? -140.0f : 140.0f, -15},
                        {170, 56}, bp::kLevelBadge)
                .gameObject();
        levels[i] = &ui::label(scene, badge, name, {0, 2}, {160, 48}, 32);
    }
    ui::picture(scene, b, "LevelArrow", {0, -15}, {80, 56}, rp::kLevelArrow);
    gm.screen.levelUp.levelUpCurrentText = textRef(*levels[0]);
    gm.screen.levelUp.levelUpNewText = textRef(*levels[1]);
    gm.screen.levelUp.textDescLevelUp =
        textRef(ui::label(scene, b, "Desc", {0, -115}, {520, 60}, 28, ui::kTextDark));
    auto ok = ui::button(scene, b, "ButtonOK", {0, -230}, {220, 86}, bp::kButtonGreen);
    gm.screen.levelUp.textButtonLevelUpOk = textRef(ok.caption);
    gm.screen.levelUp.popupLvUp = popup.ref();
}

void buildWaitAds(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupWaitAds", {600, 420});
    GameObject& b = box(popup);
    gm.screen.waitAds.textTitleAdsNotReady =
        textRef(ui::label(scene, b, "Title", {0, 110}, {520, 60}, 32, ui::kTextDark));
    gm.screen.waitAds.textDescAdsNotReady =
        textRef(ui::label(scene, b, "Desc", {0, 20}, {520, 80}, 26, ui::kTextDark, false));
    // Only the longer description wraps; the title has a single line's height.
    gm.screen.waitAds.textDescAdsNotReady->setWrap(true);
    auto ok = ui::button(scene, b, "ButtonOK", {0, -120}, {220, 86}, bp::kButtonGreen);
    gm.screen.waitAds.textButtonAdsNotReady = textRef(ok.caption);
    gm.screen.waitAds.popupWaitAds = popup.ref();
}

void buildPauseMenu(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup = ui::popup(scene, canvas, "PopupBacktoMenu", {600, 420});
    GameObject& b = box(popup);
    gm.screen.exit.textTitleConfirmExit =
        textRef(ui::label(scene, b, "Title", {0, 90}, {520, 120}, 32, ui::kTextDark));
    gm.screen.exit.textTitleConfirmExit->setWrap(true);
    const Ref<GameManager> controller = gm.refAs<GameManager>();
    // Leaving is the red button and runs the same controller method as the home buttons of the
    // result pages. The green one only closes this menu.
    auto ok = ui::button(scene, b, "ButtonOK", {-130, -110}, {220, 86}, bp::kButtonRed);
    gm.screen.exit.textButtonExitOK = textRef(ok.caption);
    ok.button.bind(controller, &GameManager::ExecuteQuitBattle);
    auto back = ui::button(scene, b, "ButtonBack", {130, -110}, {220, 86}, bp::kButtonGreen);
    gm.screen.exit.textButtonExitBack = textRef(back.caption);
    back.button.bind(controller, &GameManager::ButtonCloseQuitMenu);
    gm.screen.exit.popupBacktoMenu = popup.ref();
}

}  // namespace

void buildResultPopups(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    rp::defineResultPictures();
    // The result panel comes first on the shared canvas, so the notices made after it can lie over
    // its full-screen shade.
    buildGameOver(scene, canvas, gm);
    buildEnergyNotice(scene, canvas, gm);
    buildLevelUp(scene, canvas, gm);
    buildWaitAds(scene, canvas, gm);
    buildPauseMenu(scene, canvas, gm);
}
