/*
 * Shows one skill at a time on the status screen, sells its next level, and sells the
 * stat-and-skill reset. A tab handler goes through showSkillTree, which stores skillType and hands
 * over to setInfoSkill; that stores skillNumber, fills the texts and ends in checkAvailable. Those
 * two strings are the selection: setInfoSkill, checkAvailable and unlockSkill each build a
 * Selected from them and load the records again. checkAvailable leaves its verdict in
 * isUnlockEnable, which unlockSkill obeys, so it has to run after a change of selection, gold,
 * points or level.
 */
#include <array>
#include <stdexcept>
#include <string>

#include "data/localization_data.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "status/engine_status.hpp"
#include "status/skill_tiers.hpp"

namespace {

using Int = EngineStatus::Int;
using skill_tiers::kTiers;
using skill_tiers::kTrees;
using skill_tiers::Tier;
using skill_tiers::Tree;

using skill_tiers::kResetGems;
constexpr float kSelectedScale = 1.15f;

// Where each tree's icons, tab looks and tab live on the model, in the order of the trees.
struct TreeView {
    // Pointers to members rather than values, so one constant table serves whichever EngineStatus
    // applies it through this->*.
    std::array<std::string EngineStatus::*, 4> icons;
    std::string EngineStatus::*look;
    std::string EngineStatus::*selectedLook;
    EngineStatus::ImageRef EngineStatus::*tab;
    const char* pointCaption;
};

// Indexed with treeIndex, so a row out of step with kTrees would put one tree's icons beside
// another tree's levels.
const std::array<TreeView, 4> kViews{{
    {{&EngineStatus::skillHP1, &EngineStatus::skillHP2, &EngineStatus::skillHP3,
      &EngineStatus::skillHP4},
     &EngineStatus::SkillHP,
     &EngineStatus::SkillHPClicked,
     &EngineStatus::buttonSkillHP,
     "Allocated HP point:"},
    {{&EngineStatus::skillATK1, &EngineStatus::skillATK2, &EngineStatus::skillATK3,
      &EngineStatus::skillATK4},
     &EngineStatus::SkillATK,
     &EngineStatus::SkillATKClicked,
     &EngineStatus::buttonSkillATK,
     "Allocated ATK point:"},
    {{&EngineStatus::skillDEF1, &EngineStatus::skillDEF2, &EngineStatus::skillDEF3,
      &EngineStatus::skillDEF4},
     &EngineStatus::SkillDEF,
     &EngineStatus::SkillDEFClicked,
     &EngineStatus::buttonSkillDEF,
     "Allocated DEF point:"},
    {{&EngineStatus::skillSPD1, &EngineStatus::skillSPD2, &EngineStatus::skillSPD3,
      &EngineStatus::skillSPD4},
     &EngineStatus::SkillSPD,
     &EngineStatus::SkillSPDClicked,
     &EngineStatus::buttonSkillSPD,
     "Allocated SPD point:"},
}};

constexpr std::array kTierButtons{&EngineStatus::buttonSkill1, &EngineStatus::buttonSkill2,
                                  &EngineStatus::buttonSkill3, &EngineStatus::buttonSkill4};

std::string text(const std::string& key) {
    return LocalizationData::getText(key);
}

// Pointer subtraction, valid only for a reference into kTrees itself, such as skill_tiers::tree
// returns; a copied Tree has no index here.
std::size_t treeIndex(const Tree& t) {
    return static_cast<std::size_t>(&t - kTrees.data());
}

// The selected skill: its tree, its tier and the tier's digit.
struct Selected {
    const Tree& tree;
    std::size_t tier;
    std::string digit;

    // Throws std::invalid_argument for an unknown type or digit, so tier stays within 0 to 3 and
    // can index the tables unchecked.
    Selected(const std::string& type, const std::string& number)
        : tree(skill_tiers::tree(type)),
          tier(static_cast<std::size_t>(skill_tiers::tierIndex(number))),
          digit(number) {}

    const Tier& row() const { return kTiers[tier]; }
    // The stored level; a negative one is a damaged file, which no text or price can show.
    Int level(const SkillData& skills) const {
        Int l = skills.*tree.levels[tier];
        if (l < 0) throw std::runtime_error("skill level below 0 in the skill file");
        return l;
    }
    Int relearnLevel() const {
        return engine::Runtime::current().prefs().getInt(tree.relearnKeys[tier]);
    }
    // The price of the step from `level` to the next; throws at the maximum.
    Int priceAfter(Int level) const { return row().prices.at(static_cast<std::size_t>(level)); }
    // Tier 2 of the atk tree gives "2ATK" for the text keys; id() below turns this round to "atk2"
    // for LearnNewSkill.
    std::string keyPart() const { return digit + tree.tag; }
    std::string id() const { return tree.key + digit; }
};

}  // namespace

// Gives the four tabs their plain look and enlarges the first tier button. It has to come before
// the selected tab is painted, or it would wipe that highlight.
void EngineStatus::skillNormalize() {
    for (const TreeView& v : kViews) (this->*v.tab)->setPicture(this->*v.look);
    for (std::size_t i = 0; i < kTierButtons.size(); ++i) {
        float s = i == 0 ? kSelectedScale : 1.0f;
        (this->*kTierButtons[i])->transform().setLocalScale({s, s, 1.0f});
    }
}

void EngineStatus::showSkillTree(const std::string& key) {
    const Tree& tree = skill_tiers::tree(key);
    const TreeView& view = kViews[treeIndex(tree)];
    skillNormalize();
    (this->*view.tab)->setPicture(this->*view.selectedLook);
    for (std::size_t i = 0; i < kTierButtons.size(); ++i) {
        (this->*kTierButtons[i])->setPicture(this->*view.icons[i]);
    }
    // Set before setInfoSkill1, which reads skillType; a stale value would fill the panel from the
    // tree shown before.
    skillType = tree.key;
    skillNumber = "1";
    PlayerData player = SaveSystem::LoadPlayer();
    allocatedPointText->setText(view.pointCaption);
    allocatedPointValue->setText(std::to_string(skill_tiers::allocatedPoints(tree, player)));
    setInfoSkill1();
}

void EngineStatus::showSkillHP() {
    showSkillTree("hp");
}

void EngineStatus::showSkillATK() {
    showSkillTree("atk");
}

void EngineStatus::showSkillDEF() {
    showSkillTree("def");
}

void EngineStatus::showSkillSPD() {
    showSkillTree("spd");
}

// Takes the tier counted from 1, as the digit in the text keys is; the button index and
// Selected::tier count from 0.
void EngineStatus::setInfoSkill(int tier) {
    for (std::size_t i = 0; i < kTierButtons.size(); ++i) {
        float s = static_cast<int>(i) == tier - 1 ? kSelectedScale : 1.0f;
        (this->*kTierButtons[i])->transform().setLocalScale({s, s, 1.0f});
    }
    skillNumber = std::to_string(tier);
    Selected skill(skillType, skillNumber);
    Int level = skill.level(SaveSystem::LoadSkill());
    Int maxLevel = skill.row().maxLevel;
    const std::string part = skill.keyPart();

    std::string name = text("skillName" + part);
    skillReq->setText(text("skillReq" + part));
    skillLearnedImage->setPicture(this->*kViews[treeIndex(skill.tree)].icons[skill.tier]);

    // A stored level above the maximum counts as the maximum, which keeps the keys built below
    // within the tier's levels.
    bool atMax = level >= maxLevel;
    // An unlearned skill is captioned as level 1, the level a first learn would give.
    std::string suffix =
        atMax ? "skillLevelMax" : "skillLevel" + std::to_string(level < 1 ? 1 : level);
    std::string effect = "skillEff" + part;
    // Levels 0 and 1 share the key without a suffix. Tier 3 of hp gives "skillEff3HP" at level 1
    // and "skillEff3HPLV2" at level 2.
    if (level >= 2) effect += "LV" + std::to_string(atMax ? maxLevel : level);
    std::string upgrade;
    // The next level's effect, with an underscore in its key: level 2 of the same skill asks for
    // "skillEff3HP_LV3". It stays empty for an unlearned skill and at the maximum.
    if (level >= 1 && !atMax) upgrade = text("skillEff" + part + "_LV" + std::to_string(level + 1));
    // For tier 2 the key is "skillCost2" at level 0 and "skillCost2UP2" at level 1; "skillCostNO"
    // remains at the maximum.
    std::string cost = "skillCostNO";
    if (level == 0)
        cost = "skillCost" + skill.digit;
    else if (!atMax)
        cost = "skillCost" + skill.digit + "UP" + std::to_string(level + 1);
    // With level 1 and a relearn level of 3, the steps to 2 and 3 show this text and the step to 4
    // shows its price again.
    if (!atMax && skill.relearnLevel() >= level + 1) cost = "costPurcased";

    skillName->setText(name + " " + text(suffix));
    skillEffect->setText(text(effect));
    skillEffectUpgrade->setText(upgrade);
    skillCost->setText(text(cost));
    skillLearnedText->setText(skillName->text());
    checkAvailable();
}

void EngineStatus::setInfoSkill1() {
    setInfoSkill(1);
}

void EngineStatus::setInfoSkill2() {
    setInfoSkill(2);
}

void EngineStatus::setInfoSkill3() {
    setInfoSkill(3);
}

void EngineStatus::setInfoSkill4() {
    setInfoSkill(4);
}

// Starts from an enabled button and withdraws it if a condition fails, so nothing carries over
// from the skill shown before.
void EngineStatus::checkAvailable() {
    Selected skill(skillType, skillNumber);
    SkillData skills = SaveSystem::LoadSkill();
    PlayerData player = SaveSystem::LoadPlayer();
    Int level = skill.level(skills);
    const Tier& row = skill.row();

    buttonUnlock->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    buttonUnlock->setPicture(ButtonEnabled);
    isUnlockEnable = true;
    textButtonUnlock->setText(text("unlock"));
    Int points = skill_tiers::allocatedPoints(skill.tree, player);
    if (level >= row.maxLevel) {
        // Scale 0 hides the button. This branch also keeps priceAfter from being called with level
        // 5 in a five-level tier, where the lookup would throw.
        buttonUnlock->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    } else {
        // The price sits at the index of the current level: tier 2 at level 0 needs prices[0],
        // 10000 gold, and 15 points.
        bool allowed = player.gold >= skill.priceAfter(level) && points >= row.points;
        // Only a first learn looks at the tier before. tierBefore counts from 1, so tier 3 with
        // its 2 reads levels[1].
        if (level == 0 && row.tierBefore > 0) {
            allowed = allowed &&
                      skills.*skill.tree.levels[static_cast<std::size_t>(row.tierBefore - 1)] >= 1;
        }
        if (!allowed) {
            buttonUnlock->setPicture(ButtonDisabled);
            isUnlockEnable = false;
        }
    }
    allocatedPointValue->setText(std::to_string(points));
    if (level >= 1) textButtonUnlock->setText(text("upgrade"));
}

void EngineStatus::unlockSkill() {
    if (!isUnlockEnable) {
        engine::logger().debug("Not eligible to unlock.");
        return;
    }
    Selected skill(skillType, skillNumber);
    // Both records are read before the first write, so one that cannot be read stops the learn
    // before the level is raised with no gold taken.
    Int level = skill.level(SaveSystem::LoadSkill());
    SaveSystem::LoadPlayer();
    // Looked up before LearnNewSkill, so a level beyond the price table throws while nothing has
    // been written.
    Int price = skill.priceAfter(level);
    SaveSystem::LearnNewSkill(skill.id());
    // level is still the one before the raise. At level 1, a relearn level of 0 or 1 pays the
    // price, while 2 or more takes no gold, matching the "costPurcased" test in setInfoSkill.
    if (skill.relearnLevel() <= level) {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -price, 0, 0, 0, false, false);
    }
    skillLearnedText->setText(skillName->text());
    skillLearnedTitle->setText(text(level > 0 ? "youLearnLevelUp" : "youLearn"));
    enhanceSuccessAudio->play();
    checkAvailable();
    loadGameInfo->loadGameInfoData();
    setPopupShown(*popupUpSkillSuccess, true);
    // Repaints the panel from the saved level and also rewrites skillLearnedText, which until now
    // held the caption from before the learn.
    setInfoSkill(static_cast<int>(skill.tier) + 1);
    engine::Runtime::current().analytics().send(
        "skill", {{"skillType", std::string(skill.tree.key)}, {"skillNumber", skill.digit}});
}

void EngineStatus::closePopupSuccessLearnSkill() {
    setPopupShown(*popupUpSkillSuccess, false);
    newSetStatusInfo();
}

void EngineStatus::checkResetStatAvailable() {
    PlayerData player = SaveSystem::LoadPlayer();
    // Exactly 1000 gems is enough; 999 disables the button.
    buttonResetProcced->setPicture(player.gem < kResetGems ? ButtonDisabled : ButtonEnabledGreen);
}

void EngineStatus::resetStatAndSkillProceed() {
    // Both records are read before the gems are taken, so one that cannot be read stops the
    // reset before anything is paid.
    SaveSystem::LoadPlayer();
    SaveSystem::LoadSkill();
    // The gem change is the ninth argument, right after the gold change that unlockSkill uses. The
    // displays are refreshed only after both this and the reset below.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -kResetGems, 0, 0, false, false);
    SaveSystem::PlayerStatusSkillReset();
    loadGameInfo->loadGameInfoData();
    enhanceSuccessAudio->play();
    newSetStatusInfo();
}
