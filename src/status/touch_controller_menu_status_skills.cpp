/*
 * Switches between the four skill trees, passes tier and learn presses to the engine status and
 * runs the stat-and-skill reset. The reset goes from its offer through the gem check to a reopened
 * build popup with a success notice on top.
 */
#include "data/save_system.hpp"
#include "status/skill_tiers.hpp"
#include "status/touch_controller_menu_status.hpp"

using skill_tiers::kResetGems;

void TouchControllerMenuStatus::openTree(const char* key, void (EngineStatus::*showTree)()) {
    soundClick->play();
    // Compares the text, not the pointer; pressing the current tab only clicks.
    if (currentSkillType == key) return;
    currentSkillType = key;
    ((*engineStatus).*showTree)();
}

void TouchControllerMenuStatus::showSkillHP() {
    openTree("hp", &EngineStatus::showSkillHP);
}

void TouchControllerMenuStatus::showSkillATK() {
    openTree("atk", &EngineStatus::showSkillATK);
}

void TouchControllerMenuStatus::showSkillDEF() {
    openTree("def", &EngineStatus::showSkillDEF);
}

void TouchControllerMenuStatus::showSkillSPD() {
    openTree("spd", &EngineStatus::showSkillSPD);
}

void TouchControllerMenuStatus::setInfoSkill1() {
    engineStatus->setInfoSkill1();
}

void TouchControllerMenuStatus::setInfoSkill2() {
    engineStatus->setInfoSkill2();
}

void TouchControllerMenuStatus::setInfoSkill3() {
    engineStatus->setInfoSkill3();
}

void TouchControllerMenuStatus::setInfoSkill4() {
    engineStatus->setInfoSkill4();
}

void TouchControllerMenuStatus::unlockSkill() {
    soundClick->play();
    engineStatus->unlockSkill();
}

void TouchControllerMenuStatus::openPopUpSetResetStatPoint() {
    soundClick->play();
    show(popupUpResetStatPoint);
    engineStatus->checkResetStatAvailable();
}

void TouchControllerMenuStatus::closePopUpSetResetStatPoint() {
    soundClick->play();
    hide(popupUpResetStatPoint);
}

// Refused silently below the price: the button already shows its disabled look.
void TouchControllerMenuStatus::resetStatProceed() {
    if (SaveSystem::LoadPlayer().gem < kResetGems) return;
    hide(popupUpSetView);
    // The reset comes before `openPopupLevelUp`, so the build popup is set up from the state after
    // it. That call also plays the click, which is why none is played here.
    engineStatus->resetStatAndSkillProceed();
    openPopupLevelUp();
    show(popupUpResetStatSuccess);
}

void TouchControllerMenuStatus::closePopUpSetResetSuccess() {
    soundClick->play();
    hide(popupUpResetStatSuccess);
    // The offer stayed open beneath the notice, so both close here and the build popup remains.
    hide(popupUpResetStatPoint);
}
