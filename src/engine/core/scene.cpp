/*
 * Builds, copies, searches, runs and tears down the object trees of one scene. Destruction has two
 * steps: marking makes a tree inactive and ends its scheduled work at once, and destroyPending
 * later runs the hooks, ends the lives that handles watch and gives up the objects. Hooks may
 * create objects or ask for destruction in the middle of a pass, so hook passes go by index and
 * removal is left to destroyPending. Instantiating copies a whole tree first, then redirects its
 * handles, places it and refreshes it.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/clone_context.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/guarded_call.hpp"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name)
    : manager_(&manager), name_(std::move(name)) {}

Scene::~Scene() {
    // Components may hold resources of the scene's systems, so they go first.
    objects_.clear();
    systems_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    if (parent) {
        object.setParent(parent);
    } else {
        object.wasLive_ = live_;
    }
    return object;
}

GameObject& Scene::createTemplate(std::string name) {
    GameObject& object = createObject(std::move(name));
    object.template_ = true;
    object.activeSelf_ = false;
    object.updateActiveTree();
    return object;
}

GameObject& Scene::cloneTree(const GameObject& original, GameObject* parent) {
    GameObject& copy = createObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.updateActiveTree();
    copy.transform_.setLocalPosition(original.transform_.localPosition());
    copy.transform_.setLocalScale(original.transform_.localScale());
    copy.transform_.setLocalRotation(original.transform_.localRotation());
    // Used without a null check, so cloneTree must run inside the scope of a CloneContext, as
    // instantiate arranges.
    auto* context = detail::activeCloneContext();
    context->map(original.life_, copy.life_, &original, &copy);
    for (const auto& component : original.components_) {
        auto cloned = component->clone();
        cloned->gameObject_ = &copy;
        // Handles can lead only to a component that has a life.
        if (component->life_) {
            context->map(component->life_, cloned->life(), component.get(), cloned.get());
        }
        copy.components_.push_back(std::move(cloned));
    }
    for (const GameObject* child : original.children_) {
        // The recursion shares the one context, so handles between any two levels of the tree can
        // be redirected. Children already marked for destruction are left out of the copy.
        if (!child->isDestroyed()) cloneTree(*child, &copy);
    }
    return copy;
}

// The remap waits until the whole tree is copied, because a handle may lead to a sibling or child
// that is cloned later than its holder. The context's scope closes before the tree is refreshed,
// so handles copied from then on are not recorded.
GameObject& Scene::instantiate(const GameObject& original, Vec3 position, GameObject* parent) {
    GameObject* root = nullptr;
    {
        detail::CloneContext context;
        root = &cloneTree(original, parent);
        context.remap();
    }
    if (original.template_) root->activeSelf_ = true;
    root->transform_.setPosition(position);
    root->refreshTree();
    return *root;
}

GameObject& Scene::instantiate(const GameObject& original) {
    return instantiate(original, original.transform().position());
}

void Scene::markDestroyed(GameObject& object, std::vector<const void*>& owners) {
    // An object is marked and counted once, even when both it and its parent are destroyed;
    // destroyPending relies on pendingDestroys_ matching the marks.
    if (object.pendingDestroy_ || !object.life_->alive) return;
    object.pendingDestroy_ = true;
    object.activeInTree_ = false;
    ++pendingDestroys_;
    // Only what was ever given to the scheduler can have routines or calls to end.
    if (object.scheduled_) {
        for (auto& c : object.components_) {
            auto* b = c->asBehaviour();
            if (b && b->scheduled_) owners.push_back(b);
        }
        owners.push_back(&object);
    }
    for (GameObject* child : object.children_) markDestroyed(*child, owners);
}

void Scene::endScheduled(std::vector<const void*>& owners) {
    // One pass over the routines and calls for the whole tree, not one per object: a scene
    // holds tens of thousands of objects.
    if (owners.empty()) return;
    std::sort(owners.begin(), owners.end());
    manager_->routines().stopAll(owners);
    manager_->delayedCalls().cancelAll(owners);
}

void Scene::destroy(GameObject& object) {
    std::vector<const void*> owners;
    markDestroyed(object, owners);
    endScheduled(owners);
}

void Scene::destroy(GameObject& object, double delaySeconds) {
    // The callback holds a handle, not a bare reference, so it does nothing if the object is gone
    // by then. Setting scheduled_ makes markDestroyed list the object as an owner, so an earlier
    // destroy also cancels this call.
    ObjectRef target = object.ref();
    object.scheduled_ = true;
    manager_->delayedCalls().schedule(&object, "destroy",
                                      manager_->frameIndex() + framesForSeconds(delaySeconds),
                                      [this, target] {
                                          if (target) destroy(*target);
                                      });
}

ObjectRef Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag_ == tag && o->activeInHierarchy()) return o->ref();
    }
    return {};
}

std::vector<ObjectRef> Scene::findObjectsWithTag(std::string_view tag) const {
    std::vector<ObjectRef> found;
    for (const auto& o : objects_) {
        if (o->tag_ == tag && o->activeInHierarchy()) found.push_back(o->ref());
    }
    return found;
}

std::size_t Scene::countWithTag(std::string_view tag) const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(),
                      [&](const auto& o) { return o->tag_ == tag && o->activeInHierarchy(); }));
}

// Splits off the first name and leaves the rest to findChild: "Canvas/Popup/OK" looks for a root
// "Canvas" and passes it "Popup/OK". When several roots share the name, the next one is tried if
// the rest of the path is not found under the first.
GameObject* Scene::findByPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->parent_ || o->name_ != rootName || o->isDestroyed()) continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* found = o->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::goLive() {
    live_ = true;
    // Every creation hook of the new scene runs before any start hook. An inactive object has
    // no hook to run yet (a survivor's onDisable ran when it was deactivated).
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // The size is read again on each pass, so objects created by these hooks are visited too.
        // Setting wasLive_ matters later: destroyPending runs no hooks for an object without it
        // and hands its memory to the manager.
        GameObject& o = *objects_[i];
        if (!o.activeInTree_) continue;
        o.wasLive_ = true;
        o.refreshActivation();
    }
}

// Both counts are taken up front, and access is by index because a hook that adds an object or
// component can make the vector reallocate. The object reference stays valid, since the vector
// holds pointers and destroy only marks. Activity is checked once per object here, so callbacks
// check it again: an earlier component's hook may have deactivated the object.
template <class Fn>
void Scene::forEachBehaviour(Fn&& fn) {
    // Objects and components added while this runs wait for the next frame.
    // Only active objects start and update, and a scene holds many inactive templates (every
    // level layout of the battle), so those are passed over before their components are looked at.
    std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        // Inactive objects (templates among them) run no hooks; skip their components at once.
        if (!o.activeInHierarchy()) continue;
        std::size_t components = o.components_.size();
        for (std::size_t k = 0; k < components; ++k) {
            if (auto* b = o.components_[k]->asBehaviour()) fn(o, *b);
        }
    }
}

void Scene::runStarts() {
    if (!startsDue_) return;
    // Cleared before the pass, so that a request raised by a hook during it is kept for the next
    // frame.
    startsDue_ = false;
    forEachBehaviour([](GameObject& o, Behaviour& b) {
        if (b.started_ || !b.created_ || !b.enabled_ || !o.activeInHierarchy()) return;
        // Set before the call, so onStart is not entered a second time if it leads back here or
        // fails.
        b.started_ = true;
        guardedCall(o.name_ + ".onStart", [&] { b.onStart(); });
    });
}

void Scene::runUpdates() {
    forEachBehaviour([](GameObject& o, Behaviour& b) {
        // Starts run earlier in the same frame, so a behaviour can get its first update right
        // after its start. One that is enabled later in the frame waits for the next runStarts.
        if (!b.started_ || !b.enabled_ || !o.activeInHierarchy()) return;
        guardedCall(o.name_ + ".onUpdate", [&] { b.onUpdate(); });
    });
}

void Scene::runSystems(void (SceneSystem::*phase)()) {
    // A system first asked for during a phase is appended and still takes part in that phase. The
    // raw pointer stays good if the vector grows, because the systems are held by pointer.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        SceneSystem* system = systems_[i].second.get();
        guardedCall(name_ + " system", [&] { (system->*phase)(); });
    }
}

// Takes a snapshot of the marked objects and runs all their hooks while every one of them still
// exists, so a hook can read its parent or siblings. Only afterwards are they unlinked, their
// lives ended and their memory given up.
bool Scene::destroyPending() {
    if (pendingDestroys_ == 0) return false;
    std::vector<GameObject*> going;
    for (const auto& o : objects_) {
        if (o->pendingDestroy_) going.push_back(o.get());
    }
    if (going.empty()) return false;
    for (GameObject* o : going) {
        if (!o->wasLive_) continue;  // none of its behaviours was ever created
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            auto* b = o->components_[k]->asBehaviour();
            if (!b || !b->created_) continue;
            // onDisable is called only if an onEnable is still unmatched, and it comes before
            // onDestroy.
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                guardedCall(o->name_ + ".onDisable", [&] { b->onDisable(); });
            }
            guardedCall(o->name_ + ".onDestroy", [&] { b->onDestroy(); });
        }
    }
    // Objects whose destroy a hook above asked for wait for the next round.
    for (GameObject* o : going) o->removing_ = true;
    // Subtracts this round's objects only. If 5 were marked and their hooks mark 2 more, 2 remain
    // and the next call does not return early.
    pendingDestroys_ -= going.size();
    for (GameObject* o : going) {
        // Unlinking is needed only where the parent stays; a parent that is going too takes its
        // child list with it.
        if (o->parent_ && !o->parent_->removing_) {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
        }
        // Lives end for the whole batch before anything is freed, so a handle used in a destructor
        // already reads as dead.
        o->life_->alive = false;
        if (o->componentLives_) {
            for (auto& c : o->components_) c->endLife();
        }
    }
    // Closes the gaps in place and keeps creation order: with A, B, C, D and B going, C moves to
    // slot 1, D to slot 2, and the size becomes 3. Objects ahead of the first gap move onto
    // themselves, which unique_ptr allows.
    std::size_t kept = 0;
    for (auto& o : objects_) {
        if (!o->removing_) {
            objects_[kept++] = std::move(o);
        } else if (o->wasLive_) {
            o.reset();
        } else {
            manager_->release(std::move(o));
        }
    }
    objects_.resize(kept);
    return true;
}

// Children are reached through their parents as well as through the list; the check in
// markDestroyed skips the second visit. Only one round runs, so what the hooks create stays until
// the scene's destructor.
void Scene::destroyAll() {
    std::vector<const void*> owners;
    for (auto& o : objects_) markDestroyed(*o, owners);
    endScheduled(owners);
    destroyPending();
}

std::vector<std::unique_ptr<GameObject>> Scene::takeSurvivors() {
    std::vector<std::unique_ptr<GameObject>> kept;
    std::vector<std::unique_ptr<GameObject>> rest;
    for (auto& o : objects_) {
        bool survives = false;
        // Only roots are registered as kept, so a child survives through its ancestor. An object
        // already marked for destruction goes to the rest, where destroyAll still gives it its
        // hooks.
        for (const GameObject* p = o.get(); p; p = p->parent_) {
            if (manager_->isKeptAcrossLoads(*p)) survives = true;
        }
        (survives && !o->isDestroyed() ? kept : rest).push_back(std::move(o));
    }
    objects_ = std::move(rest);
    return kept;
}

void Scene::adopt(std::vector<std::unique_ptr<GameObject>> survivors) {
    // Survivors must point at the new scene before its builder runs. They go in front, as they are
    // older than anything it will create.
    for (auto& o : survivors) o->scene_ = this;
    objects_.insert(objects_.begin(), std::make_move_iterator(survivors.begin()),
                    std::make_move_iterator(survivors.end()));
}

}  // namespace engine
