/*
 * Prepares the inventory grid: one template cell, and the component that receives it together with
 * the picture names for grades and item types. No cells are filled here; the template's ItemGrid
 * gets references to its overlays, and its buttons are bound to that ItemGrid's methods. The order
 * in which the template's children are created matters, because its images and texts are found by
 * position.
 */
#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/menu_widgets.hpp"
#include "status/item_grid.hpp"
#include "status/populate_grid_item.hpp"
#include "status/status_grid_pictures.hpp"
#include "status/status_pictures.hpp"
#include "status/status_scene_parts.hpp"

namespace status_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Taken from PopulateGridItem so that the template and the grid agree on one cell size.
constexpr float kCell = PopulateGridItem::kCellSize;

// The cell template. Its images in depth-first order are the grade background (the cell
// itself, which takes the tap), the icon and the type badge; its first text is the level.
GameObject& cellTemplate(Scene& scene) {
    GameObject& cell = scene.createTemplate("ItemCell");
    cell.addComponent<engine::RectTransform>(Vec2{kCell, kCell});
    cell.setTag(ItemGrid::kTag);
    // This image sits on the cell itself and so comes first in depth-first order. Icon and badge
    // must be created next, before the overlays, or their positions in that order shift.
    cell.addComponent<engine::Image>(status_grid_pictures::backgroundPicture("1"));
    auto& grid = cell.addComponent<ItemGrid>();
    auto gridRef = grid.refAs<ItemGrid>();

    image(scene, "Icon", cell, {0, 4}, {92, 92}, status_pictures::kBlank).setRaycastTarget(false);
    image(scene, "TypeBadge", cell, {-42, 42}, {40, 40}, status_grid_pictures::kTypeBall)
        .setRaycastTarget(false);
    // The level sits top right, clear of the info box that opens over the cell's foot.
    label(scene, "Level", cell, {32, 38}, {60, 34}, "", 28, engine::kWhite, true);

    engine::Image& glow =
        image(scene, "Pressed", cell, {0, 0}, {kCell, kCell}, status_pictures::kBlank);
    glow.setRaycastTarget(false);
    auto& animator = glow.gameObject().addComponent<engine::Animator>();
    // The press glow shows while "isSelected" is true; the idle state has a blank picture and no
    // condition.
    animator.addState("pressed", {status_grid_pictures::kPressed}).whenTrue("isSelected");
    animator.addState("idle", {status_pictures::kBlank});
    grid.animatorItem = animator.refAs<engine::Animator>();

    // The enhancement panel's cover; hidden until that panel opens.
    engine::Image& cover =
        image(scene, "CoverEnhance", cell, {0, 0}, {kCell, kCell}, status_pictures::kBlank);
    cover.setRaycastTarget(false);
    // Hidden by a scale of zero, not by deactivation, so the object stays active and is shown by
    // giving it a scale again. The info box below is hidden the same way.
    cover.gameObject().transform().setLocalScale(0);
    grid.coverEnhance = cover.refAs<engine::Image>();
    // The names mislead: selectedEnhance1 holds the "1" cover of the base item, and
    // selectedEnhanceBase holds the dark veil for a cell that cannot take part.
    grid.selectedEnhance1 = status_grid_pictures::kCoverBase;
    grid.selectedEnhance2 = status_grid_pictures::kCoverCopy2;
    grid.selectedEnhance3 = status_grid_pictures::kCoverCopy3;
    grid.selectedEnhanceBase = status_grid_pictures::kCoverOut;

    // The centre lies 6 above the cell's bottom edge, so with a height of 42 the box hangs 15
    // units below the cell.
    engine::Image& box = image(scene, "InfoBox", cell, {0, -kCell / 2 + 6}, {104, 42},
                               status_grid_pictures::kInfoBox);
    box.gameObject().addComponent<engine::Button>().bind(gridRef, &ItemGrid::selectItemGridInfo);
    box.gameObject().transform().setLocalScale(0);
    grid.infoBox = box.gameObject().ref();
    // Shifted 10 to the right to clear the round "i" drawn at the left of the box's picture. It is
    // created after the level, which has to stay the cell's first text.
    grid.textInfo =
        label(scene, "TextInfo", box.gameObject(), {10, 1}, {70, 34}, "", 22, engine::kWhite, true)
            .refAs<engine::Text>();

    auto& tap = cell.addComponent<engine::Button>();
    tap.bind(gridRef, &ItemGrid::selectItemGrid);
    // Press and release are reported apart from the tap, which goes to selectItemGrid.
    tap.setPressHandlers([gridRef] { gridRef->clickDownItemGrid(); },
                         [gridRef] { gridRef->clickUpItemGrid(); });
    return cell;
}

}  // namespace

// Expects the scroll view's content object. The grade fields run from C to UR and take the
// backgrounds of grades "1" to "5" in that order; the type fields take the same badges the grid
// pictures define.
void buildGrid(Scene& scene, GameObject& content) {
    auto& grid = content.addComponent<PopulateGridItem>();
    grid.cellTemplate = cellTemplate(scene).ref();
    grid.BGGradeC = status_grid_pictures::backgroundPicture("1");
    grid.BGGradeUC = status_grid_pictures::backgroundPicture("2");
    grid.BGGradeR = status_grid_pictures::backgroundPicture("3");
    grid.BGGradeSR = status_grid_pictures::backgroundPicture("4");
    grid.BGGradeUR = status_grid_pictures::backgroundPicture("5");
    grid.typeBall = status_grid_pictures::kTypeBall;
    grid.typeShield = status_grid_pictures::kTypeShield;
    grid.typeSoul = status_grid_pictures::kTypeSoul;
}

}  // namespace status_scene_parts
