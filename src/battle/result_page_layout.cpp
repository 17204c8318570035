#include "battle/result_page_layout.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace {

using engine::GameObject;

// The page box's top edge, and the bottom of the third earnings row, in the page's units.
constexpr float kPageTop = 430;
constexpr float kEarningsBottom = 44;
constexpr float kGap = 26;
constexpr float kBottomPadding = 64;
constexpr float kItemsHeight = 120 * 0.72f;
constexpr float kButtonSpacing = 280;
constexpr float kPageWidth = 640;

engine::RectTransform& rectOf(GameObject& object) {
    return *object.component<engine::RectTransform>();
}

bool anyShown(GameObject& row) {
    for (GameObject* child : row.children()) {
        if (child->activeSelf() && child->transform().localScale().x != 0) return true;
    }
    return false;
}

// The next block down, `height` tall, placed below the cursor.
float below(float& cursor, float height) {
    const float centre = cursor - kGap - height / 2;
    cursor = centre - height / 2;
    return centre;
}

void placeY(GameObject& object, float y) {
    engine::RectTransform& rect = rectOf(object);
    rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

}  // namespace

void layOutResultPage(GameObject& page, GameObject& results) {
    // The blocks are stacked in the page's first units (its box's top edge at kPageTop); the
    // page's own blocks then move by as much as the fitted box's middle lies off that.
    std::vector<std::pair<GameObject*, float>> onPage;
    float cursor = kEarningsBottom;
    if (GameObject* items = results.findChild("ItemsGot")) {
        if (anyShown(*items)) placeY(*items, below(cursor, kItemsHeight));
    }
    if (GameObject* shards = results.findChild("imageBGShard")) {
        if (shards->activeSelf()) placeY(*shards, below(cursor, rectOf(*shards).size().y));
    }
    for (const char* name : {"ButtonDoubleReward", "ButtonRevive"}) {
        GameObject* big = page.findChild(name);
        if (big && big->activeSelf())
            onPage.emplace_back(big, below(cursor, rectOf(*big).size().y));
    }
    std::vector<GameObject*> row;
    for (const char* name : {"ButtonHome", "ButtonNextStage", "ButtonRetry"}) {
        GameObject* button = page.findChild(name);
        if (button && button->activeSelf()) row.push_back(button);
    }
    const float rowY = row.empty() ? 0 : below(cursor, rectOf(*row.front()).size().y);
    // A box of whole units: its picture's slices then meet without a seam.
    const float bottom = std::floor(cursor - kBottomPadding);
    const float middle = (kPageTop + bottom) / 2;

    rectOf(page).setSize({kPageWidth, kPageTop - bottom});
    rectOf(results).setAnchoredPosition({0, -middle});
    for (int i = 0; i < 3; ++i) {
        if (GameObject* headline = page.findChild("Headline" + std::to_string(i + 1))) {
            placeY(*headline, result_page::headlineY(i) - middle);
        }
    }
    for (const auto& [object, y] : onPage) placeY(*object, y - middle);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const float x =
            (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2) * kButtonSpacing;
        rectOf(*row[i]).setAnchoredPosition({x, rowY - middle});
    }
}
