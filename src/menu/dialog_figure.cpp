/*
 * Puts the image, the animator and the ShowMotion with its hidden offset and scale on a single
 * object, and returns a reference to the animator, through which the caller shows or hides the
 * figure.
 */
#include "menu/dialog_figure.hpp"

#include "engine/core/game_object.hpp"
#include "menu/menu_widgets.hpp"
#include "menu/show_motion.hpp"

namespace menu_widgets {

engine::Ref<engine::Animator> dialogFigure(engine::Scene& scene, engine::GameObject& parent,
                                           const std::string& name, engine::Vec2 at,
                                           engine::Vec2 size, const std::string& picture,
                                           engine::Vec2 hiddenOffset, float hiddenScale) {
    engine::Image& img = image(scene, name, parent, at, size, picture);
    // Otherwise the picture could catch touches meant for what lies under it.
    img.setRaycastTarget(false);
    auto& animator = img.gameObject().addComponent<engine::Animator>();
    auto& motion = img.gameObject().addComponent<ShowMotion>();
    motion.hiddenOffset = hiddenOffset;
    motion.hiddenScale = hiddenScale;
    return ref(animator);
}

}  // namespace menu_widgets
