/*
 * Appends the lines in a fixed order, skipping values of 0 or below: hp 5 and spd 2 give "HP+5", a
 * line break, "SPD+2".
 */
#include "data/item_stat_text.hpp"

std::string itemStatText(int hp, int atk, int def, int spd) {
    std::string text;
    if (hp > 0) text = "HP+" + std::to_string(hp) + "\n";
    if (atk > 0) text += "ATK+" + std::to_string(atk) + "\n";
    if (def > 0) text += "DEF+" + std::to_string(def) + "\n";
    if (spd > 0) text += "SPD+" + std::to_string(spd);
    return text;
}

std::string itemStatText(const Item& item) {
    return itemStatText(item.hpup, item.atkup, item.defup, item.spdup);
}
