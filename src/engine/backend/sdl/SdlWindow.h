#pragma once
// The game's window with an OpenGL 3.3 core context. Mouse and touch positions arrive in window
// points; drawing happens in drawable pixels, which differ on high-density screens.
#include <string>

#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/core/Math.h"

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title = "Mudslide";
    WindowPlacement placement; // the game asks for its own size
    bool hidden = false; // screenshots and measurements draw offscreen anyway
    bool vsync = true;
};

class SdlWindow {
public:
    // Throws std::runtime_error when no window or no OpenGL 3.3 context can be had.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Where the window is now; while fullscreen, the size and position it had before.
    WindowPlacement placement() const;
    // Whether the swap waits for the display's refresh.
    bool vsync() const { return vsync_; }
    Vec2 drawableSize() const;
    Vec2 windowSize() const;
    unsigned id() const;
    void Swap();
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
    WindowPlacement windowed_; // the last placement out of fullscreen
};

} // namespace eng
