#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;

// The world map's quit prompt, opened by the back key when nothing else is open. Quitting needs
// no saving: every change was saved when it was made.
class popupQuit : public engine::Cloneable<popupQuit, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> textQuitDesc;
    engine::Ref<engine::Text> textButtonOK;
    engine::Ref<engine::Text> textButtonBack;

    void onStart() override;
    void okQuitGame();
    void closePopupQuitGame();
};
