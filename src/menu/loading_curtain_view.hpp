#pragma once
#include "engine/core/scene.hpp"

// Builds the loading curtain window on a canvas: the two painted halves with the emblem, the
// touch blocker, the animator that holds "isOpen" and "isClose", and the LoadingCurtain that moves
// them. The window is returned; it is the last child of the canvas when made.
engine::GameObject& createLoadingCurtain(engine::Scene& scene, engine::GameObject& canvas,
                                         bool closedUntilOpened);
