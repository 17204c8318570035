#pragma once
#include <map>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

// The ten texts of one set panel in the shop's set lists.
struct SetInfoPanel {
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textSetBonus;
    engine::Ref<engine::Text> textItemNameShield, textItemEffectShield;
    engine::Ref<engine::Text> textItemNameBall, textItemEffectBall;
    engine::Ref<engine::Text> textItemNameSoul1, textItemEffectSoul1;
    engine::Ref<engine::Text> textItemNameSoul2, textItemEffectSoul2;
};

// Fills the shop's set panels once, when the scene starts, from the catalogue and the text table.
class EngineShopInfo : public engine::Cloneable<EngineShopInfo, engine::Behaviour> {
  public:
    // Grade box pictures, set by the scene data for its panels.
    std::string boxGreen, boxBlue, boxRed, boxYellow, boxPurple;
    // The panels by set suffix ("Bun", "Blaze", ... "Mole").
    std::map<std::string, SetInfoPanel> panels;

    void onStart() override;

    // Fills every panel's texts; a described set without a panel is a fault of the scene data.
    void setItemArmorInfo();
    // The stat line of catalogue item id.
    static std::string getItemEffect(int id);
};
