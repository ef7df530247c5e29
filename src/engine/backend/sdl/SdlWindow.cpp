/*
 * Opens an SDL window with an OpenGL 3.3 core context and gives both back when the object goes.
 * The constructor works in a fixed order: video, context attributes, window, context, swap
 * interval. If the window or the context cannot be had, it undoes the earlier steps and throws.
 * From then on the object tracks whether it is fullscreen, along with the last windowed placement,
 * which placement() reports while the screen is filled.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/device/Log.h"

namespace eng {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL reads these attributes while it creates the window and the context, so they must be set
// before either.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// A remembered position that no display shows any more (a screen unplugged) is not kept.
bool OnSomeDisplay(const WindowPlacement& placement) {
    // The position must be present here; the constructor checks that first. An overlap of any size
    // counts, so a window partly off the edge keeps its place.
    const SDL_Rect window{placement.position->x, placement.position->y, placement.width, placement.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_HasIntersection(&window, &bounds)) return true;
    }
    return false;
}

// Adaptive sync first (late frames tear instead of halving the rate), then plain vsync.
bool EnableVsync() {
    // Where adaptive sync is not supported, -1 is refused and 1 is tried; false means that both
    // were refused.
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options)
    : fullscreen_(options.placement.fullscreen), windowed_(options.placement) {
    // SIGINT and SIGTERM become a quit event, so that they end the game the way closing the window
    // does, with the player's progress saved; the events start with the video.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // With the position cleared the window opens centred, but keeps its remembered size.
    if (windowed_.position && !OnSomeDisplay(windowed_)) windowed_.position.reset();
    const int x = windowed_.position ? windowed_.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = windowed_.position ? windowed_.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, windowed_.width, windowed_.height, flags);
    if (!window_) {
        // The destructor does not run when a constructor throws, so what was opened so far is
        // closed here by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open a window");
    }
    // Creating the context also makes it current, which the swap interval and glGetString below
    // depend on.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot create an OpenGL 3.3 core context");
    }
    if (options.vsync)
        vsync_ = EnableVsync();
    else
        SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (vsync_ ? ", vsync" : ", no vsync"));
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ToggleFullscreen() {
    // Taken before the flag flips: once fullscreen_ is true, placement() answers from windowed_
    // and no longer asks the window.
    if (!fullscreen_) windowed_ = placement();
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

WindowPlacement SdlWindow::placement() const {
    if (fullscreen_) {
        WindowPlacement kept = windowed_;
        kept.fullscreen = true;
        return kept;
    }
    WindowPlacement now;
    SDL_GetWindowSize(window_, &now.width, &now.height);
    WindowPlacement::Point position;
    SDL_GetWindowPosition(window_, &position.x, &position.y);
    now.position = position;
    return now;
}

Vec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

unsigned SdlWindow::id() const { return SDL_GetWindowID(window_); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

} // namespace eng
