#include "shop/chest_free_draw.hpp"

#include <spdlog/fmt/fmt.h>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/runtime.hpp"
#include "shop/engine_shop.hpp"

namespace {

using std::chrono::duration_cast;

engine::Runtime& runtime() {
    return engine::Runtime::current();
}

// The due date under `key`; an absent, empty or unreadable text is replaced by now, so that
// chest is due at once.
engine::DateTime seedDueDate(const char* key, const engine::DateTime& now) {
    std::string text = runtime().prefs().getString(key);
    if (!text.empty()) {
        // A text that does not read is logged by the parse itself.
        if (auto parsed = engine::parseDateText(text)) return *parsed;
    }
    runtime().prefs().setString(key, engine::toDateText(now));
    return now;
}

// Parts of a span, truncated toward zero as a countdown shows them.
struct Parts {
    long long days, totalHours, hours, minutes, seconds;
};

Parts parts(std::chrono::milliseconds left) {
    long long totalSeconds = duration_cast<std::chrono::seconds>(left).count();
    return {totalSeconds / 86400, totalSeconds / 3600, (totalSeconds / 3600) % 24,
            (totalSeconds / 60) % 60, totalSeconds % 60};
}

}  // namespace

std::string ChestFreeDraw::goldCountdown(std::chrono::milliseconds left) {
    Parts p = parts(left);
    return fmt::format("{:02}:{:02}:{:02}", p.totalHours, p.minutes, p.seconds);
}

std::string ChestFreeDraw::gemCountdown(std::chrono::milliseconds left) {
    Parts p = parts(left);
    return fmt::format("{} Days, {:02}:{:02}:{:02}", p.days, p.hours, p.minutes, p.seconds);
}

void ChestFreeDraw::onStart() {
    engineShop = scene().findObjectOfType<EngineShop>();
    engine::DateTime now = runtime().clock().now();
    nextN = seedDueDate(PrefKeys::nextN, now);
    nextR = seedDueDate(PrefKeys::nextR, now);
}

void ChestFreeDraw::onUpdate() {
    engine::DateTime now = runtime().clock().now();
    // Each chest reads its own text: one that stops parsing freezes only that chest this frame.
    if (auto gold = engine::parseDateText(runtime().prefs().getString(PrefKeys::nextN))) {
        nextN = *gold;
        updateGold(now);
    }
    if (auto gem = engine::parseDateText(runtime().prefs().getString(PrefKeys::nextR))) {
        nextR = *gem;
        updateGem(now);
    }
}

void ChestFreeDraw::updateGold(const engine::DateTime& now) {
    EngineShop& shop = *engineShop;
    if (nextN > now) {
        textGoldDrawTimer->setText("Free: " + goldCountdown(nextN - now));
        shop.isFreeNormalDraw = false;
        shop.textOpenGoldChestPrice->setText("10.000");
        shop.iconAdsFreeGoldChest->setActive(false);
    } else {
        textGoldDrawTimer->setText("1x Free!");
        shop.isFreeNormalDraw = true;
        shop.textOpenGoldChestPrice->setText("FREE");
        shop.iconAdsFreeGoldChest->setActive(true);
    }
}

void ChestFreeDraw::updateGem(const engine::DateTime& now) {
    EngineShop& shop = *engineShop;
    if (nextR > now) {
        textGemDrawTimer->setText("Free: " + gemCountdown(nextR - now));
        shop.isFreeRareDraw = false;
        shop.textOpenGemChestPrice->setText("200");
        shop.iconAdsFreeGemChest->setActive(false);
        // A ticket pays the next draw, which is still not a free one: no video is offered.
        if (SaveSystem::LoadConsume().item1 >= 1) shop.textOpenGemChestPrice->setText("FREE");
    } else {
        textGemDrawTimer->setText("1x Free!");
        shop.isFreeRareDraw = true;
        shop.textOpenGemChestPrice->setText("FREE");
        shop.iconAdsFreeGemChest->setActive(true);
    }
}
