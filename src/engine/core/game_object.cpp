/*
 * Keeps the object tree, each object's cached active answer and the hooks of its behaviours in
 * step. A change of flag or parent goes through refreshTree, which updates the cached answers
 * downwards and then, in a live scene, runs the hooks that follow. refreshBehaviour compares what
 * should run with what the behaviour was last told, so a repeated refresh calls nothing twice.
 * Hooks may change the tree themselves, so state is read again after them.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/guarded_call.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Handles share the life record and can outlast the object, so they learn here that it is
    // gone.
    life_->alive = false;
    if (componentLives_) {
        for (auto& c : components_) c->endLife();
    }
}

// Relies on the parent's cached answer being right already, so an update starts at the object that
// changed and works down.
void GameObject::updateActiveTree() {
    const bool active =
        activeSelf_ && !template_ && !pendingDestroy_ && (!parent_ || parent_->activeInTree_);
    activeInTree_ = active;
    if (active && scene_->isLive()) wasLive_ = true;
    for (GameObject* child : children_) {
        const bool childActive =
            child->activeSelf_ && !child->template_ && !child->pendingDestroy_ && active;
        // Below a child whose answer stands, every answer stands too.
        if (childActive != child->activeInTree_) child->updateActiveTree();
    }
}

bool GameObject::isTemplate() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o->template_) return true;
    }
    return false;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshTree();
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // Checked before anything is altered, so a throw leaves the tree as it was; starting at
    // `parent` itself also refuses an object as its own parent.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) throw std::logic_error("'" + name_ + "' cannot be its own ancestor");
    }
    // Read while the old parent is still in place, to be restored under the new one.
    Vec3 world = transform_.position();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) transform_.setPosition(world);
    refreshTree();
}

void GameObject::setAsLastSibling() {
    if (!parent_) throw std::logic_error("'" + name_ + "' has no parent to be ordered under");
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : current->children_) {
            // The first match is final: if two siblings share a name, the second is not tried when
            // the rest of the path fails under the first.
            if (child->name_ == part && !child->isDestroyed()) {
                next = child;
                break;
            }
        }
        current = next;
        // "Panel/OK" leaves "OK" for the next round; a last part without a slash leaves nothing,
        // which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path gives null, not this object.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::dontDestroyOnLoad() {
    scene_->manager().keepAcrossLoads(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // A handle may have been asked for before attachment, when life() had no object to mark.
    if (component->life_) componentLives_ = true;
    components_.push_back(std::move(component));
    // In a live scene onCreate and onEnable can run here, before addComponent returns.
    if (auto* b = components_.back()->asBehaviour()) refreshBehaviour(*b);
}

void GameObject::refreshTree() {
    // Every answer of the tree is right before the first hook runs and asks it.
    updateActiveTree();
    // A scene being built runs no hooks until it goes live.
    if (scene_->isLive()) refreshHooks();
}

void GameObject::refreshHooks() {
    refreshActivation();
    // Children may be re-parented by a hook; walk a copy.
    auto kids = children_;
    for (GameObject* child : kids) child->refreshHooks();
}

void GameObject::refreshActivation() {
    // Goes by index and reads the size each time, since a hook may add a component and move the
    // vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* b = components_[i]->asBehaviour()) refreshBehaviour(*b);
    }
}

void GameObject::refreshBehaviour(Behaviour& b) {
    // Hooks run only in a running scene; a scene being built gets them all when it is done.
    if (!scene_->isLive() || isDestroyed()) return;
    bool objectActive = activeInHierarchy();
    if (objectActive && !b.created_) {
        // Set before the call, so a refresh from inside the hook does not run it again; the
        // onEnable mark works likewise.
        b.created_ = true;
        guardedCall(name_ + ".onCreate", [&] { b.onCreate(); });
    }
    if (isDestroyed()) return;  // it may have destroyed itself in its creation hook
    // Asked afresh, as onCreate may have switched off the object or the behaviour.
    bool shouldRun = activeInHierarchy() && b.enabled_ && b.created_;
    if (shouldRun && !b.started_) scene_->startsDue_ = true;
    if (shouldRun && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        guardedCall(name_ + ".onEnable", [&] { b.onEnable(); });
    } else if (!shouldRun && b.enabledCalled_) {
        b.enabledCalled_ = false;
        // Disabling the behaviour alone leaves its routines running; they stop when the object is
        // inactive, before onDisable is called.
        if (!activeInHierarchy()) scene_->manager().routines().stopAll(&b);
        guardedCall(name_ + ".onDisable", [&] { b.onDisable(); });
    }
}

}  // namespace engine
