#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/time/delayed_calls.hpp"
#include "engine/time/routine_scheduler.hpp"

namespace engine {

// Holds the scenes the game can load (each built by code), the running scene, and the frame
// loop's order of work. A load asked for during a frame happens after it ends.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void registerScene(const std::string& name, Builder builder);
    bool hasSceneNamed(const std::string& name) const { return builders_.count(name) > 0; }
    // Loads at once when no scene runs yet, otherwise between this frame and the next.
    void loadScene(const std::string& name);
    void reloadScene();

    bool hasScene() const { return scene_ != nullptr; }
    Scene& scene() const;
    const std::string& sceneName() const;

    // One frame: starts, physics, UI, updates, routines, delayed calls, destruction,
    // frame-end work, then a requested scene load.
    void frame();
    // The frame being run, or the last one run between frames (0 before the first).
    FrameIndex frameIndex() const { return frame_; }
    double time() const { return static_cast<double>(frame_) * kFrameSeconds; }

    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return calls_; }

    void keepAcrossLoads(GameObject& object);
    bool isKeptAcrossLoads(const GameObject& object) const;

    // Work for the end of every frame, after destruction (the preferences are written here).
    void addFrameEndHook(std::function<void()> hook) { frameEndHooks_.push_back(std::move(hook)); }

    // One T per manager, made with T() on first use: state shared by every scene the manager
    // runs, such as the input of the current frame or the screen's size.
    template <class T>
    T& service() {
        for (auto& [type, service] : services_) {
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(service.get());
        }
        auto created = std::make_shared<T>();
        services_.emplace_back(std::type_index(typeid(T)), created);
        return *created;
    }

    // Takes an object gone from its scene that was never live and frees it over the next
    // frames: leaving a scene with tens of thousands of prototypes would otherwise spend the
    // first frame of the next one giving their memory back.
    void release(std::unique_ptr<GameObject> object) { released_.push_back(std::move(object)); }
    std::size_t releasedCount() const { return released_.size(); }

  private:
    void performLoad(const std::string& name);
    void freeReleased();

    // Declared first so that they outlive the scene and its objects.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::map<std::string, Builder> builders_;
    // Scheduled work is destroyed after the scene, whose objects own the routines.
    RoutineScheduler routines_;
    DelayedCalls calls_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<GameObject>> released_;
    std::optional<std::string> pendingLoad_;
    std::unordered_set<const GameObject*> kept_;
    std::vector<std::function<void()>> frameEndHooks_;
    FrameIndex frame_ = 0;
};

}  // namespace engine
