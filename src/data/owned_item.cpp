/*
 * Fills an ItemOwn by position, so the values must stay in the order it expects.
 */
#include "data/owned_item.hpp"

ItemOwn ownedCopyOf(const Item& row, std::int32_t id, bool isEquip) {
    return {id,        row.id,       row.type,   row.name,  row.desc,
            row.grade, row.hpup,     row.atkup,  row.defup, row.spdup,
            row.price, row.costType, row.effect, isEquip,   0};
}
