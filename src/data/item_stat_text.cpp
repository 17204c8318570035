#include "data/item_stat_text.hpp"

std::string itemStatText(const Item& item) {
    std::string text;
    if (item.hpup > 0) text = "HP+" + std::to_string(item.hpup) + "\n";
    if (item.atkup > 0) text += "ATK+" + std::to_string(item.atkup) + "\n";
    if (item.defup > 0) text += "DEF+" + std::to_string(item.defup) + "\n";
    if (item.spdup > 0) text += "SPD+" + std::to_string(item.spdup);
    return text;
}
