#pragma once
// A shipped level scene with the real content, run headless with a game-data folder of its own and
// scene changes held so that their target can be read. A tweak may change the scene's objects
// before they enter the scene (before any of them wakes).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/device/LogCapture.h"
#include "tools/sim/ScratchDir.h"

namespace board {
class GameManager;
}
namespace data {
class Valores;
}
namespace eng {
class Animator;
class Button;
class Text;
} // namespace eng
namespace ui {
class UIManager;
}

namespace test {

class HudLevel {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    using Tweak = std::function<void(const std::vector<eng::GameObject*>& roots)>;

    explicit HudLevel(const std::string& level = "1B", const Tweak& tweak = {});
    ~HudLevel();
    HudLevel(const HudLevel&) = delete;
    HudLevel& operator=(const HudLevel&) = delete;

    eng::Engine& engine() { return runner.engine(); }
    void RunSeconds(float seconds);
    void RunFrames(int count) { runner.RunFrames(count); }
    // The animal dies where it stands; the death panel (sub-levels 2 and 3) opens.
    void Die();
    // Dies and waits until the death panel's opening has started the countdown.
    void DieAndWaitForTheCountdown();
    // A tap on the control at this path, then one frame.
    void Tap(const std::string& path);

    // Shown: active in the hierarchy (lookup finds active objects only).
    bool Shown(const std::string& path);
    // The object at the path, shown or not.
    eng::GameObject& Object(const std::string& path);
    std::string TextAt(const std::string& path);
    std::string StateOf(const std::string& path);
    eng::Button& ButtonAt(const std::string& path);
    // The scene a change has asked for, if any.
    std::optional<std::string> PendingLoad();

    ui::UIManager& Hud();
    board::GameManager& Manager();
    data::Valores& Saved();
    const std::filesystem::path& dataDir() const { return data.path(); }

    eng::LogCapture log;

private:
    sim::ScratchDir data;
    eng::HeadlessRunner runner;
};

} // namespace test
