#include "engine/app/app.hpp"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/app/draw_frame.hpp"
#include "engine/app/focus_pause.hpp"
#include "engine/app/window.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/input/sdl_input.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture_folder.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/frame_clock.hpp"

namespace engine {

namespace {

using FrameTimer = std::chrono::steady_clock;

constexpr auto kMaxLag = std::chrono::milliseconds(100);

// Starts SDL's video for the window loop and stops it again.
class VideoSession {
  public:
    VideoSession() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw std::runtime_error(std::string("no display can be used: ") + SDL_GetError());
        }
    }
    ~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};

// F11, or Alt+Enter.
bool isFullscreenToggle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    return k == SDLK_F11 ||
           ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

}  // namespace

App::App(AppOptions options, SceneRegistration registerScenes, std::string firstScene)
    : options_(std::move(options)),
      registerScenes_(std::move(registerScenes)),
      firstScene_(std::move(firstScene)) {}

int App::run() {
    try {
        start();
        if (options_.screenshot) return runScreenshot();
        if (options_.headless) return runHeadless();
        return runWindow();
    } catch (const std::exception& e) {
        logger().error("the game stopped: {}", e.what());
        return 1;
    }
}

void App::start() {
    if (Runtime::hasCurrent()) {
        // Preferences changed in a frame are on disk when it ends.
        manager_.addFrameEndHook([] { Runtime::current().prefs().flushIfChanged(); });
    }
    if (registerScenes_) registerScenes_(manager_);
    Painter::usePages(findPictureFolder());
    if (!manager_.hasSceneNamed(firstScene_)) {
        throw std::invalid_argument("the first scene '" + firstScene_ + "' is not registered");
    }
    manager_.loadScene(firstScene_);
}

void App::step() {
    Input::of(manager_).beginFrame();
    manager_.frame();
    ++framesRun_;
    // The game asks to quit through the runtime; SIGINT and SIGTERM arrive the same way.
    if (Runtime::hasCurrent() && Runtime::current().quitRequested()) quit_ = true;
}

int App::runHeadless() {
    for (long i = 0; i < *options_.frames && !quit_; ++i) step();
    logger().info("ran {} frames headless", framesRun_);
    return 0;
}

int App::runScreenshot() {
    Screen& screen = Screen::of(manager_);
    screen.setSize(static_cast<int>(Screen::kCanvasWidth), static_cast<int>(Screen::kCanvasHeight));
    OffscreenTarget target(screen.width(), screen.height());
    Renderer renderer(target.renderer());
    for (long i = 0; i < *options_.frames; ++i) step();
    drawFrame(renderer, manager_.scene(), screen);
    target.savePng(*options_.screenshot);
    logger().info("frame {} written to '{}'", framesRun_, *options_.screenshot);
    return 0;
}

int App::runWindow() {
    VideoSession video;
    Window window(kTitle, options_.fullscreen);
    if (Runtime::hasCurrent()) Audio::current().useMixer();
    auto renderer = std::make_unique<Renderer>(window.renderer());
    Screen& screen = Screen::of(manager_);
    Input& input = Input::of(manager_);
    SdlInput sdlInput(input, [&screen](Vec2 p) { return screen.windowToScreen(p); });
    // The picture is drawn for the window's size of the moment: after every event and before
    // every frame, whatever SDL's events said.
    auto resized = [&] {
        if (window.updateScreen(screen)) {
            sdlInput.setWindowSize(screen.windowWidth(), screen.windowHeight());
        }
    };
    sdlInput.setWindowSize(screen.windowWidth(), screen.windowHeight());
    resized();

    const auto frameTime = std::chrono::duration_cast<FrameTimer::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    FocusPause pause(input);
    // The beat is measured from the end of the first frame, which also pays for setting up.
    std::optional<FrameTimer::time_point> beatStart;
    long beatFrames = 0;
    auto next = FrameTimer::now();
    long stalls = 0;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            resized();
            renderer->invalidate();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // The display lost what the window showed: the next frame is drawn whatever it is.
            renderer->invalidate();
        } else if (pause.handle(e)) {
            return;
        } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            // The textures are gone with the device; the new renderer makes them again.
            renderer = std::make_unique<Renderer>(window.renderer());
        } else if (isFullscreenToggle(e)) {
            window.toggleFullscreen();
            resized();
        } else {
            sdlInput.handle(e);
        }
    };
    while (!quit_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_) break;

        window.settle();
        resized();
        bool running = pause.running();
        if (running) step();
        // A frame like the one on show is neither drawn nor presented: a still screen costs
        // the frame's logic alone.
        if (drawFrame(*renderer, manager_.scene(), screen)) SDL_RenderPresent(window.renderer());
        if (input.textInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
            if (input.textInputWanted()) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        }
        if (beatStart) {
            beatFrames += running ? 1 : 0;
        } else {
            beatStart = FrameTimer::now();
            next = *beatStart;
        }
        if (options_.frames && framesRun_ >= *options_.frames) break;

        if (!running) {
            // Standing still: wake for the next event, then start the beat afresh.
            SDL_WaitEventTimeout(nullptr, 100);
            next = FrameTimer::now();
            continue;
        }
        next += frameTime;
        if (FrameTimer::now() - next > kMaxLag) {
            // Far behind (the machine stalled): give up the lost frames rather than rush them.
            ++stalls;
            next = FrameTimer::now();
        }
        std::this_thread::sleep_until(next);
    }
    double seconds =
        beatStart ? std::chrono::duration<double>(FrameTimer::now() - *beatStart).count() : 0.0;
    logger().info("ran {} frames: {:.1f} frames a second over {:.2f} s, {} stalls, {} drawn",
                  framesRun_, seconds > 0 ? static_cast<double>(beatFrames) / seconds : 0.0,
                  seconds, stalls, renderer->framesDrawn());
    if (Runtime::hasCurrent()) {
        try {
            Runtime::current().prefs().flushIfChanged();
        } catch (const std::exception& error) {
            logger().error("preferences not written at quit: {}", error.what());
        }
    }
    SDL_HideWindow(window.sdl());
    if (quitHook_) quitHook_();
    return 0;
}

}  // namespace engine
