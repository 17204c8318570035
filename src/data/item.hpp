#pragma once
#include <string>

// One row of the item catalogue. The fields and their order are also copied into owned items,
// so the names stay as the save records use them.
struct Item {
    int id = 0;        // catalogue id, equal to the row's position in the catalogue
    std::string type;  // "shield", "ball" or "soul"
    std::string name;
    std::string desc;
    std::string grade;  // "1" to "5"
    int hpup = 0;
    int atkup = 0;
    int defup = 0;
    int spdup = 0;
    int price = 0;         // stored only; nothing charges or pays it
    std::string costType;  // "gold" or "gem"
    std::string effect;    // set-bonus text, one line per stat; "-" or "" for items of no set

    bool operator==(const Item&) const = default;
};
