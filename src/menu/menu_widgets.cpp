/*
 * Creates the menu screens' UI objects in code, placing each under the parent it is given. The
 * image builder is the base for two others: a fill is an image tinted with a colour, and a button
 * is a sliced image with a button component and a text child. Most builders return the new
 * component or object itself, so that the caller can go on setting it up.
 */
#include "menu/menu_widgets.hpp"

#include "engine/render/painter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace menu_widgets {

// Gives the sound a child object of its own, so one parent can hold several sources told apart by
// name.
engine::Ref<engine::AudioSource> soundSource(engine::Scene& scene, engine::GameObject& parent,
                                             const char* name, const char* clip, bool loop) {
    return scene.createObject(name, &parent)
        .addComponent<engine::AudioSource>(clip, 1.0f, loop)
        .refAs<engine::AudioSource>();
}

engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                     engine::Vec2 position, engine::Vec2 size, const std::string& picture,
                     bool sliced) {
    auto& img = engine::createUiObject(scene, name, parent, position, size)
                    .addComponent<engine::Image>(picture);
    // Slicing keeps the corners at their size while the middle stretches; it suits pictures whose
    // recipe sets slice margins, such as the buttons and the panel.
    if (sliced) img.setType(engine::Image::Type::Sliced);
    return img;
}

engine::Image& fill(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    // Starts from the plain white picture so that the tint set next shows as the colour itself.
    auto& img = image(scene, name, parent, position, size, engine::Painter::kWhite);
    img.setColor(color);
    return img;
}

engine::Text& label(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text,
                    float fontSize, engine::Color color, bool bold, engine::TextAlign align) {
    auto& t = engine::createUiObject(scene, name, parent, position, size)
                  .addComponent<engine::Text>(text, fontSize);
    t.setColor(color);
    t.setBold(bold);
    t.setAlignment(align);
    return t;
}

engine::Button& button(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                       engine::Vec2 position, engine::Vec2 size, const std::string& picture,
                       const std::string& captionText, float fontSize) {
    engine::Image& img = image(scene, name, parent, position, size, picture, true);
    engine::GameObject& object = img.gameObject();
    auto& b = object.addComponent<engine::Button>();
    // The caption sits 3 above the middle because the body of a glossy button does too, leaving
    // room for its shadow. The name "Label" is what the caption lookup searches for.
    label(scene, "Label", object, {0, 3}, {size.x - 24, size.y - 12}, captionText, fontSize,
          engine::kWhite, true);
    return b;
}

// Works only on a button that still has its "Label" child with a text on it; the result of the
// search is used without a test.
engine::Text& caption(engine::Button& button) {
    return *button.gameObject().findChild("Label")->getComponent<engine::Text>();
}

engine::GameObject& layer(engine::Scene& scene, const std::string& name,
                          engine::GameObject& parent) {
    engine::GameObject& object = engine::createUiObject(scene, name, parent, {0, 0}, {0, 0});
    // The object is made with no size of its own and takes its parent's from here.
    object.getComponent<engine::RectTransform>()->stretchToParent();
    return object;
}

engine::GameObject& hiddenLayer(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                engine::ObjectRef& field) {
    engine::GameObject& root = layer(scene, name, parent);
    // The layer is hidden before it has content, and the caller fills it through the returned
    // object. The field keeps the reference needed to show it later.
    root.setActive(false);
    field = root.ref();
    return root;
}

}  // namespace menu_widgets
