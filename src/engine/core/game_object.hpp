#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;
class Behaviour;

// An object of a scene: a name, one tag, an active flag, a parent and children, a transform
// and components. Its scene owns it; code keeps ObjectRef/Ref<T> handles.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every parent active, not a template and not being destroyed.
    bool activeInHierarchy() const { return activeInTree_; }
    void setActive(bool active);

    bool isTemplate() const;
    // Destroy was asked for (it goes at the end of the frame) or it is gone.
    bool isDestroyed() const { return pendingDestroy_ || !life_->alive; }

    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    const std::vector<GameObject*>& children() const { return children_; }
    // Moves this child last among its siblings, so it is drawn over them and touched first.
    void setAsLastSibling();
    // A descendant by a path of names such as "Panel/Buttons/OK", active or not.
    GameObject* findChild(std::string_view path) const;
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // The component as a handle; throws when the object has none.
    template <class T>
    Ref<T> component() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(c->life(), t);
        }
        throw MissingObjectError("'" + name_ + "' has no such component");
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ObjectRef ref() { return ObjectRef(life_, this); }
    const std::shared_ptr<Life>& life() const { return life_; }

    // Keeps this root object (and its children) alive across scene loads.
    void dontDestroyOnLoad();

  private:
    friend class Scene;
    friend class Behaviour;
    friend class Component;
    GameObject(Scene& scene, std::string name);

    void attach(std::unique_ptr<Component> component);
    // Brings each behaviour's hooks in line with whether it should now be running.
    void refreshActivation();
    void refreshTree();
    void refreshHooks();
    // Works out again whether this object and those below it are active in the hierarchy;
    // called whenever a flag or a parent it depends on changes.
    void updateActiveTree();
    void refreshBehaviour(Behaviour& b);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        for (GameObject* child : children_) child->collectInChildren(found, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool template_ = false;
    bool pendingDestroy_ = false;
    // Taken out of its scene in the current removal round.
    bool removing_ = false;
    // A delayed destroy, a routine or a delayed call of one of its behaviours was ever
    // scheduled.
    bool scheduled_ = false;
    // It was active in a running scene at some time. One that never was ran no hook and holds
    // nothing outside its own memory, so its memory can be given back later.
    bool wasLive_ = false;
    // One of its components was ever given a life, for handles.
    bool componentLives_ = false;
    // Kept up to date, as frames ask it of every object of a scene several times.
    bool activeInTree_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace engine
