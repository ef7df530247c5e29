#pragma once
// Content and an engine, with helpers to write controllers and animate objects.
#include <string>

#include "ContentFixture.h"
#include "engine/anim/Animator.h"

namespace test {

class AnimFixture : public ContentFixture {
protected:
    // A controller "anims/<name>.controller.json" with the single state "S" playing this clip.
    void WriteOneStateController(const std::string& clip, const std::string& name = "one") {
        Write("anims/" + name + ".clip.json", clip);
        Write("anims/" + name + ".controller.json",
              R"({"default": "S", "states": {"S": {"clip": "anims/)" + name + R"(.clip.json"}}})");
    }

    eng::Animator& Animate(eng::GameObject& object, const std::string& controllerPath = "anims/one.controller.json") {
        auto& animator = object.AddComponent<eng::Animator>();
        animator.controller = engine.assets().Load<eng::AnimatorController>(controllerPath);
        return animator;
    }
};

} // namespace test
