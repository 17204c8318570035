#pragma once
#include <filesystem>
#include <set>
#include <string>

#include "data/item_pictures.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/image.hpp"
#include "meta/cover_scene.hpp"
#include "world_fixture.hpp"

// Draws the title and the world map as a player sees them and writes the pictures under the
// build folder ("screenshots/"), to be looked at; the test itself checks that every picture the
// screens show is painted, none a placeholder.
struct ScreenshotTest : WorldFixture {
    std::filesystem::path folder = std::filesystem::current_path() / "screenshots";

    void SetUp() override {
        WorldFixture::SetUp();
        registerItemPictures();
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        host.registerScene(kWorldSceneName, buildWorldScene);
        std::filesystem::create_directories(folder);
    }
    // Picture keys shown by the scene's active images that have no recipe.
    std::set<std::string> placeholders() {
        std::set<std::string> missing;
        for (const auto& object : host.scene().objects()) {
            collect(*object, missing);
        }
        return missing;
    }
    void collect(const engine::GameObject& o, std::set<std::string>& missing) {
        if (!o.activeInHierarchy()) return;
        if (auto* image = o.getComponent<engine::Image>()) {
            const std::string& key = image->picture();
            if (!key.empty() && engine::Painter::picture(key).placeholder) missing.insert(key);
        }
    }
    void shoot(const std::string& name) {
        EXPECT_EQ(placeholders(), std::set<std::string>{}) << name;
        host.screenshot((folder / name).string());
    }
};
