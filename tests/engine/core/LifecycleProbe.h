#pragma once
// A component that writes every lifecycle call it receives into one journal ("A.Awake"), and can
// run a test's own code at its creation, disable, start, frame, physics and destruction steps.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace test {

class LifecycleProbe : public eng::Component {
public:
    std::string label;
    std::function<void(LifecycleProbe&)> onAwake, onDisable, onStart, onUpdate, onFixedUpdate, onDestroy;

    static inline std::vector<std::string> journal;
    // The journal's entries for these hooks only, in order.
    static std::vector<std::string> Only(std::initializer_list<std::string_view> hooks);

    void Awake() override;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override;
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)"); }

private:
    void Note(std::string_view hook) { journal.push_back(label + "." + std::string(hook)); }
};

} // namespace test
