/*
 * Assembles the curtain from an animator, a blocker and two pictures under one full-size layer,
 * then hands the parts to a LoadingCurtain. Sibling order decides what covers what: the blocker is
 * made first and lies under both halves. Both halves start at the centre and get their real
 * heights from the LoadingCurtain.
 */
#include "menu/loading_curtain_view.hpp"

#include "engine/render/animator.hpp"
#include "menu/loading_curtain.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"

engine::GameObject& createLoadingCurtain(engine::Scene& scene, engine::GameObject& canvas,
                                         bool closedUntilOpened) {
    using namespace menu_widgets;
    engine::GameObject& window = layer(scene, "LoadingWindow", canvas);
    window.addComponent<engine::Animator>();
    // Drawn in a clear colour, so it takes touches without being seen.
    engine::Image& blocker =
        fill(scene, "Blocker", window, {0, 0}, {kCanvasWidth, kCanvasHeight}, engine::kClear);
    engine::Image& top = image(scene, "Top", window, {0, 0}, {kCanvasWidth, kCurtainHalfHeight * 2},
                               menu_art::kCurtainTop);
    // A child of the upper half, centred 10 above its lower edge, so it hangs 90 below that edge
    // and moves with the half.
    image(scene, "Emblem", top.gameObject(), {0, -kCurtainHalfHeight + 10}, {200, 200},
          menu_art::kCurtainEmblem);
    engine::Image& bottom = image(scene, "Bottom", window, {0, 0},
                                  {kCanvasWidth, kCurtainHalfHeight * 2}, menu_art::kCurtainBottom);
    // The emblem rides on the upper half, so it draws over the lower one.
    top.gameObject().setAsLastSibling();
    auto& curtain = window.addComponent<LoadingCurtain>();
    curtain.topHalf = top.gameObject().ref();
    curtain.bottomHalf = bottom.gameObject().ref();
    curtain.blocker = blocker.gameObject().ref();
    curtain.closedUntilOpened = closedUntilOpened;
    return window;
}
