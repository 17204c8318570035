#pragma once
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The light tray under a soul slot's change lines: it shows only while one of its lines has a
// change to tell, so an empty tray never sits on the screen.
class ChangeTray : public engine::Cloneable<ChangeTray, engine::Behaviour> {
  public:
    engine::Ref<engine::Image> tray;
    std::vector<engine::Ref<engine::Text>> lines;

    void onUpdate() override;
};
