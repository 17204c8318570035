#pragma once

namespace engine {

class Renderer;
class Screen;

// The save-failure line (see SaveNotice) on a dark band across the top of the picture, over
// whatever scene is showing; nothing while there is no line to show.
void drawSaveNotice(Renderer& renderer, const Screen& screen);

}  // namespace engine
