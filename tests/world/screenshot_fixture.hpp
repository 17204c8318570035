#pragma once
#include <string>

#include "data/item_pictures.hpp"
#include "meta/cover_scene.hpp"
#include "support/screenshot_shooter.hpp"
#include "world_fixture.hpp"

// Draws the title and the world map as a player sees them and writes the pictures under the
// build folder ("screenshots/"), to be looked at; the test itself checks that every picture the
// screens show is painted, none a placeholder.
struct ScreenshotTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        registerItemPictures();
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        host.registerScene(kWorldSceneName, buildWorldScene);
    }
    void shoot(const std::string& name) { ScreenshotShooter(host).shoot(name); }
};
