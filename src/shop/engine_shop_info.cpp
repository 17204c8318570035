/*
 * Copies the described armour sets into the shop's text panels, matching each set to its panel by
 * suffix. The work happens once at the start, and a missing panel stops it with an exception,
 * leaving the sets before it filled.
 */
#include "shop/engine_shop_info.hpp"

#include <stdexcept>

#include "data/save_system.hpp"
#include "shop/set_descriptions.hpp"

void EngineShopInfo::onStart() {
    setItemArmorInfo();
}

void EngineShopInfo::setItemArmorInfo() {
    for (const SetDescription& set : describeArmorSets()) {
        auto found = panels.find(set.suffix);
        if (found == panels.end()) {
            throw std::logic_error("no set panel \"" + set.suffix + "\" in the shop");
        }
        SetInfoPanel& panel = found->second;
        panel.textTitle->setText(set.title);
        panel.textSetBonus->setText(set.bonus);
        // The order here must follow that of set.pieces: shield, ball, first soul, second soul.
        const std::array<std::pair<engine::Ref<engine::Text>*, engine::Ref<engine::Text>*>, 4>
            pieces{{{&panel.textItemNameShield, &panel.textItemEffectShield},
                    {&panel.textItemNameBall, &panel.textItemEffectBall},
                    {&panel.textItemNameSoul1, &panel.textItemEffectSoul1},
                    {&panel.textItemNameSoul2, &panel.textItemEffectSoul2}}};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            (*pieces[i].first)->setText(set.pieces[i].name);
            (*pieces[i].second)->setText(set.pieces[i].text);
        }
    }
}

// The id is used as a list position; a negative one turns into a huge index, which at() rejects.
std::string EngineShopInfo::getItemEffect(int id) {
    return itemEffectLine(SaveSystem::getListItem().at(static_cast<std::size_t>(id)));
}
