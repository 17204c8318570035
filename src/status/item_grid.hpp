#pragma once
#include <cstdint>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class EngineStatus;
class TouchControllerMenuStatus;

// One cell of the inventory grid: it selects its item for the item information, shows its small
// info box that opens that popup, plays a pressed look while held, and carries the cover that
// marks it while the enhancement panel picks materials.
class ItemGrid : public engine::Cloneable<ItemGrid, engine::Behaviour> {
  public:
    // The tag of every cell, by which the grid and the model find them.
    static constexpr const char* kTag = "gridItem";

    // The item's inventory position and catalogue id when the grid was built.
    std::int32_t id = 0;
    std::int32_t itemId = 0;
    // The pressed look, bool parameter "isSelected".
    engine::Ref<engine::Animator> animatorItem;
    // Shown and hidden by scale.
    engine::ObjectRef infoBox;
    engine::Ref<engine::Image> coverEnhance;
    // The cover's pictures: the enhancement base, the first and second chosen material, and a
    // cell that cannot take part.
    std::string selectedEnhance1;
    std::string selectedEnhance2;
    std::string selectedEnhance3;
    std::string selectedEnhanceBase;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<EngineStatus> engineStatus;
    engine::Ref<TouchControllerMenuStatus> tms;

    // Engine hooks: the info label when the cell is made, the screen's two parts when it starts.
    void onCreate() override;
    void onStart() override;

    // A tap on the cell: prepares the item information for this item and shows this cell's info
    // box alone (none while the enhancement panel is open).
    void selectItemGrid();
    void unSelectItemGrid();
    // The info box: shows the prepared item information; the back key then closes it.
    void selectItemGridInfo();
    void selectItemGridInfoClosed();
    // Finger down and up on the cell.
    void clickDownItemGrid();
    void clickUpItemGrid();

    // The enhancement panel's covers: at its opening, for a base of the catalogue id `selItemId`
    // (the base's own cell marked, its other copies free, every other cell dimmed); a chosen
    // first or second material; all gone at its closing.
    void disabledItemEnhance(std::int32_t selItemId);
    void setCoverItemEnhance2();
    void setCoverItemEnhance3();
    void clearItemEnhance();

  private:
    void showCover(const std::string& picture);
};
