#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_system.hpp"

namespace engine {

class SceneManager;

// One loaded screen: it owns its objects, kept in creation order, and its systems.
class Scene {
  public:
    Scene(SceneManager& manager, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    SceneManager& manager() const { return *manager_; }
    // False while the scene is being built; hooks run once it is live.
    bool isLive() const { return live_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // An inactive prototype: never updated or found, copied by instantiate.
    GameObject& createTemplate(std::string name);
    // Copies an object tree with its current state; handles inside the tree point into the
    // copy. The copy of a template is active.
    GameObject& instantiate(const GameObject& original, Vec3 position,
                            GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original);

    // Deferred to the end of the frame; the object stays readable until then but is no longer
    // started, updated or found, and its routines and delayed calls end at once.
    void destroy(GameObject& object);
    void destroy(GameObject& object, double delaySeconds);

    // Lookups see active objects only, in creation order.
    template <class T>
    Ref<T> findObjectOfType() const {
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(c->life(), t);
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> findObjectsOfType() const {
        std::vector<Ref<T>> found;
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) found.emplace_back(c->life(), t);
            }
        }
        return found;
    }
    ObjectRef findWithTag(std::string_view tag) const;
    std::vector<ObjectRef> findObjectsWithTag(std::string_view tag) const;
    std::size_t countWithTag(std::string_view tag) const;
    // By a path of names from a root object, active or not ("Canvas/Popup/OK").
    GameObject* findByPath(std::string_view path) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    template <class T>
    T& system() {
        for (auto& [type, system] : systems_) {
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*system);
        }
        auto created = std::make_unique<T>(*this);
        T& result = *created;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(created));
        return result;
    }
    template <class T>
    T* findSystem() const {
        for (auto& [type, system] : systems_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
        }
        return nullptr;
    }

  private:
    friend class SceneManager;
    friend class GameObject;

    void goLive();
    template <class Fn>
    void forEachBehaviour(Fn&& fn);
    void runStarts();
    void runUpdates();
    void runSystems(void (SceneSystem::*phase)());
    // Removes every object whose destroy was asked for; true when something went.
    bool destroyPending();
    void destroyAll();
    // Marks the tree for removal and gathers its behaviours and objects, whose routines and
    // delayed calls endScheduled then ends.
    void markDestroyed(GameObject& object, std::vector<const void*>& owners);
    void endScheduled(std::vector<const void*>& owners);
    GameObject& cloneTree(const GameObject& original, GameObject* parent);
    std::vector<std::unique_ptr<GameObject>> takeSurvivors();
    void adopt(std::vector<std::unique_ptr<GameObject>> survivors);

    SceneManager* manager_;
    std::string name_;
    bool live_ = false;
    // A behaviour may be waiting for its start hook; most frames start none, and a pass over
    // every object of a battle is not free.
    bool startsDue_ = false;
    // Objects marked for destruction and not yet removed.
    std::size_t pendingDestroys_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

}  // namespace engine
