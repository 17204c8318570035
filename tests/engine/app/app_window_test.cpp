#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "demo/demo_scene.hpp"
#include "engine/app/app.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"
#include "engine/render/screen.hpp"

using namespace engine;

namespace {

// The game's window loop on SDL's dummy video driver (the test programs run with it), driven
// by events and calls made at the end of chosen frames.
struct AppWindowTest : testing::Test {
    struct Seen {
        int outputWidth = 0;
        int outputHeight = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        Rect viewport;
    };

    App app{parseAppOptions({"--windowed", "--frames", "40"}), demo::registerDemo,
            demo::kSceneName};
    std::map<long, std::function<void()>> actions;  // by the frame they end
    std::map<long, Seen> seen;                      // the frame about to be drawn, by frame

    void SetUp() override {
        app.manager().addFrameEndHook([this] {
            long frame = app.manager().frameIndex();
            SDL_Renderer* renderer = SDL_GetRenderer(window());
            Seen s;
            SDL_GetRendererOutputSize(renderer, &s.outputWidth, &s.outputHeight);
            Screen& screen = Screen::of(app.manager());
            s.screenWidth = screen.width();
            s.screenHeight = screen.height();
            s.viewport = screen.viewport();
            seen[frame] = s;
            if (auto a = actions.find(frame); a != actions.end()) a->second();
        });
    }

    // The one window the app has open.
    static SDL_Window* window() {
        SDL_Window* found = nullptr;
        for (Uint32 id = 1; id < 256; ++id) {
            if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
        }
        return found;
    }
    static void pushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window());
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
};

TEST_F(AppWindowTest, EveryFrameIsDrawnForTheWindowsSizeAfterEachToggleAndResize) {
    int startWidth = 0;
    int startHeight = 0;
    actions[3] = [&] {
        SDL_GetWindowSize(window(), &startWidth, &startHeight);
        pushKey(SDLK_F11);
    };
    // The frame drawn after the toggle, kept under the build folder to be looked at.
    actions[5] = [] {
        SDL_Renderer* renderer = SDL_GetRenderer(window());
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        std::filesystem::create_directories("screenshots");
        IMG_SavePNG(shot, "screenshots/fullscreen_toggle.png");
        SDL_FreeSurface(shot);
    };
    actions[8] = [] { pushKey(SDLK_RETURN, KMOD_LALT); };
    actions[13] = [] { SDL_SetWindowSize(window(), 600, 800); };
    actions[18] = [] { pushKey(SDLK_KP_ENTER, KMOD_RALT); };
    actions[23] = [] { pushKey(SDLK_F11); };
    ASSERT_EQ(app.run(), 0);
    ASSERT_GT(startWidth, 0);

    // The dummy display measures 1024 x 768: full screen letterboxes the portrait picture
    // between bars at the sides; the window given back has its size from before.
    struct Case {
        long frame;
        const char* after;
        int width;
        int height;
    };
    const Case cases[] = {
        {4, "F11", 1024, 768},       {9, "Alt+Enter", startWidth, startHeight},
        {14, "a resize", 600, 800},  {19, "Alt+keypad Enter", 1024, 768},
        {24, "F11 again", 600, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        const Seen& s = seen.at(c.frame);
        EXPECT_EQ(s.outputWidth, c.width);
        EXPECT_EQ(s.outputHeight, c.height);
        EXPECT_EQ(s.screenWidth, s.outputWidth);
        EXPECT_EQ(s.screenHeight, s.outputHeight);
        // As large as fits, 9:16, centred.
        float scale = std::min(c.width / 720.0f, c.height / 1280.0f);
        EXPECT_NEAR(s.viewport.width, 720 * scale, 1);
        EXPECT_NEAR(s.viewport.height, 1280 * scale, 1);
        EXPECT_NEAR(s.viewport.x, (c.width - s.viewport.width) / 2, 1);
        EXPECT_NEAR(s.viewport.y, (c.height - s.viewport.height) / 2, 1);
    }
}

TEST_F(AppWindowTest, ACloseRequestEndsTheLoopInItsFrameWithThePreferencesWritten) {
    TestRuntime runtime;
    long quitAt = 12;
    actions[quitAt] = [&] {
        runtime.prefs().setInt("closedAt", static_cast<int>(quitAt));
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    };
    std::vector<std::string> calls;
    app.setQuitHook([&] {
        calls.push_back("quit hook");
        std::string prefs = readWholeFile(runtime.dataDir() / "prefs.json");
        if (prefs.find("\"closedAt\"") != std::string::npos) calls.push_back("preferences on disk");
        if ((SDL_GetWindowFlags(window()) & SDL_WINDOW_SHOWN) == 0) calls.push_back("window gone");
        calls.push_back("frames run " + std::to_string(app.framesRun()));
    });
    ASSERT_EQ(app.run(), 0);
    // Not one more frame after the request: the hook comes straight after the frame it came in.
    EXPECT_EQ(calls, (std::vector<std::string>{"quit hook", "preferences on disk", "window gone",
                                               "frames run " + std::to_string(quitAt)}));
}

}  // namespace
