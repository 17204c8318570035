/*
 * Checks that service<T>() gives each SceneManager its own object, kept across scene loads, and
 * that setAsLastSibling reorders children but refuses an object without a parent.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"

using namespace engine;

namespace {
struct Counter {
    int value = 0;
};
}  // namespace

TEST(ManagerServices, EachManagerHasItsOwnInstanceThatLastsAcrossSceneLoads) {
    SceneManager first;
    SceneManager second;
    first.registerScene("a", [](Scene&) {});
    first.registerScene("b", [](Scene&) {});
    first.loadScene("a");
    first.service<Counter>().value = 3;
    first.loadScene("b");
    // The second load happens at the end of this frame; without it the check would still run in
    // scene "a".
    first.frame();
    EXPECT_EQ(first.service<Counter>().value, 3);
    EXPECT_EQ(second.service<Counter>().value, 0);
}

TEST(SiblingOrder, LastSiblingMovesToTheEndAndARootIsRefused) {
    SceneManager manager;
    manager.registerScene("s", [](Scene& scene) {
        auto& root = scene.createObject("root");
        scene.createObject("a", &root);
        scene.createObject("b", &root);
        scene.createObject("c", &root);
    });
    manager.loadScene("s");
    GameObject& root = *manager.scene().findByPath("root");
    root.findChild("a")->setAsLastSibling();
    std::vector<std::string> names;
    for (auto* child : root.children()) names.push_back(child->name());
    // Only "a" moves; "b" and "c" keep their order.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a"}));
    // A root has no parent whose list of children could be reordered.
    EXPECT_THROW(root.setAsLastSibling(), std::logic_error);
}
