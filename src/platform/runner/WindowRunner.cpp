/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs a World in it, one Step per
 * presented frame. Open comes first, then Attach, which adds the event and display systems that
 * Run consults; Close undoes as much of Open as was done. Within a frame, Run clears the buffer,
 * steps the world, decides whether to end, saves screenshots, swaps and then paces. It returns 0
 * for a normal end, 1 if a screenshot could not be saved and 3 if the script failed.
 */
#include "platform/runner/WindowRunner.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/FrameStats.h"
#include "platform/runner/RunLimits.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/Screenshot.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/StopSignal.h"
#include "platform/runner/WindowDisplay.h"
#include "platform/runner/WindowEvents.h"
#include "platform/runner/WindowIcon.h"

namespace platform {

// What Open has acquired so far; null or false means not yet. sdlStarted is separate from the
// window so that SDL is shut down even when creating the window failed.
struct WindowRunner::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool sdlStarted = false;
};

namespace {

constexpr int kGlVersion = 33;  // epoxy's encoding of 3.3
// Keeps a minimised window to at most about 20 frames a second.
constexpr Uint32 kMinimizedFrameMs = 50;

// Call it straight after the SDL call that failed, as SDL_GetError holds the latest message. It
// returns false so that Open can report and leave in one statement.
bool Fail(const char* what) {
    std::cerr << "WindowRunner : " << what << ": " << SDL_GetError() << std::endl;
    return false;
}

// Must run before SDL_CreateWindow, because SDL picks the window's pixel format from these
// attributes.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset.
    return value && *value;
}

// Without a display SDL falls back to its offscreen driver and the game would run unseen until
// killed. A video driver the user chose (SDL_VIDEODRIVER) is left to SDL.
bool HasDisplay() {
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
    std::cerr
        << "zintra: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless to play "
           "without one"
        << std::endl;
    return false;
}

}  // namespace

WindowRunner::WindowRunner(const RunOptions& options) : options_(options), impl_(std::make_unique<Impl>()) {}

WindowRunner::~WindowRunner() {
    Close();
}

// Stops at the first step that fails and leaves what exists in impl_ for Close to release. The
// order matters: attributes before the window, the window before the context, and a current
// context before the version query, the swap interval and glGetString.
bool WindowRunner::Open() {
    if (!HasDisplay()) return false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("cannot start SDL video");
    impl_->sdlStarted = true;
    // Controllers are optional: a failure leaves the keyboard, mouse and touches working.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warn("WindowRunner : no game controller support: ", SDL_GetError());
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl_->window = SDL_CreateWindow("Zintra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                     options_.height, flags);
    if (!impl_->window) return Fail("cannot create the window");
    WindowIcon::Apply(impl_->window);
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) return Fail("cannot create an OpenGL 3.3 core context");
    // The version is major times 10 plus minor, so a driver giving 21 is refused and shown as 2.1.
    if (epoxy_gl_version() < kGlVersion) {
        std::cerr << "WindowRunner : OpenGL 3.3 is needed, the driver gives " << epoxy_gl_version() / 10
                  << "." << epoxy_gl_version() % 10 << std::endl;
        return false;
    }
    // A benchmark run measures the frame's work, so it does not wait for the display.
    if (SDL_GL_SetSwapInterval(options_.bench ? 0 : 1) != 0)
        Log::Warn("WindowRunner : no vsync: ", SDL_GetError());
    // SDL starts with text input on; the engine collects text only while a text field asks for it.
    SDL_StopTextInput();
    Log::Info("WindowRunner : OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Releases in the reverse order of creation: context, window, then SDL itself. Resetting impl_ at
// the end makes a second call harmless, which is needed because the destructor calls Close again
// after an explicit one.
void WindowRunner::Close() {
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->sdlStarted) SDL_Quit();
    *impl_ = Impl{};
}

void WindowRunner::Attach(World& world) {
    // The caller may have added an InputSystem already, and a second one is not wanted. It has to
    // be there before WindowEvents, which belongs right after it.
    if (!world.GetSystem<InputSystem>()) world.AddSystem<InputSystem>();
    events_ = world.AddSystem<WindowEvents>(world, impl_->window);
    // Repeats the settings Open used, vsync included, so that the first Apply compares with the
    // window's real state and does not skip or repeat a change.
    DisplayMode mode;
    mode.fullscreen = options_.fullscreen;
    mode.width = options_.width;
    mode.height = options_.height;
    mode.vsync = !options_.bench;
    display_ = world.AddSystem<WindowDisplay>(impl_->window, mode);
    // Found by its interface: game code asks for a DisplayControl, not for this window.
    world.RegisterSystemAs<DisplayControl>(display_);
}

// Just queues the file. The picture is taken later, by WritePendingScreenshots, when the frame has
// been drawn.
void WindowRunner::RequestScreenshot(const std::filesystem::path& file) {
    pendingShots_.push_back(file);
}

void WindowRunner::BeginFrame(RenderSystem* renderer) {
    int width = 0, height = 0;
    // Read again each frame in pixels, which on a high-DPI window differ from the window's size,
    // so a resize shows in the next frame.
    SDL_GL_GetDrawableSize(impl_->window, &width, &height);
    if (renderer) renderer->SetDrawableSize(width, height);
    glViewport(0, 0, width, height);
    glClearColor(kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Must run between drawing and SDL_GL_SwapWindow, since the back buffer's contents are undefined
// after a swap. A file that fails is logged and the rest are still tried; the queue is then
// emptied, so nothing is retried in the next frame.
bool WindowRunner::WritePendingScreenshots() {
    bool ok = true;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(impl_->window, &width, &height);
    for (const auto& file : pendingShots_) {
        try {
            Screenshot::SaveBackBuffer(file, width, height);
            Log::Info("WindowRunner : screenshot written to ", file.string());
        } catch (const std::exception& e) {
            Log::Error(e.what());
            ok = false;
        }
    }
    pendingShots_.clear();
    return ok;
}

int WindowRunner::Run(World& world, const ScriptDriver* driver) {
    const RunLimits limits(options_, driver);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Read just before the loop, so the first Step gets a delta close to zero and not the time
    // spent loading.
    std::uint64_t last = SDL_GetPerformanceCounter();
    int code = 0;
    FrameStats stats;
    double elapsed = 0;  // seconds since the first frame, for --bench-skip
    // Looked up once, and may be null: BeginFrame then clears the window without passing on a
    // size.
    RenderSystem* renderer = world.GetSystem<RenderSystem>();
    for (std::int64_t frames = 0;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        BeginFrame(renderer);
        const double delta = static_cast<double>(now - last) / frequency;
        world.Step(delta);
        // delta is the length of the frame before, so the first pass has nothing to measure and is
        // left out here and in the statistics. With passes at 0, 16 and 33 ms, elapsed is 0, 0.016
        // and 0.033.
        elapsed += frames > 0 ? delta : 0;
        if (options_.bench && frames > 0 && !options_.benchSkip.Skips(frames, elapsed))
            stats.Record(world, delta * 1000.0);
        last = now;
        ++frames;
        // Asked after Step, where the driver runs, so a failure ends the run in the same frame.
        // The limits, the close button and a stop request are also read here, and the frame that
        // ends the run is still presented.
        const bool failed = driver && driver->failure();
        const bool ending = failed || limits.Reached(frames) || (events_ && events_->closeRequested()) ||
                            StopSignal::Requested();
        // Queued before the write below, so it shows the final frame. A failed script gets no
        // closing picture, though shots queued earlier are still saved.
        if (ending && options_.screenshot && !failed) RequestScreenshot(*options_.screenshot);
        if (!WritePendingScreenshots()) code = 1;
        SDL_GL_SwapWindow(impl_->window);
        // A minimised window may present without waiting for vsync: do not spin a core meanwhile.
        if (events_ && events_->minimized())
            SDL_Delay(kMinimizedFrameMs);
        else if (display_ && !options_.bench)
            display_->PaceFrame();
        // Comes before the normal ending, so a script failure gives 3 even when a screenshot has
        // failed too.
        if (failed) {
            std::cerr << driver->failure()->Report() << std::endl;
            return 3;
        }
        if (ending) {
            if (options_.bench) std::cout << stats.Report() << std::flush;
            return code;
        }
    }
}

}  // namespace platform
