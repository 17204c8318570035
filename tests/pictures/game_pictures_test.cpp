/*
 * Holds the baked picture pages against the recipes defined in Painter. The definitions are shared
 * by the whole process, so comparing them before and after scenes have run tells which pictures
 * those scenes added or changed. Fingerprints compare recipes, hashes compare the pixels they
 * produce.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_scene.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture_bake.hpp"
#include "engine/render/picture_folder.hpp"
#include "engine/render/picture_pages.hpp"
#include "game_pictures.hpp"
#include "meta/cover_scene.hpp"
#include "world/world_scene.hpp"

using engine::Painter;
using engine::PicturePages;

namespace {

// Takes a snapshot of the definitions without painting anything, so two moments can be compared
// cheaply.
std::map<std::string, std::uint64_t> definedFingerprints() {
    std::map<std::string, std::uint64_t> all;
    for (const std::string& key : Painter::keys()) all[key] = Painter::recipe(key).fingerprint();
    return all;
}

TEST(GamePictures, EveryPictureOfTheGameIsBakedAndEqualsItsLivePainting) {
    defineGamePictures();
    const PicturePages pages = PicturePages::open(engine::findPictureFolder());
    const std::vector<std::string> keys = Painter::keys();
    // Filled in the order of keys, so index i means the same picture in keys, recipes and live.
    std::vector<const engine::Recipe*> recipes;
    for (const std::string& key : keys) recipes.push_back(&Painter::recipe(key));
    const std::vector<engine::PixelBuffer> live = Painter::paintMany(recipes);
    // Without this floor an empty list would pass, as the loop would have nothing to check.
    ASSERT_GT(keys.size(), 500u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const PicturePages::Place* place = pages.find(keys[i]);
        // Has to stop the test here, because the next check reads through place.
        ASSERT_NE(place, nullptr) << keys[i] << " is not baked";
        // A recipe changed after the last bake fails here; the hash below also catches equal
        // recipes whose pixels differ.
        EXPECT_EQ(place->fingerprint, recipes[i]->fingerprint()) << keys[i];
        EXPECT_EQ(pages.read(keys[i]).hash(), live[i].hash()) << keys[i];
    }
}

// A screen that defines a picture the list leaves out would paint it live on every start.
TEST(GamePictures, EveryScreenShowsOnlyPicturesTheListDefines) {
    defineGamePictures();
    // Must be taken before a scene is loaded, or the scenes' own definitions would count as
    // listed.
    const std::map<std::string, std::uint64_t> listed = definedFingerprints();

    engine::TestHost host;
    registerCoverScene(host.manager());
    registerWorldScene(host.manager());
    registerBattleScene(host.manager());
    for (const char* scene : {kCoverSceneName, kWorldSceneName, kBattleSceneName}) {
        host.load(scene);
        host.step(10);
        // Makes sure the frames were spent on the intended screen and it did not move on to
        // another.
        ASSERT_EQ(host.scene().name(), scene);
    }
    std::vector<std::string> unlisted;
    for (const auto& [key, fingerprint] : definedFingerprints()) {
        auto found = listed.find(key);
        if (found == listed.end()) {
            unlisted.push_back(key);
        } else {
            EXPECT_EQ(found->second, fingerprint) << key << " is defined by a screen another way";
        }
    }
    // Compared with an empty list, not by size, so that a failure prints the missing keys.
    EXPECT_EQ(unlisted, std::vector<std::string>{});
}

TEST(GamePictures, APictureAddedToTheListIsBakedWithNoOtherChange) {
    defineGamePictures();
    engine::Recipe badge(32, 32);
    badge.circle({16, 16}, 14).fill({200, 120, 240}).outline(engine::kBlack, 2);
    Painter::define("newScreen/badge", badge);

    // The process ID keeps test runs going on at the same time out of one another's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("clatter-game-pages-" + std::to_string(::getpid()));
    // Bakes whatever is defined at this moment, so the badge is included without being named here.
    engine::bakeDefinedPictures(folder);
    const PicturePages pages = PicturePages::open(folder);
    ASSERT_NE(pages.find("newScreen/badge"), nullptr);
    EXPECT_EQ(pages.read("newScreen/badge").hash(), Painter::paint(badge).hash());
    std::filesystem::remove_all(folder);
}

}  // namespace
