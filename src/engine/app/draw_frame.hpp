#pragma once

namespace engine {

class Renderer;
class Scene;
class Screen;

// One whole picture of the scene: the bars, the world through the main camera, the canvases
// over it, then the save-failure line when there is one. False when the output already showed
// that very picture and was left as it was.
bool drawFrame(Renderer& renderer, Scene& scene, const Screen& screen);

}  // namespace engine
