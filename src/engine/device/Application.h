#pragma once
// The running program as the game sees it: a quit request the frame loop honours, and the id of
// the platform (the game treats the back key differently on phones).
#include <string>

namespace eng {

class Application {
public:
    static constexpr const char* DesktopPlatform = "Linux";

    static void Quit();
    static bool QuitRequested();
    // For a frame loop that starts again (tests, the simulator running several levels).
    static void ClearQuit();

    static std::string Platform();
    // Lets tests and tools run the game as if on another platform.
    static void SetPlatform(std::string platform);
};

} // namespace eng
