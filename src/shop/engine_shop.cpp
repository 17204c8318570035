/*
 * Runs a chest draw from the roll to the reveal. openChest turns a roll into a grade, processDraw
 * picks and grants an item of that grade and starts the animations, then openChest settles the
 * cost: a free draw stores its next due date, a paid one takes gold, a ticket or gems. The
 * free-draw flags must stay unchanged during this, since both methods read them. The reveal runs
 * on after the call through a timed call and a routine, and setCloseTreasure resets it.
 */
#include "shop/engine_shop.hpp"

#include <array>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "data/item.hpp"
#include "data/item_master_data.hpp"
#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"

namespace {

engine::Runtime& runtime() {
    return engine::Runtime::current();
}

// The frame and light entries are pointers to members because the picture names belong to each
// EngineShop object; the shared table names the field and processDraw reads it from its own
// object.
struct GradeLook {
    const char* label;
    engine::Color color;
    std::string EngineShop::*frame;
    std::string EngineShop::*light;
    const char* logLine;
};

const GradeLook& gradeLook(const std::string& grade) {
    static const std::array<GradeLook, 5> kLooks = {{
        {"(Normal)",
         {22, 185, 63, 255},
         &EngineShop::bgItemGreen,
         &EngineShop::lightGreen,
         "get normal"},
        {"(Rare)",
         {100, 184, 233, 255},
         &EngineShop::bgItemBlue,
         &EngineShop::lightBlue,
         "get rare"},
        {"(Very Rare)",
         {154, 40, 42, 255},
         &EngineShop::bgItemRed,
         &EngineShop::lightRed,
         "get very rare"},
        {"(Super Rare)",
         {233, 194, 100, 255},
         &EngineShop::bgItemYellow,
         &EngineShop::lightYellow,
         "get super rare"},
        {"(Ultra Rare)",
         {165, 147, 165, 255},
         &EngineShop::bgItemPurple,
         &EngineShop::lightPurple,
         "get ultra rare"},
    }};
    // Keeps the index below inside the table: "1" gives 0 and "5" gives 4, while an empty text,
    // "0" or "10" throws.
    if (grade.size() != 1 || grade[0] < '1' || grade[0] > '5') {
        throw std::invalid_argument("no chest grade \"" + grade + "\"");
    }
    return kLooks[static_cast<std::size_t>(grade[0] - '1')];
}

// Gives the due date as the text kept in the preferences, 24 hours ahead for gold and 168 for gem.
std::string dueIn(std::chrono::hours ahead) {
    return engine::toDateText(runtime().clock().now() + ahead);
}

}  // namespace

// The limits are cumulative, so the order of the tests matters. For gold, rolls 1 to 10 give grade
// 4 (10%), 11 to 30 grade 3 (20%), 31 to 80 grade 2 (50%) and the rest grade 1 (20%).
std::string EngineShop::gradeForRoll(const std::string& category, int r) {
    if (category == "gold") {
        if (r <= 10) return "4";
        if (r <= 30) return "3";
        if (r <= 80) return "2";
        return "1";
    }
    // Any category but "gold" lands here: 7% grade 5, 30% grade 4, 30% grade 3 and 33% grade 2.
    if (r <= 7) return "5";
    if (r <= 37) return "4";
    if (r <= 67) return "3";
    return "2";
}

// processDraw schedules starLightSpread by this name, so the two texts must match.
void EngineShop::onCreate() {
    registerCall("starLightSpread", &EngineShop::starLightSpread);
}

void EngineShop::onStart() {
    loadGameInfo = scene().findObjectOfType<LoadGameInfo>();
    // Prices set on the fields before the start are overwritten here by the constants.
    costGemChest = kGemChestPrice;
    costGoldChest = kGoldChestPrice;
    isFreeNormalDraw = false;
    isFreeRareDraw = false;
    showTicketCount(SaveSystem::LoadConsume().item1);
    setVolumeSound();
}

void EngineShop::onUpdate() {
    if (engine::Input::of(manager()).keyDown(engine::Key::E) && cameraShake) {
        startRoutine("ShakeWide", cameraShake->ShakeWide(0.3f, 4, 5));
    }
}

void EngineShop::openChest(const std::string& category) {
    if (category != "gold" && category != "gem") return;
    // Both ends count, giving the 100 equally wide steps that the limits in gradeForRoll rely on.
    int r = runtime().logicRandom().range(1, 100, engine::Upper::Included);
    std::string grade = gradeForRoll(category, r);
    processDraw(grade, category);
    // The best grade each chest can give, 4 for gold and 5 for gem, sets the showRate preference.
    if ((category == "gold" && grade == "4") || (category == "gem" && grade == "5")) {
        runtime().prefs().setInt(PrefKeys::showRate, 1);
    }
    if (category == "gold") {
        if (!isFreeNormalDraw) {
            SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -costGoldChest, 0, 0, 0, false,
                                            false);
            if (loadGameInfo) loadGameInfo->loadGameInfoData();
        } else {
            runtime().prefs().setString(PrefKeys::nextN, dueIn(std::chrono::hours(24)));
        }
        return;
    }
    if (isFreeRareDraw) {
        runtime().prefs().setString(PrefKeys::nextR, dueIn(std::chrono::hours(24 * 7)));
        return;
    }
    int tickets = SaveSystem::LoadConsume().item1;
    // A ticket goes before gems. The label is worked out from the count already read, so 3 tickets
    // become "Free x2".
    if (tickets >= 1) {
        showTicketCount(tickets - 1);
        SaveSystem::ConsumeDataChanges(-1, 0, 0, 0, 0, 0, 0, 0, 0);
    } else {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -costGemChest, 0, 0, false, false);
        if (loadGameInfo) loadGameInfo->loadGameInfoData();
    }
}

void EngineShop::processDraw(const std::string& grade, const std::string& category) {
    // The pool holds copies, so the picked item stays valid whatever the grant does to the saved
    // data.
    std::vector<Item> pool;
    for (const Item& row : SaveSystem::getListItem()) {
        if (row.grade == grade) pool.push_back(row);
    }
    if (pool.empty()) throw std::logic_error("no catalogue item of grade " + grade);
    // The upper end is excluded, so the pick runs from 0 to size - 1; the empty pool has to be
    // ruled out first.
    int pick =
        runtime().logicRandom().range(0, static_cast<int>(pool.size()), engine::Upper::Excluded);
    const Item& item = pool[static_cast<std::size_t>(pick)];
    // The grant saves the item file; should it fail, the handler ends here, before any payment.
    SaveSystem::GetItemTarget(item.id);

    const GradeLook& look = gradeLook(grade);
    textItemName->setText(item.name);
    textItemName->setColor(look.color);
    textItemGrade->setText(look.label);
    textItemGrade->setColor(look.color);
    itemBackground->setPicture(this->*look.frame);
    itemLight->setPicture(this->*look.light);
    itemGetImage->setPicture(ItemMasterData::getItemSprite(item.id, "icon"));
    engine::logger().debug("{}", look.logLine);

    chestOpenSound->play();
    animatorChestOpen->setBool(category == "gem" ? "isOpen" : "isOpenGold", true);
    setRevealAnimators(true);
    startRoutine("hidetreasureOpen", hidetreasureOpen());
    lightBlink->setActive(true);
    invoke("starLightSpread", kLightSpreadSeconds);
    // openChest stores the new due date only after this method, so the flag still describes the
    // draw being reported.
    bool isFree = category == "gold" ? isFreeNormalDraw : isFreeRareDraw;
    runtime().analytics().send("chest", {{"type", category}, {"grade", grade}, {"isFree", isFree}});
}

// Holds back the close button for 3 seconds, by when the light has changed from blinking to
// spreading at 1.5 seconds.
engine::Routine EngineShop::hidetreasureOpen() {
    co_await engine::seconds(kCloseButtonSeconds);
    setPopupShown(*buttonCloseOpen, true);
}

void EngineShop::starLightSpread() {
    lightSpread->setActive(true);
    lightBlink->setActive(false);
}

// Clears both chest parameters, so it need not know which chest was opened.
void EngineShop::setCloseTreasure() {
    animatorChestOpen->setBool("isOpen", false);
    animatorChestOpen->setBool("isOpenGold", false);
    setRevealAnimators(false);
    setPopupShown(*buttonCloseOpen, false);
    lightSpread->setActive(false);
}

void EngineShop::setRevealAnimators(bool open) {
    // Goes through addresses so that the list holds no copies of the references.
    for (auto* animator : {&animatorChestLight, &animatorChestItem, &animatorChestItemName,
                           &animatorChestItemGrade, &animatorChestItemNamgeBG}) {
        (*animator)->setBool("isOpen", open);
    }
}

void EngineShop::setVolumeSound() {
    // Only a stored 1 turns the sounds on; any other value mutes both.
    float volume = runtime().prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    chestOpenSound->setVolume(volume);
    getRewardSound->setVolume(volume);
}

void EngineShop::showTicketCount(int tickets) {
    GemChestTicketText->setText("Free x" + std::to_string(tickets));
}

void EngineShop::showIconAdsFreeGoldChest() {
    iconAdsFreeGoldChest->setActive(true);
}

void EngineShop::hideIconAdsFreeGoldChest() {
    iconAdsFreeGoldChest->setActive(false);
}

void EngineShop::showIconAdsFreeGemChest() {
    iconAdsFreeGemChest->setActive(true);
}

void EngineShop::hideIconAdsFreeGemChest() {
    iconAdsFreeGemChest->setActive(false);
}
