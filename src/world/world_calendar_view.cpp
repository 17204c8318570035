/*
 * Builds the login calendar popup as a tree of game objects and hands its changeable parts to the
 * popUpLogin component. buildLoginCalendar makes the root, the component and the titled panel
 * first, because the later steps hang children on the panel and write refs into the component. The
 * seven day cells, the week's armor set and the hidden success panel follow. Which day is claimed
 * and what it gives is not decided here: pictures and texts that depend on it start blank, and the
 * component holds refs to them.
 */
#include <string>

#include "data/localization_data.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/pop_up_login_calendar.hpp"
#include "world/world_pictures.hpp"
#include "world/world_popup_panel.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Cells are 146 by 178 and the places below are 158 apart across and 194 apart down, which leaves
// gaps of 12 and 16. A new size needs new places.
constexpr Vec2 kDaySize{146, 178};
// Days 1 to 4 on the upper row, 5 to 7 centred below.
constexpr Vec2 kDayPlaces[] = {{-237, 262}, {-79, 262}, {79, 262}, {237, 262},
                               {-158, 68},  {0, 68},    {158, 68}};

// What a day cell shows beneath its number: a fixed picture, or the week's piece (set by the
// calendar) on a frame with its type badge.
struct DayLook {
    const char* picture;  // nullptr: the week's piece
    // Literal text, drawn as written and not computed from the reward, so it has to be kept in
    // step with what the day gives.
    const char* amount;
    Color ink;
    // Read only when picture is null, so the rows with a fixed picture leave it null too.
    const char* badge;
};

// Indexed by day - 1, in step with kDayPlaces and checklistLogin. The null pictures belong to days
// 3 and 6, and buildDay relies on that when it chooses between item3rd and item6rd.
const DayLook kDayLooks[] = {
    {world_pictures::kRewardGold, "1.000", kGoldText, nullptr},
    {world_pictures::kRewardGems, "20", kGemText, nullptr},
    {nullptr, "Shield", kPopupInk, world_pictures::kIconShield},
    {world_pictures::kRewardGold, "5.000", kGoldText, nullptr},
    {world_pictures::kRewardGems, "100", kGemText, nullptr},
    {nullptr, "Ball", kPopupInk, world_pictures::kIconBall},
    {world_pictures::kCalendarTicket, "x1", kPopupInk, nullptr},
};

void buildDay(Scene& scene, GameObject& panel, popUpLogin& popup, int day) {
    // Days count from 1 and the arrays from 0, so day 7 reads index 6. The day must lie in 1 to 7:
    // a 0 would wrap to a huge unsigned index.
    const auto i = static_cast<std::size_t>(day - 1);
    const DayLook& look = kDayLooks[i];
    GameObject& cell = still(image(scene, "Day" + std::to_string(day), panel, kDayPlaces[i],
                                   kDaySize, world_pictures::kCalendarDay, true))
                           .gameObject();
    label(scene, "Number", cell, {0, 66}, {130, 36}, "Day " + std::to_string(day), 24,
          engine::kWhite, true);
    if (look.picture) {
        still(image(scene, "Picture", cell, {0, 0}, {92, 92}, look.picture));
    } else {
        GameObject& frame =
            still(image(scene, "Frame", cell, {0, 0}, {92, 92}, world_pictures::kBoxYellow))
                .gameObject();
        // The popup gets a ref to this image to put the week's piece in. Any day but 3 that takes
        // this branch is stored in item6rd, so with a third such day two cells would share one ref
        // and the one built last would win.
        engine::Image& piece = still(image(scene, "Item", frame, {0, 0}, {74, 74}, ""));
        (day == 3 ? popup.item3rd : popup.item6rd) = piece.refAs<engine::Image>();
        still(image(scene, "Type", frame, {32, -32}, {34, 34}, look.badge));
    }
    label(scene, "Amount", cell, {0, -64}, {130, 34}, look.amount, 26, look.ink, true);
    // The mark starts hidden and is stored at the day's index, so checklistLogin[2] is the mark of
    // day 3.
    engine::Image& check =
        still(image(scene, "Check", cell, {40, -14}, {60, 60}, world_pictures::kRewardCheck));
    check.gameObject().setActive(false);
    popup.checklistLogin[i] = check.gameObject().ref();
}

// The week's armor in its halo, its caption, and its four pieces on their frames.
void buildWeekSet(Scene& scene, GameObject& panel, popUpLogin& popup) {
    // Places inside are relative to this section. It covers y -350 to -50 of the panel, below the
    // lower day row, which ends at 68 - 89 = -21.
    GameObject& section = still(image(scene, "WeekSet", panel, {0, -200}, {600, 300},
                                      world_pictures::kRewardRow, true))
                              .gameObject();
    still(image(scene, "Glow", section, {-180, 6}, {250, 250}, world_pictures::kCalendarSetGlow));
    popup.armorView =
        still(image(scene, "Armor", section, {-180, 10}, {190, 190}, "")).refAs<engine::Image>();
    popup.loginArmorSet =
        label(scene, "Caption", section, {100, 70}, {360, 100}, "", 32, kPopupInk, true)
            .refAs<engine::Text>();
    // Three parallel arrays: index p picks the popup's field, the badge and the object name of the
    // same piece. Pointers to the refs let one loop fill four separate fields.
    engine::Ref<engine::Image>* views[] = {&popup.shieldView, &popup.ballView, &popup.soul1View,
                                           &popup.soul2View};
    const char* badges[] = {world_pictures::kIconShield, world_pictures::kIconBall,
                            world_pictures::kIconSoul, world_pictures::kIconSoul};
    const char* names[] = {"Shield", "Ball", "Soul1", "Soul2"};
    // Centres fall at x -26, 58, 142 and 226. Frames 76 wide at steps of 84 leave gaps of 8, and
    // the last ends at 264, inside the section's half width of 300.
    for (int p = 0; p < 4; ++p) {
        GameObject& frame = still(image(scene, names[p], section, {-26 + 84.0f * p, -60}, {76, 76},
                                        world_pictures::kBoxYellow))
                                .gameObject();
        *views[p] = still(image(scene, "Item", frame, {0, 0}, {62, 62}, "")).refAs<engine::Image>();
        still(image(scene, "Type", frame, {27, -27}, {28, 28}, badges[p]));
    }
}

// The panel over the calendar that shows what today's claim gave, with the button that doubles
// a gold or gem day by a video. Only the part of today's reward is shown.
void buildSuccess(Scene& scene, GameObject& root, popUpLogin& popup) {
    auto self = popup.refAs<popUpLogin>();
    // A child of the root and not of the calendar's panel, so the dim and the success panel can be
    // switched as one object without touching the calendar.
    GameObject& success = layer(scene, "PopupLoginSuccess", root);
    fill(scene, "Dim", success, {0, 0}, kPopupFull, kPopupDim);
    GameObject& panel =
        image(scene, "Panel", success, {0, 0}, {560, 680}, menu_art::kPanel, true).gameObject();
    still(image(scene, "Ribbon", panel, {0, 306}, {480, 100}, menu_art::kRibbon, true));
    label(scene, "Title", panel, {0, 314}, {420, 56}, LocalizationData::getText("reward_get_title"),
          34, engine::kWhite, true);
    still(image(scene, "Glow", panel, {0, 70}, {380, 380}, world_pictures::kRewardGlow));

    // Makes one reward group on its own layer, so a single switch shows or hides its picture and
    // text together. Pass a null picture when the group builds its own, as Item does with its
    // frame.
    auto part = [&](const char* name, const char* picture) -> GameObject& {
        GameObject& shown = layer(scene, name, panel);
        if (picture) still(image(scene, "Picture", shown, {0, 80}, {220, 220}, picture));
        return shown;
    };
    GameObject& gold = part("Gold", world_pictures::kRewardGold);
    popup.textLoginSucessGetGold =
        label(scene, "Amount", gold, {0, -72}, {460, 60}, "", 40, kGoldText, true)
            .refAs<engine::Text>();
    // This ref reaches the whole group, while the text ref above reaches only the amount inside
    // it.
    popup.loginRewardSucessGold = gold.ref();
    GameObject& gems = part("Gems", world_pictures::kRewardGems);
    popup.textLoginSucessGetGem =
        label(scene, "Amount", gems, {0, -72}, {460, 60}, "", 40, kGemText, true)
            .refAs<engine::Text>();
    popup.loginRewardSucessGem = gems.ref();
    GameObject& item = part("Item", nullptr);
    GameObject& frame =
        still(image(scene, "Frame", item, {0, 80}, {200, 200}, world_pictures::kBoxYellow))
            .gameObject();
    popup.loginRewardSucessItem =
        still(image(scene, "Picture", frame, {0, 0}, {160, 160}, "")).refAs<engine::Image>();
    popup.loginRewardSucessItemType =
        still(image(scene, "Type", frame, {72, -72}, {72, 72}, "")).refAs<engine::Image>();
    label(scene, "Caption", item, {0, -72}, {460, 56}, "A new piece of the set!", 32, kPopupInk,
          true);
    // Despite its name, this field holds the whole item group with frame and caption. The piece
    // and its type badge have the two refs above.
    popup.loginRewardSucessItemGrade = item.ref();
    GameObject& ticket = part("Ticket", world_pictures::kCalendarTicket);
    label(scene, "Caption", ticket, {0, -72}, {460, 56}, "Gem Chest Ticket x1", 36, kPopupInk,
          true);
    popup.loginRewardSucessFreeTicket = ticket.ref();

    button(scene, "OKButton", panel, {-124, -236}, {220, 96}, menu_art::kButtonGreen,
           LocalizationData::getText("ok"), 40)
        .bind(self, &popUpLogin::closePopupLoginRewardSuccess);
    // The button gets no text of its own because its face is made of two children, the video icon
    // on the left and the caption on the right.
    engine::Button& twice = button(scene, "DoubleButton", panel, {124, -236}, {232, 96},
                                   menu_art::kButtonGreen, "", 30);
    twice.bind(self, &popUpLogin::watchAdsDoubleLoginReward);
    still(
        image(scene, "Video", twice.gameObject(), {-70, 2}, {64, 64}, world_pictures::kIconVideo));
    label(scene, "Caption", twice.gameObject(), {28, 2}, {150, 50},
          LocalizationData::getText("double"), 28, engine::kWhite, true);
    popup.buttonLoginRewardAds = twice.gameObject().component<engine::Image>();
    // Hiding the layer hides the dim, the panel and all four groups with it. The groups are not
    // hidden one by one here, so choosing among them is left to the popup.
    success.setActive(false);
    popup.popupLoginSuccess = success.ref();
}

}  // namespace

// Returns the root with the popup component attached and its refs filled in.
GameObject& buildLoginCalendar(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupLoginCalendar");
    auto& popup = root.addComponent<popUpLogin>();
    // The component has to exist before this call, which takes it together with its close method.
    GameObject& panel = panelWithTitle(scene, root, popup, {680, 900}, "Daily Reward",
                                       &popUpLogin::closePopupLoginRewardList);
    for (int day = 1; day <= 7; ++day) buildDay(scene, panel, popup, day);
    buildWeekSet(scene, panel, popup);
    label(scene, "Note", panel, {0, -392}, {600, 40}, "Come back every day for a new reward!", 26,
          kPopupInk);
    buildSuccess(scene, root, popup);
    return root;
}

}  // namespace world_scene_parts
