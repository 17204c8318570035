/*
 * Turns item ids and armor set keys into picture keys and remembers the last key handed out. The
 * two look-ups, getItemSprite and getSetArmorSprite, share that memory through itemPictureState,
 * so what a bad item request returns depends on the calls before it. The key builders,
 * itemPictureKey and armorPictureKey, leave the memory alone and serve the look-ups and
 * pictureKeys alike, which keeps the names the same everywhere.
 */
#include "data/item_master_data.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/armor_set_table.hpp"
#include "data/item_catalogue.hpp"
#include "data/item_picture_state.hpp"
#include "engine/platform/log.hpp"

namespace {

constexpr int kFirstTwoPictureSoul = 8;
constexpr int kLastTwoPictureSoul = 16;

// Shields and the souls 8 to 16 have an icon and a separate battle-field picture; every other item
// has one picture for both uses.
const std::array<bool, kItemCatalogueSize>& hasUpperPicture() {
    // Filled once, on the first call, because itemCatalogue builds the whole list anew each time.
    // Indexing by item.id relies on catalogue ids staying within 0 to kItemCatalogueSize - 1.
    static const std::array<bool, kItemCatalogueSize> table = [] {
        std::array<bool, kItemCatalogueSize> two{};
        for (const Item& item : itemCatalogue()) {
            two[item.id] =
                item.type == "shield" || (item.type == "soul" && item.id >= kFirstTwoPictureSoul &&
                                          item.id <= kLastTwoPictureSoul);
        }
        return two;
    }();
    return table;
}

// The placeholder is returned without being stored, so bad look-ups go on warning here until a
// look-up has stored a real key.
std::string lastPicture() {
    const auto& last = itemPictureState().tmpItem;
    if (last) return *last;
    engine::logger().warn("ItemMasterData: no picture was returned yet; showing \"{}\"",
                          ItemMasterData::kPlaceholder);
    return ItemMasterData::kPlaceholder;
}

}  // namespace

std::string ItemMasterData::getItemSprite(int index, const std::string& category) {
    if (index < 0 || index >= kItemCatalogueSize) {
        engine::logger().warn(
            "ItemMasterData.getItemSprite: no catalogue item {}; giving the last picture again",
            index);
        return lastPicture();
    }
    if (category != "icon" && category != "upper") {
        engine::logger().warn(
            "ItemMasterData.getItemSprite: unknown use \"{}\" for item {}; giving the last picture "
            "again",
            category, index);
        return lastPicture();
    }
    // Both arguments have passed the same tests that itemPictureKey throws on, so a bad request
    // ends in a warning above and not in an exception.
    std::string key = itemPictureKey(index, category);
    itemPictureState().tmpItem = key;
    return key;
}

std::string ItemMasterData::getSetArmorSprite(const std::string& setName) {
    auto& state = itemPictureState();
    // The base armor is remembered before the name is checked, so an unknown set replaces the
    // remembered key too, unlike a bad item look-up, which leaves it as it was.
    state.tmpItem = armorPictureKey(baseArmorSet().key);
    const auto& table = armorSetTable();
    const bool known = std::any_of(table.begin(), table.end(),
                                   [&](const ArmorSet& set) { return set.key == setName; });
    if (!known) {
        engine::logger().warn(
            "ItemMasterData.getSetArmorSprite: no armor set \"{}\"; showing the base armor",
            setName);
        return *state.tmpItem;
    }
    state.tmpItem = armorPictureKey(setName);
    return *state.tmpItem;
}

std::vector<std::string> ItemMasterData::pictureKeys() {
    std::vector<std::string> keys;
    for (int id = 0; id < kItemCatalogueSize; ++id) {
        keys.push_back(itemPictureKey(id, "icon"));
        // For a single-picture item both uses give the same key, so adding "upper" as well would
        // list it twice.
        if (hasUpperPicture()[id]) keys.push_back(itemPictureKey(id, "upper"));
    }
    for (const ArmorSet& set : armorSetTable()) keys.push_back(armorPictureKey(set.key));
    return keys;
}

std::string ItemMasterData::itemPictureKey(int index, const std::string& category) {
    if (index < 0 || index >= kItemCatalogueSize) {
        throw std::out_of_range("no catalogue item " + std::to_string(index));
    }
    if (category != "icon" && category != "upper") {
        throw std::invalid_argument("no item picture for the use \"" + category + "\"");
    }
    const std::string stem = "item/" + std::to_string(index);
    // Shield 3 with "upper" gives "item/3/upper", while soul 17, just past the two-picture range,
    // gives "item/17" for either use.
    return hasUpperPicture()[static_cast<std::size_t>(index)] ? stem + "/" + category : stem;
}

std::string ItemMasterData::armorPictureKey(const std::string& setKey) {
    return "armor/" + setKey;
}
