#pragma once
// The shipped menu scene, run headless on a data folder of its own, with the saved game and the
// preferences a test gives it written there first, and scene changes held so that their target
// can be read.
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Json.h"
#include "tools/sim/ScratchDir.h"

namespace test {

struct MenuStart {
    eng::Json saved = eng::Json::object(); // fields of the game-data file; none: no file
    eng::Json prefs = eng::Json::object(); // stored preferences
};

class MenuScene {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit MenuScene(const MenuStart& start = {});
    ~MenuScene();
    MenuScene(const MenuScene&) = delete;
    MenuScene& operator=(const MenuScene&) = delete;

    eng::HeadlessRunner& runner() { return runner_; }
    void RunSeconds(float seconds);
    // A tap on the control at this path, then one frame; false when it is not a control that can
    // be used now.
    bool Tap(const std::string& path);
    void PressKey(eng::Key key);

    bool Shown(const std::string& path);
    eng::GameObject& Object(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        return *Object(path).GetComponent<T>();
    }
    int Pref(const std::string& key);
    std::optional<std::string> PendingLoad();

    static std::string Card(int level) { return "Canvas/LevelScreen/Panel/List/Content/History/window/Cards/Level" + std::to_string(level); }

private:
    sim::ScratchDir data_;
    eng::HeadlessRunner runner_;
};

} // namespace test
