/*
 * Paints the layers back to front between beginFrame and endFrame; the notice comes last so that
 * nothing in the scene covers it.
 */
#include "engine/app/draw_frame.hpp"

#include "engine/app/draw_notice.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_renderer.hpp"

namespace engine {

bool drawFrame(Renderer& renderer, Scene& scene, const Screen& screen) {
    renderer.beginFrame(screen);
    renderer.drawWorld(scene, screen);
    drawCanvases(renderer, scene, screen);
    drawSaveNotice(renderer, screen);
    return renderer.endFrame();
}

}  // namespace engine
