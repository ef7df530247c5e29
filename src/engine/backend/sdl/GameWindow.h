#pragma once
// The game in a window: the engine driven frame by frame (by the player, or by a script of swipes
// for pictures and measurements), drawn with OpenGL and heard through SDL_mixer.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameDriver.h"

namespace eng {

struct GameOptions {
    // A scripted run (any of these given) plays at a fixed frame time with the pointers ignored:
    // the swipes one after another, each once the game is ready for it, then `frames` more.
    std::vector<SwipeDirection> swipes;
    int frames = 0;
    std::filesystem::path screenshot; // written after the last frame
    bool stats = false;               // print frame-time figures at the end
    int width = 540, height = 960;
    bool fullscreen = false;
    std::filesystem::path cjkFont;    // instead of the one fontconfig finds
    // The player's own runs start where the window was last time and remember where it ends;
    // a size or fullscreen asked for on the command line chooses for itself.
    bool rememberWindow = false;
    // Whether a level is being played: the arrows and the d-pad swipe then, rather than move the
    // interface's keyboard focus.
    std::function<bool()> levelInPlay = [] { return true; };
    // Whether the game is ready for the next scripted swipe (the animal has stopped, or the level
    // is over).
    std::function<bool()> readyForSwipe = [] { return true; };

    bool scripted() const { return !swipes.empty() || frames > 0 || !screenshot.empty() || stats; }
};

class GameWindow {
public:
    // Keys ask for swipes with a finger of their own, apart from the mouse and screen fingers.
    static constexpr int KeySwipeFinger = 10;
    // Frames a scripted run lets the scene settle before its first swipe.
    static constexpr int WarmUpFrames = 10;
    // A scripted run waits at most this many frames for the game to be ready.
    static constexpr int SwipeTimeoutFrames = 1200;

    GameWindow(const std::filesystem::path& contentDir, GameOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Plays the scene until the window closes, the game quits or the script is done; the exit status.
    int Run(const std::string& scene);

private:
    struct Parts;
    bool Step();
    bool ScriptStep();
    bool PlayerStep();
    void RunAndDraw();
    void Draw();
    bool WriteScreenshot() const;
    // F12: what the screen shows, into the player's pictures folder.
    void SavePicture() const;
    void RememberWindow() const;
    void PrintStats(const std::string& scene) const;

    GameOptions options_;
    const bool scripted_; // decided once: the script's swipes are used up as it plays
    FrameDriver driver_;
    float frameTime_ = FrameDriver::DefaultFrameTime; // a scripted run keeps it
    std::unique_ptr<Parts> parts_;
    int framesRun_ = 0;
    int waitedForSwipe_ = 0;
    int framesAfterScript_ = 0;
    bool pictureWanted_ = false; // this frame goes to the pictures folder too
    double firstFrameAfter_ = 0; // milliseconds from launch to the first frame on screen, for --stats
};

} // namespace eng
