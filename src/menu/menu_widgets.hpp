#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "engine/render/text_style.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// Small builders for the menu screens' scene data: pictures, labels and buttons placed on a
// canvas in one call each.
namespace menu_widgets {

// A sound a screen plays, on an object of its own under `parent`.
engine::Ref<engine::AudioSource> soundSource(engine::Scene& scene, engine::GameObject& parent,
                                             const char* name, const char* clip, bool loop = false);

engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                     engine::Vec2 position, engine::Vec2 size, const std::string& picture,
                     bool sliced = false);
// A plain coloured rectangle (a dimmer, a blocker).
engine::Image& fill(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 position, engine::Vec2 size, engine::Color color);
engine::Text& label(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text,
                    float fontSize, engine::Color color = engine::kWhite, bool bold = false,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A button with a sliced picture and a centred caption child named "Label".
engine::Button& button(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                       engine::Vec2 position, engine::Vec2 size, const std::string& picture,
                       const std::string& caption, float fontSize);
// The caption of a button made by button().
engine::Text& caption(engine::Button& button);
// An empty UI object spanning its parent (a popup root, a layer).
engine::GameObject& layer(engine::Scene& scene, const std::string& name,
                          engine::GameObject& parent);
// A layer spanning `parent`, hidden until a controller shows it, kept in `field`.
engine::GameObject& hiddenLayer(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                engine::ObjectRef& field);

// The handle a controller keeps to a component the scene data built.
template <class T>
engine::Ref<T> ref(T& component) {
    return component.template refAs<T>();
}

}  // namespace menu_widgets
