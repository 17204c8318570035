/*
 * Turns the table of described sets into ready text for the set pages. Each row is matched to its
 * armor set by key, the set's piece ids lead to the items of the catalogue, and the localised
 * lines are added. describeArmorSets() drives this and returns the sets in table order, which
 * becomes the order of the pages.
 */
#include "shop/set_descriptions.hpp"

#include <stdexcept>

#include "data/armor_set_table.hpp"
#include "data/localization_data.hpp"
#include "data/save_system.hpp"

// The table is built on the first call and shared by later ones. Within a row the four text keys
// belong to the shield, the ball and the two souls, in that order. The second column must equal a
// key of the armor set table; it is not just the first in lower case, as "Leviathan" with "levi"
// and "Scorpion" with "scorpio" show.
const std::array<SetDescriptionRow, kDescribedSetCount>& setDescriptionTable() {
    // The grade "5" sets come only from the gem chest; the others' shields and balls from either
    // chest, and their souls from the monsters they are named after.
    // clang-format off
    static const std::array<SetDescriptionRow, kDescribedSetCount> table{{
        {"Bun", "bun", {"infoLoc1", "infoLoc1", "infoLoc1", "infoLoc1"}},
        {"Blaze", "blaze", {"infoLoc1", "infoLoc1", "infoLoc10", "infoLoc10"}},
        {"Bolt", "bolt", {"infoLoc1", "infoLoc1", "infoLoc11", "infoLoc11"}},
        {"Gaia", "gaia", {"infoLoc1", "infoLoc1", "infoLoc12", "infoLoc12"}},
        {"Leviathan", "levi", {"infoLoc1", "infoLoc1", "infoLoc13", "infoLoc13"}},
        {"Golem", "golem", {"infoLoc2", "infoLoc2", "infoLoc3", "infoLoc3"}},
        {"Rafflesia", "rafflesia", {"infoLoc2", "infoLoc2", "infoLoc4", "infoLoc4"}},
        {"Nessie", "nessie", {"infoLoc2", "infoLoc2", "infoLoc5", "infoLoc5"}},
        {"Basilisk", "basilisk", {"infoLoc2", "infoLoc2", "infoLoc6", "infoLoc6"}},
        {"Yeti", "yeti", {"infoLoc2", "infoLoc2", "infoLoc7", "infoLoc7"}},
        {"Terror", "terror", {"infoLoc2", "infoLoc2", "infoLoc8", "infoLoc8"}},
        {"Cyclop", "cyclop", {"infoLoc2", "infoLoc2", "infoLoc9", "infoLoc9"}},
        {"Bat", "bat", {"infoLoc2", "infoLoc2", "infoLoc16", "infoLoc17"}},
        {"Snake", "snake", {"infoLoc2", "infoLoc2", "infoLoc21", "infoLoc22"}},
        {"Crab", "crab", {"infoLoc2", "infoLoc2", "infoLoc26", "infoLoc27"}},
        {"Scorpion", "scorpio", {"infoLoc2", "infoLoc2", "infoLoc31", "infoLoc32"}},
        {"Polar", "polar", {"infoLoc2", "infoLoc2", "infoLoc34", "infoLoc35"}},
        {"Skull", "skull", {"infoLoc2", "infoLoc2", "infoLoc41", "infoLoc42"}},
        {"Mandrake", "mandrake", {"infoLoc2", "infoLoc2", "infoLoc46", "infoLoc47"}},
        {"Slime", "slime", {"infoLoc2", "infoLoc2", "infoLoc14", "infoLoc15"}},
        {"Mushroom", "mushroom", {"infoLoc2", "infoLoc2", "infoLoc19", "infoLoc20"}},
        {"Fish", "fish", {"infoLoc2", "infoLoc2", "infoLoc24", "infoLoc25"}},
        {"Worm", "worm", {"infoLoc2", "infoLoc2", "infoLoc29", "infoLoc30"}},
        {"Seal", "seal", {"infoLoc2", "infoLoc2", "infoLoc36", "infoLoc37"}},
        {"Ghost", "ghost", {"infoLoc2", "infoLoc2", "infoLoc39", "infoLoc40"}},
        {"Mole", "mole", {"infoLoc2", "infoLoc2", "infoLoc44", "infoLoc45"}},
    }};
    // clang-format on
    return table;
}

// Joins the bonuses above zero in a fixed order. An item with hpup 50, defup 10 and the other two
// at 0 gives "HP+50, DEF+10"; one without bonuses gives an empty string.
std::string itemEffectLine(const Item& item) {
    std::string line;
    auto add = [&line](const char* name, int value) {
        if (value <= 0) return;
        // The comma depends on what is already in the line and not on the position, so skipped
        // values leave no stray separators.
        if (!line.empty()) line += ", ";
        line += name + std::to_string(value);
    };
    add("HP+", item.hpup);
    add("ATK+", item.atkup);
    add("DEF+", item.defup);
    add("SPD+", item.spdup);
    return line;
}

const ArmorSet& describedArmorSet(const SetDescriptionRow& row) {
    for (const ArmorSet& set : armorSetTable()) {
        // An entry with the right key but no pieces is passed over, which is why the caller may
        // read `pieces` without testing it. If nothing fits, the exception stops the build instead
        // of letting a page go missing.
        if (set.key == row.setKey && set.pieces) return set;
    }
    throw std::logic_error(std::string("no armor set \"") + row.setKey + "\" with pieces");
}

namespace {

// The set effect's lines joined into one line.
std::string oneLine(const std::string& effect) {
    std::string line;
    for (char c : effect) {
        if (c == '\n') {
            line += ", ";
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

std::vector<SetDescription> describeArmorSets() {
    // Fetched once and kept for the whole loop, because the item references taken below point into
    // this vector.
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    std::vector<SetDescription> sets;
    sets.reserve(kDescribedSetCount);
    for (const SetDescriptionRow& row : setDescriptionTable()) {
        const ArmorSet& set = describedArmorSet(row);
        const ArmorSetPieces& p = *set.pieces;
        // This order has to match the text keys in the table row and the row names on the set
        // page, since all three are joined by index alone.
        const std::array<int, 4> ids{p.shield, p.ball, p.souls[0], p.souls[1]};
        SetDescription d;
        d.suffix = row.suffix;
        d.setKey = set.key;
        d.title = set.title;
        // The set's bonus text is taken from the shield's effect; the other pieces are not
        // consulted for it. Its line breaks become commas, so "A\nB" is shown as "A, B" under the
        // heading.
        d.bonus = LocalizationData::getText("setBonuss") + "\n" +
                  oneLine(catalogue.at(static_cast<std::size_t>(p.shield)).effect);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The piece id serves as the index into the catalogue. An id outside it makes at()
            // throw std::out_of_range instead of reading past the end.
            const Item& item = catalogue.at(static_cast<std::size_t>(ids[i]));
            // Two lines in one text: the item's bonuses first, then where the piece can be found.
            d.pieces[i] = {item.id, item.name,
                           itemEffectLine(item) + "\n" + LocalizationData::getText(row.where[i])};
        }
        sets.push_back(std::move(d));
    }
    return sets;
}
