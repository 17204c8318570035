#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

// The inventory grid: one cell per unworn item, rebuilt whole from the item file, in its sorted
// order, when the screen starts and after every change of the inventory.
class PopulateGridItem : public engine::Cloneable<PopulateGridItem, engine::Behaviour> {
  public:
    // Cells are laid out in rows of this many.
    static constexpr int kColumns = 5;
    static constexpr float kCellSize = 124;
    static constexpr float kCellPitch = 134;

    // The cell template (tagged "gridItem", carrying an ItemGrid).
    engine::ObjectRef cellTemplate;
    // Cell backgrounds of the grades "1" to "5".
    std::string BGGradeC;
    std::string BGGradeUC;
    std::string BGGradeR;
    std::string BGGradeSR;
    std::string BGGradeUR;
    // Type badges of "ball", "shield" and "soul".
    std::string typeBall;
    std::string typeShield;
    std::string typeSoul;

    void onStart() override;

    // Destroys the cells, sorts and renumbers the item file, and makes a cell for each unworn
    // item in list order.
    void Populate();

  private:
    const std::string* background(const std::string& grade) const;
    const std::string* typeBadge(const std::string& type) const;
};
