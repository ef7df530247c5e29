#pragma once
// Components the animation tests animate and call.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ColorTarget.h"
#include "engine/core/Component.h"

namespace test {

// Records the operations that animation events call on it.
class AnimProbe : public eng::Component {
public:
    std::vector<std::string> calls;
    eng::GameObject* object = nullptr;
    std::shared_ptr<eng::AnimatorController> controller;

    void Ping() { calls.push_back("Ping"); }
    void TakeFlag(bool value) { calls.push_back(std::string("TakeFlag ") + (value ? "true" : "false")); }
    void TakeInt(int value) { calls.push_back("TakeInt " + std::to_string(value)); }
    void TakeFloat(float value);
    void TakeText(const std::string& value) { calls.push_back("TakeText " + value); }
    void TakeObject(eng::GameObject* value);
    void TakeController(std::shared_ptr<eng::AnimatorController> value);
};

class AnimColorProbe : public eng::Component, public eng::ColorTarget {
public:
    eng::Color color;
    eng::Color GetColor() const override { return color; }
    void SetColor(const eng::Color& value) override { color = value; }
};

// Sees where its object stands during the frame step and the late step.
class AnimPhaseProbe : public eng::Component {
public:
    float updateX = -1, lateX = -1;
    void Update() override { updateX = transform().localPosition().x; }
    void LateUpdate() override { lateX = transform().localPosition().x; }
};

} // namespace test
