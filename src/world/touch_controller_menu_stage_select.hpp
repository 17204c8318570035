/*
 * Gives the buttons of the later stages handlers without parameters, each of which supplies a
 * fixed pair: the stage within its location, 1 to 20, then the location, 5 to 7. The private
 * select passes the pair on through the controller reference found in onStart. The unlock check,
 * the confirmation popup and the energy cost are the controller's work, so nothing is decided
 * here.
 */
#pragma once
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "world/touch_controller_menu_stage.hpp"

// The press handlers of the world map's last three locations (global stages 81 to 140), which pass
// their stage and location to the controller's selectCircle.
class TouchControllerMenuStageSelect
    : public engine::Cloneable<TouchControllerMenuStageSelect, engine::Behaviour> {
  public:
    // Filled by onStart. select dereferences it without a null check, so no handler may run before
    // that.
    engine::Ref<TouchControllerMenuStage> touchControllerMenuStage;

    void onStart() override;

    // The number in the name is the global stage, which selectCircle works out again as selStage +
    // 20 * selLoc - 20: here 1 + 100 - 20 = 81. A pair that disagrees with its name would open
    // another stage.
    void stage081() { select(1, 5); }
    void stage082() { select(2, 5); }
    void stage083() { select(3, 5); }
    void stage084() { select(4, 5); }
    void stage085() { select(5, 5); }
    void stage086() { select(6, 5); }
    void stage087() { select(7, 5); }
    void stage088() { select(8, 5); }
    void stage089() { select(9, 5); }
    void stage090() { select(10, 5); }
    void stage091() { select(11, 5); }
    void stage092() { select(12, 5); }
    void stage093() { select(13, 5); }
    void stage094() { select(14, 5); }
    void stage095() { select(15, 5); }
    void stage096() { select(16, 5); }
    void stage097() { select(17, 5); }
    void stage098() { select(18, 5); }
    void stage099() { select(19, 5); }
    void stage100() { select(20, 5); }
    void stage101() { select(1, 6); }
    void stage102() { select(2, 6); }
    void stage103() { select(3, 6); }
    void stage104() { select(4, 6); }
    void stage105() { select(5, 6); }
    void stage106() { select(6, 6); }
    void stage107() { select(7, 6); }
    void stage108() { select(8, 6); }
    void stage109() { select(9, 6); }
    void stage110() { select(10, 6); }
    void stage111() { select(11, 6); }
    void stage112() { select(12, 6); }
    void stage113() { select(13, 6); }
    void stage114() { select(14, 6); }
    void stage115() { select(15, 6); }
    void stage116() { select(16, 6); }
    void stage117() { select(17, 6); }
    void stage118() { select(18, 6); }
    void stage119() { select(19, 6); }
    void stage120() { select(20, 6); }
    void stage121() { select(1, 7); }
    void stage122() { select(2, 7); }
    void stage123() { select(3, 7); }
    void stage124() { select(4, 7); }
    void stage125() { select(5, 7); }
    void stage126() { select(6, 7); }
    void stage127() { select(7, 7); }
    void stage128() { select(8, 7); }
    void stage129() { select(9, 7); }
    void stage130() { select(10, 7); }
    void stage131() { select(11, 7); }
    void stage132() { select(12, 7); }
    void stage133() { select(13, 7); }
    void stage134() { select(14, 7); }
    void stage135() { select(15, 7); }
    void stage136() { select(16, 7); }
    void stage137() { select(17, 7); }
    void stage138() { select(18, 7); }
    void stage139() { select(19, 7); }
    void stage140() { select(20, 7); }

  private:
    // The stage comes first and the location second, the reverse of pressStage.
    void select(std::int32_t selStage, std::int32_t selLoc);
};
