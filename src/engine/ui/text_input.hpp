#pragma once
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_target.hpp"

namespace engine {

class Text;

// A one-line text field. A tap focuses it; typed text is added up to the maximum length (in
// characters), Backspace takes the last character away, Return ends the edit, as does a tap
// elsewhere. Its text shows in its text object, the placeholder object while it is empty.
class TextInput : public Cloneable<TextInput, Component>, public PointerTarget {
  public:
    const std::string& text() const { return text_; }
    // Cut to the maximum length; no handler is called.
    void setText(std::string text);
    int maxLength() const { return maxLength_; }
    // 0: no limit.
    void setMaxLength(int characters);
    void setTextObject(Text& text);
    void setPlaceholder(GameObject& placeholder);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool isFocused() const { return focused_; }

    void setOnValueChanged(std::function<void(const std::string&)> handler) {
        onChanged_ = std::move(handler);
    }
    void setOnEndEdit(std::function<void(const std::string&)> handler) {
        onEndEdit_ = std::move(handler);
    }

    // Editing, as the UI system does it for the focused field.
    void type(const std::string& typed);
    void backspace();
    void focus();
    void endEdit();
    // Redraws the shown text; the caret blinks with the frame count while focused.
    void refresh(long frame);

    void pointerClick() override;

  private:
    void changed();

    std::string text_;
    int maxLength_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    Ref<Text> textObject_;
    ObjectRef placeholder_;
    std::function<void(const std::string&)> onChanged_;
    std::function<void(const std::string&)> onEndEdit_;
};

}  // namespace engine
