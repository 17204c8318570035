#pragma once

namespace engine {
class GameObject;
}

// Shows or hides a popup. A popup shown comes to the front of its canvas, so one opened after
// another is drawn over it and takes the touches, whichever of the two was made first.
void setPopupShown(engine::GameObject& popup, bool shown);
