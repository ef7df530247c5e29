/*
 * Runs the game's main loop. Run loads the scene and repeats Step, which reads the input, lets
 * ScriptStep or PlayerStep queue the frame's pointers, runs the engine, draws and swaps. The
 * window, the renderers and the timers live in Parts and share one OpenGL context. A picture to be
 * kept is drawn into an offscreen target first, so that its pixels can be read back. What comes
 * after the loop, such as the screenshot and the figures, still needs that context, and so happens
 * before Parts goes.
 */
#include "engine/backend/sdl/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/backend/sdl/PassClock.h"
#include "engine/backend/sdl/ProcessFigures.h"
#include "engine/backend/sdl/RenderTarget.h"
#include "engine/backend/sdl/SceneCollector.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/ScreenVeils.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/UiCollector.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/device/Vibration.h"
#include "engine/io/Preferences.h"
#include "engine/io/PicturesDir.h"

namespace eng {

namespace {

constexpr int DefaultFrameRate = 60;
// In seconds: after a stall of 2 s the game moves on by 0.1 s.
constexpr float LongestStep = 0.1f;

// A scripted run keeps the size from its options rather than a remembered one. The window is
// hidden when a picture is all that is wanted, but not when frames are measured.
WindowOptions WindowFor(const GameOptions& options) {
    WindowOptions window;
    window.placement.width = options.width;
    window.placement.height = options.height;
    window.placement.fullscreen = options.fullscreen;
    if (options.rememberWindow && !options.scripted())
        window.placement = WindowPlacement::Remembered(Preferences::Stored(), window.placement);
    window.hidden = !options.screenshot.empty() && !options.stats;
    // Measurements time the work of a frame, not the wait for the display.
    window.vsync = !options.stats;
    return window;
}

// 0 on failure, which FramePacer::Wait takes as unknown; it then does the waiting itself.
int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

} // namespace

// Everything that needs the window's OpenGL context, made after it and destroyed before it.
struct GameWindow::Parts {
    // The picture-size callback keeps this pointer, so a Parts must stay at one address;
    // GameWindow holds it through a unique_ptr.
    explicit Parts(const GameOptions& options)
        : window(WindowFor(options)), fonts(options.cjkFont), texts(fonts), scene(textures),
          interface(textures, texts), interfaceItems([this](const std::string& sprite) {
              const GlTexture& picture = textures.Sprite(sprite);
              return Vec2(picture.width(), picture.height());
          }) {}

    // Members are built in this order and destroyed in reverse. The window has to stay first
    // because it brings the context, and textures, fonts and texts must precede the renderers that
    // take references to them.
    SdlWindow window;
    SdlInput input;
    TextureCache textures;
    FontSet fonts;
    TextCache texts;
    SceneRenderer scene;
    UiRenderer interface;
    RenderTarget target;
    SceneCollector sceneItems;
    UiCollector interfaceItems;
    ScreenVeils veils;
    FramePacer pacer;
    FrameStats stats;
    FrameStats simulation;
    PassClock passes;
};

// scripted_ reads the member options_, which is declared before it, and not the parameter, which
// has been moved from by then.
GameWindow::GameWindow(const std::filesystem::path& contentDir, GameOptions options)
    : options_(std::move(options)), scripted_(options_.scripted()), driver_(contentDir),
      parts_(std::make_unique<Parts>(options_)) {
    ClipRecipe::SynthesiseOnFirstPlay(true);
    // Figures asked for without a frame count are taken over 600 frames.
    if (options_.stats && options_.frames == 0) options_.frames = 600;
    parts_->input.SetLevelInPlay(options_.levelInPlay);
    // A scripted run stops here and gets no sound output, controllers or rumble from this
    // constructor.
    if (scripted_) return;
    driver_.engine().System<AudioSystem>().SetOutput(std::make_unique<SdlAudioOutput>());
    parts_->input.controllers().Start();
    Vibration::SetBackend([this](int64_t milliseconds) { parts_->input.controllers().Rumble(milliseconds); });
}

// The rumble callback uses parts_ through this, so it is replaced before the members are
// destroyed.
GameWindow::~GameWindow() { Vibration::SetBackend({}); }

// Gives 1 when the scene does not load or the screenshot cannot be written, else 0. The screen
// size is set before loading, so that code run by the load can already read it.
int GameWindow::Run(const std::string& scene) {
    Application::ClearQuit();
    Input::SetScreenSize(parts_->window.drawableSize());
    if (std::optional<std::string> error = driver_.LoadScene(scene)) {
        std::fprintf(stderr, "mudslide: %s\n", error->c_str());
        return 1;
    }
    while (Step()) {
    }
    driver_.engine().ApplicationQuit();
    if (options_.rememberWindow && !scripted_) RememberWindow();
    // With a screenshot path set, Draw has used the offscreen target on every frame, so the target
    // still holds the last one.
    if (!options_.screenshot.empty() && !WriteScreenshot()) return 1;
    if (options_.stats) PrintStats(scene);
    return 0;
}

// One frame; false once the run is over.
bool GameWindow::Step() {
    Parts& p = *parts_;
    p.input.SetSpace(p.window.windowSize(), p.window.drawableSize());
    p.input.Poll(!scripted_);
    // A quit seen here ends the run without another frame.
    if (p.input.quitRequested() || Application::QuitRequested()) return false;
    if (p.input.TakeFullscreenToggle()) p.window.ToggleFullscreen();
    pictureWanted_ = p.input.TakeScreenshotRequest();
    // A scripted run plays on whatever window has the focus: its pictures must not depend on it.
    if (p.input.TakeAwayChange() && !scripted_) driver_.engine().ApplicationPause(p.input.away());
    Input::SetScreenSize(p.window.drawableSize());
    // The result is kept until the end of the step: the frame for which the script says false is
    // still run and drawn.
    const bool more = scripted_ ? ScriptStep() : PlayerStep();
    RunAndDraw();
    if (pictureWanted_) SavePicture();
    p.window.Swap();
    // The count stands left of the && so that it goes up on each frame, with or without figures;
    // ScriptStep relies on it for the warm-up.
    if (framesRun_++ == 0 && options_.stats) {
        glFinish();
        firstFrameAfter_ = MillisecondsSinceLaunch();
    }
    if (!scripted_) {
        const int target = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : DefaultFrameRate;
        p.pacer.Wait(target, p.window.vsync(), RefreshRate(p.window.handle()));
    }
    return more && !Application::QuitRequested();
}

// The engine's frame and its picture, timed for --stats (the drawing until the card is done).
void GameWindow::RunAndDraw() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    driver_.RunFrame(frameTime_);
    const Clock::time_point simulated = Clock::now();
    Draw();
    // Ordinary runs leave before glFinish, which would make the processor wait for the card on
    // every frame.
    if (!options_.stats) return;
    glFinish();
    const auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // This time includes the simulation: 3 ms of simulation and 5 ms of drawing are recorded as 8
    // here and as 3 below.
    parts_->stats.Add(milliseconds(Clock::now() - start));
    parts_->simulation.Add(milliseconds(simulated - start));
}

// The next scripted swipe goes in once the game is ready for it, and after the last one the run
// goes on for the frames asked; false when this frame is the last.
bool GameWindow::ScriptStep() {
    // A swipe is played over several queued frames, and the next must not start before they are
    // used up. framesRun_ goes up after this call, so the steps that see 0 to 9 are the warm-up.
    if (driver_.queuedFrames() > 0 || framesRun_ < WarmUpFrames) return true;
    // The counter goes up on each frame that is not ready. The first 1200 such frames return here;
    // the next makes it 1201, which logs the warning and goes on. This also applies after the last
    // swipe, so frames spent waiting do not use up options_.frames.
    if (!options_.readyForSwipe() && ++waitedForSwipe_ <= SwipeTimeoutFrames) return true;
    if (waitedForSwipe_ > SwipeTimeoutFrames) Log::Warning("the game did not settle in time; going on");
    waitedForSwipe_ = 0;
    if (!options_.swipes.empty()) {
        driver_.Swipe(options_.swipes.front(), KeySwipeFinger);
        options_.swipes.erase(options_.swipes.begin());
        return true;
    }
    if (framesAfterScript_ == 0) Log::Info("script played; " + std::to_string(options_.frames) + " frames to go");
    // The old count is compared: with frames at 2, the counts 0 and 1 give true and 2 gives false,
    // and that frame closes the run. With 0 the first frame to get here is the last.
    return framesAfterScript_++ < options_.frames;
}

bool GameWindow::PlayerStep() {
    Parts& p = *parts_;
    // The time is taken before the early return below; otherwise the first frame after a key's
    // swipe would be charged with the whole swipe.
    frameTime_ = p.pacer.Step(LongestStep);
    if (driver_.queuedFrames() > 0) return true; // a key's swipe is still being played
    // A key's swipe takes the place of the pointer frame for this step, so the two are not queued
    // together.
    if (std::optional<SwipeDirection> swipe = p.input.TakeSwipe())
        driver_.Swipe(*swipe, KeySwipeFinger);
    else
        driver_.Queue(p.input.NextFrame());
    return true;
}

void GameWindow::Draw() {
    Parts& p = *parts_;
    const Vec2 size = p.window.drawableSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const bool picture = !options_.screenshot.empty() || pictureWanted_;
    if (picture)
        p.target.Bind(width, height);
    else
        RenderTarget::BindWindow(width, height);
    // A null clock means no pass timing.
    PassClock* clock = options_.stats ? &p.passes : nullptr;
    const SceneDrawList& sceneItems = p.sceneItems.Collect();
    const UiDrawList& interfaceItems = p.interfaceItems.Collect(Time::time());
    // The veils come from the interface's items but are needed by the scene, which is drawn first,
    // so both lists are collected before either is drawn.
    p.veils.Find(interfaceItems, size);
    if (clock) clock->Start();
    p.scene.Draw(sceneItems, width, height, p.veils.scene(), clock);
    // Started again so that the interface's mark does not include the scene's time.
    if (clock) clock->Start();
    p.interface.Draw(interfaceItems, width, height, p.veils);
    if (clock) clock->Mark(clock->interface);
    p.texts.EndFrame();
    if (picture) p.target.CopyToWindow(width, height);
}

bool GameWindow::WriteScreenshot() const {
    std::string error;
    if (WritePng(options_.screenshot, parts_->target.Read(), &error)) return true;
    std::fprintf(stderr, "mudslide: %s\n", error.c_str());
    return false;
}

// Relies on pictureWanted_ having sent this frame to the offscreen target. A folder that cannot be
// made is not reported here; the write that follows fails and logs its own error.
void GameWindow::SavePicture() const {
    const std::filesystem::path folder = PicturesDir::Path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // The stamp takes 24 characters and the closing null: 9 for the prefix, 8 for the day, a dash
    // and 6 for the time.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "mudslide-%Y%m%d-%H%M%S", std::localtime(&now));
    // The stamp counts whole seconds, so two pictures can share one; FreeName is given the folder
    // to settle the final name.
    const std::filesystem::path file = PicturesDir::FreeName(folder, stamp);
    std::string error;
    if (WritePng(file, parts_->target.Read(), &error))
        Log::Info("screenshot saved to " + file.string());
    else
        Log::Error("the screenshot could not be saved: " + error);
}

void GameWindow::RememberWindow() const {
    Preferences& preferences = Preferences::Stored();
    parts_->window.placement().Remember(preferences);
    if (!preferences.Save()) Log::Warning("the window's size and place are not remembered");
}

void GameWindow::PrintStats(const std::string& scene) const {
    const Parts& p = *parts_;
    const Vec2 size = p.window.drawableSize();
    std::printf("scene %s at %dx%d on %s\n", scene.c_str(), static_cast<int>(size.x),
                static_cast<int>(size.y), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The percentile is a measured frame, not an interpolated value: of 150 frames it is the 149th
    // fastest, as 148.5 rounds up.
    std::printf("frames %zu, frame time (simulation + drawing): average %.2f ms, 99th percentile %.2f ms\n",
                p.stats.count(), p.stats.Average(), p.stats.Percentile(0.99));
    std::printf("of which simulation: average %.2f ms, 99th percentile %.2f ms\n", p.simulation.Average(),
                p.simulation.Percentile(0.99));
    const PassClock& passes = p.passes;
    std::printf("of which drawing passes (average ms): shadow map %.2f, scene %.2f, interface %.2f\n",
                passes.shadows.Average(), passes.scene.Average(), passes.interface.Average());
    std::printf("draw calls per frame: scene %d, interface %d\n", p.scene.drawCalls(), p.interface.drawCalls());
    std::printf("first frame drawn %.0f ms after launch; peak resident memory %.1f MB\n", firstFrameAfter_,
                PeakMegabytes());
}

} // namespace eng
