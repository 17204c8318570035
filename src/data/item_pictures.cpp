/*
 * Walks the catalogue and then the armor sets, defining a painter picture under the keys
 * ItemMasterData builds, so that look-ups and painter agree on names.
 */
#include "data/item_pictures.hpp"

#include <stdexcept>

#include "data/armor_pictures.hpp"
#include "data/armor_set_table.hpp"
#include "data/ball_pictures.hpp"
#include "data/item_catalogue.hpp"
#include "data/item_master_data.hpp"
#include "data/placeholder_picture.hpp"
#include "data/shield_pictures.hpp"
#include "data/soul_pictures.hpp"
#include "engine/render/painter.hpp"

using engine::Painter;

void registerItemPictures() {
    for (const Item& item : itemCatalogue()) {
        const std::string icon = ItemMasterData::itemPictureKey(item.id, "icon");
        const std::string upper = ItemMasterData::itemPictureKey(item.id, "upper");
        if (item.type == "shield") {
            Painter::define(icon, shieldIcon(item));
            Painter::define(upper, shieldUpper(item));
        } else if (item.type == "ball") {
            Painter::define(icon, ballPicture(item));
        } else if (item.type == "soul") {
            Painter::define(icon, soulIcon(item));
            // Soul 8 has "item/8/icon" and "item/8/upper", but soul 17 has "item/17" for both, and
            // a second define would reuse the icon's key.
            if (upper != icon) Painter::define(upper, soulUpper(item));
        } else {
            // A new item type needs its own branch above; until then registration stops here,
            // before any armor is defined.
            throw std::runtime_error("catalogue item " + std::to_string(item.id) +
                                     " has no picture for its type \"" + item.type + "\"");
        }
    }
    for (const ArmorSet& set : armorSetTable()) {
        Painter::define(ItemMasterData::armorPictureKey(set.key), armorPicture(set.key));
    }
    if (!Painter::isDefined(ItemMasterData::kPlaceholder)) {
        Painter::define(ItemMasterData::kPlaceholder, placeholderPicture());
    }
}
