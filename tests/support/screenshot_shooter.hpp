#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/app/test_host.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/image.hpp"

// Draws a test host's screen into a picture under the build folder ("screenshots/"), to be looked
// at, after checking that every picture the screen shows is painted, none a placeholder. A screen
// whose hidden popups must be painted too checks its inactive images as well.
class ScreenshotShooter {
  public:
    enum class Check { shown, hiddenToo };

    explicit ScreenshotShooter(engine::TestHost& host, Check check = Check::shown)
        : host_(host), check_(check) {
        std::filesystem::create_directories(folder_);
    }

    // Picture keys of the scene's images (the active ones, or all) that have no recipe.
    std::set<std::string> placeholders() const {
        std::set<std::string> missing;
        for (const auto& object : host_.scene().objects()) {
            if (check_ == Check::shown && !object->activeInHierarchy()) continue;
            if (auto* image = object->getComponent<engine::Image>()) {
                const std::string& key = image->picture();
                if (!key.empty() && engine::Painter::picture(key).placeholder) missing.insert(key);
            }
        }
        return missing;
    }

    void shoot(const std::string& name) {
        EXPECT_EQ(placeholders(), std::set<std::string>{}) << name;
        host_.screenshot((folder_ / name).string());
    }

  private:
    engine::TestHost& host_;
    Check check_;
    std::filesystem::path folder_ = std::filesystem::current_path() / "screenshots";
};
