#pragma once

namespace engine {

class Renderer;
class Scene;
class Screen;

// Draws the scene's canvases over the world: canvases by sorting order, each tree parents
// before children and siblings in order; inactive and zero-scaled objects are skipped with
// their children, and scroll views clip their content.
void drawCanvases(Renderer& renderer, Scene& scene, const Screen& screen);

}  // namespace engine
