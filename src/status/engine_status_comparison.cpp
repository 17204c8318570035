#include <array>
#include <cstddef>
#include <vector>

#include "data/save_system.hpp"
#include "status/engine_status.hpp"
#include "status/inventory_position.hpp"
#include "status/item_comparison.hpp"

namespace {

using Int = EngineStatus::Int;
using TextField = EngineStatus::TextRef EngineStatus::*;

constexpr std::array<TextField, 4> kTotalTexts{
    &EngineStatus::newTextHPPlus, &EngineStatus::newTextATKPlus, &EngineStatus::newTextDEFPlus,
    &EngineStatus::newTextSPDPlus};
constexpr std::array<TextField, 4> kSoul1Texts{
    &EngineStatus::newSoul1PlusStat1, &EngineStatus::newSoul1PlusStat2,
    &EngineStatus::newSoul1PlusStat3, &EngineStatus::newSoul1PlusStat4};
constexpr std::array<TextField, 4> kSoul2Texts{
    &EngineStatus::newSoul2PlusStat1, &EngineStatus::newSoul2PlusStat2,
    &EngineStatus::newSoul2PlusStat3, &EngineStatus::newSoul2PlusStat4};

// A change of 0 leaves its text empty and its colour as it was.
void writeTotals(EngineStatus& status, const StatBonus& change) {
    const int values[] = {change.hp, change.atk, change.def, change.spd};
    for (std::size_t i = 0; i < kTotalTexts.size(); ++i) {
        engine::Text& text = *(status.*kTotalTexts[i]);
        text.setText("");
        if (auto written = item_comparison::totalChangeText(values[i])) {
            text.setText(written->text);
            text.setColor(written->colour);
        }
    }
}

void writeSoulLines(EngineStatus& status, const std::array<TextField, 4>& texts,
                    const StatBonus& change) {
    std::vector<item_comparison::ChangeText> lines = item_comparison::soulChangeLines(change);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Text& text = *(status.*texts[i]);
        text.setText("");
        if (i < lines.size()) {
            text.setText(lines[i].text);
            text.setColor(lines[i].colour);
        }
    }
}

// Puts a worn position back when a trial ends, also when a set check throws on the way.
class TrialPosition {
  public:
    TrialPosition(Int& position, Int trial) : position_(position), worn_(position) {
        position_ = trial;
    }
    ~TrialPosition() { position_ = worn_; }
    TrialPosition(const TrialPosition&) = delete;
    TrialPosition& operator=(const TrialPosition&) = delete;

  private:
    Int& position_;
    Int worn_;
};

}  // namespace

// Every redraw of the panel empties the soul lines too: after an equip they would tell of a
// change already made.
void EngineStatus::emptyChangeTexts() {
    for (const auto* texts : {&kTotalTexts, &kSoul1Texts, &kSoul2Texts}) {
        for (TextField field : *texts) (this->*field)->setText("");
    }
}

StatBonus EngineStatus::setBonus() const {
    return {addedSetHP, addedSetATK, addedSetDEF, addedSetSPD};
}

// The set checks run on the saved inventory each time; the last one runs with the worn
// positions, so the screen ends showing the worn set and its bonus.
StatBonus EngineStatus::changeInSlot(Int id, const ItemOwn& shown, Int EngineStatus::*slot) {
    ItemData inventory = SaveSystem::LoadItemOwn();
    const ItemOwn& worn = inventoryEntry(inventory.itemOwn, this->*slot);
    checkAndViewArmorSet(false);
    const StatBonus wornSet = setBonus();
    StatBonus tradedSet;
    {
        TrialPosition trial(this->*slot, id);
        checkAndViewArmorSet(false);
        tradedSet = setBonus();
    }
    checkAndViewArmorSet(false);
    return item_comparison::itemChange(shown, worn, wornSet, tradedSet);
}

void EngineStatus::compareWithWorn(const ItemOwn& shown, Int id) {
    if (shown.type == "shield") {
        writeTotals(*this, changeInSlot(id, shown, &EngineStatus::idEquipShield));
    } else if (shown.type == "ball") {
        writeTotals(*this, changeInSlot(id, shown, &EngineStatus::idEquipBall));
    } else if (shown.type == "soul" && (idEquipSoul1 < 0 || idEquipSoul2 < 0)) {
        // A soul for an empty slot shows its bare catalogue values, with no set change.
        checkAndViewArmorSet(false);
        writeTotals(*this, item_comparison::catalogueStats(shown));
    } else if (shown.type == "soul") {
        writeSoulLines(*this, kSoul1Texts, changeInSlot(id, shown, &EngineStatus::idEquipSoul1));
        writeSoulLines(*this, kSoul2Texts, changeInSlot(id, shown, &EngineStatus::idEquipSoul2));
    }
}
