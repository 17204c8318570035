/*
 * Runs the frame in a fixed order and swaps scenes between frames. A load moves the surviving
 * objects out, destroys the rest, hands the survivors to a new scene, runs that scene's builder
 * and then makes it live. Routines and delayed calls see the frame number raised at the start of
 * the same frame.
 */
#include "engine/core/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/guarded_call.hpp"

namespace engine {

SceneManager::~SceneManager() {
    if (scene_) scene_->destroyAll();
    scene_.reset();
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::loadScene(const std::string& name) {
    // Unknown names are refused here, so the lookup in performLoad finds its builder. Of several
    // requests in one frame, the last one wins.
    if (!builders_.count(name)) throw std::invalid_argument("no scene named '" + name + "'");
    if (!scene_) {
        performLoad(name);
    } else {
        pendingLoad_ = name;
    }
}

void SceneManager::reloadScene() {
    loadScene(sceneName());
}

Scene& SceneManager::scene() const {
    if (!scene_) throw std::logic_error("no scene is loaded");
    return *scene_;
}

const std::string& SceneManager::sceneName() const {
    return scene().name();
}

void SceneManager::keepAcrossLoads(GameObject& object) {
    if (object.parent()) throw std::logic_error("only a root object can outlive its scene");
    kept_.insert(&object);
}

bool SceneManager::isKeptAcrossLoads(const GameObject& object) const {
    return kept_.count(&object) > 0;
}

void SceneManager::performLoad(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> survivors;
    if (scene_) {
        survivors = scene_->takeSurvivors();
        scene_->destroyAll();
    }
    // Forgets kept objects that did not survive; otherwise a new object at a reused address would
    // count as kept.
    std::erase_if(kept_, [&](const GameObject* o) {
        for (const auto& s : survivors) {
            if (s.get() == o) return false;
        }
        return true;
    });
    scene_ = std::make_unique<Scene>(*this, name);
    scene_->adopt(std::move(survivors));
    Scene& scene = *scene_;
    guardedCall("build " + name, [&] { builders_.at(name)(scene); });
    scene.goLive();
}

void SceneManager::freeReleased() {
    // Objects freed in a frame: a few milliseconds' work, spread so no frame takes it all.
    constexpr std::size_t kFreedPerFrame = 2000;
    // With 5000 waiting, three frames free 2000, 2000 and 1000. Taking them from the back avoids
    // shifting the others.
    const std::size_t count = std::min(kFreedPerFrame, released_.size());
    released_.erase(released_.end() - static_cast<std::ptrdiff_t>(count), released_.end());
}

void SceneManager::frame() {
    Scene& current = scene();
    ++frame_;
    current.runStarts();
    current.runSystems(&SceneSystem::fixedStep);
    current.runSystems(&SceneSystem::beforeUpdate);
    current.runUpdates();
    current.runSystems(&SceneSystem::afterUpdate);
    routines_.resumeDue(frame_);
    calls_.runDue(frame_);
    // Destroy hooks may destroy more; a bounded number of rounds keeps a loop of them finite.
    for (int round = 0; round < 16 && current.destroyPending(); ++round) {
    }
    freeReleased();
    for (auto& hook : frameEndHooks_) guardedCall("frame end", hook);
    if (pendingLoad_) {
        // The request is cleared before loading, so a load asked for by the new scene's builder is
        // kept for the end of the next frame.
        std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        performLoad(name);
    }
}

}  // namespace engine
