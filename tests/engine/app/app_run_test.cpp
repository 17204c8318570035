/*
 * Runs the whole app on the demo scene for a fixed number of frames and checks the exit code, the
 * frames counted and the screenshot written. Failures are expected as return value 1 with a log
 * line, not as exceptions leaving run().
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "demo/demo_scene.hpp"
#include "engine/app/app.hpp"
#include "engine/platform/log.hpp"

using namespace engine;

namespace {

AppOptions options(std::vector<std::string> args) {
    return parseAppOptions(args);
}

std::filesystem::path tempFile(const char* name) {
    auto file = std::filesystem::temp_directory_path() / name;
    // Removes what an earlier run left, so that finding the file later proves this run wrote it.
    std::filesystem::remove(file);
    return file;
}

}  // namespace

TEST(AppRun, HeadlessRunsTheFramesAskedFor) {
    App app(options({"--headless", "--frames", "25"}), demo::registerDemo, demo::kSceneName);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.framesRun(), 25);
    EXPECT_EQ(app.manager().frameIndex(), 25);
    EXPECT_EQ(app.manager().sceneName(), demo::kSceneName);
}

TEST(AppRun, AScreenshotRunWritesThatFrameAsAPng) {
    auto file = tempFile("clatterfall-app-shot.png");
    App app(options({"--screenshot", file.string(), "--frames", "10"}), demo::registerDemo,
            demo::kSceneName);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(app.framesRun(), 10);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // Has to stop the test here, because the next lines read through the pointer.
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 720);
    EXPECT_EQ(loaded->h, 1280);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

TEST(AppRun, FailuresEndTheRunWithAnErrorAndALogLine) {
    // Created before both apps, so that it is in place when their messages are logged.
    LogCapture log;
    App missing(options({"--headless", "--frames", "1"}), demo::registerDemo, "NoSuchScene");
    EXPECT_EQ(missing.run(), 1);
    EXPECT_TRUE(log.contains("NoSuchScene"));

    App unwritable(options({"--screenshot", "/nonexistent-folder/x.png", "--frames", "1"}),
                   demo::registerDemo, demo::kSceneName);
    EXPECT_EQ(unwritable.run(), 1);
    EXPECT_TRUE(log.contains("/nonexistent-folder/x.png"));
}
