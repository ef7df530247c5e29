#pragma once
// A fresh engine with boxes built in code, and a log of every physics message the boxes hear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

using eng::Vec3;

enum class Body { Static, Kinematic, Dynamic };

// Writes "Receiver: Message Other" for each message; the other is the collision's object or
// the trigger's collider object.
class MessageLog : public eng::Component {
public:
    explicit MessageLog(std::vector<std::string>& log) : log_(&log) {}
    void OnCollisionEnter(const eng::Collision& c) override { Write("CollisionEnter", *c.gameObject); }
    void OnCollisionExit(const eng::Collision& c) override { Write("CollisionExit", *c.gameObject); }
    void OnTriggerEnter(eng::Collider& other) override { Write("TriggerEnter", other.gameObject()); }
    void OnTriggerStay(eng::Collider& other) override { Write("TriggerStay", other.gameObject()); }
    void OnTriggerExit(eng::Collider& other) override { Write("TriggerExit", other.gameObject()); }

private:
    void Write(const char* message, const eng::GameObject& other) {
        log_->push_back(name() + ": " + message + " " + other.name());
    }
    std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
protected:
    // Every layer meets every other unless a test says otherwise, whatever the content holds.
    PhysicsTest() { World().layers() = eng::LayerMatrix(); }

    static eng::PhysicsWorld& World() { return eng::Engine::Get().System<eng::PhysicsWorld>(); }

    eng::GameObject& Box(const std::string& name, const Vec3& position, Body body = Body::Static,
                         bool trigger = false, const Vec3& size = Vec3(1), eng::Transform* parent = nullptr) {
        eng::GameObject& object = engine.CreateObject(name, parent);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        if (body != Body::Static) object.AddComponent<eng::Rigidbody>().isKinematic = body == Body::Kinematic;
        object.AddComponent<MessageLog>(log);
        return object;
    }

    static eng::Rigidbody& BodyOf(eng::GameObject& object) { return *object.GetComponent<eng::Rigidbody>(); }
    static eng::BoxCollider& BoxOf(eng::GameObject& object) { return *object.GetComponent<eng::BoxCollider>(); }

    // One frame of exactly one physics step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(eng::Time::fixedDeltaTime());
    }
    // The messages heard since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        heard.swap(log);
        return heard;
    }

    eng::Engine engine;
    std::vector<std::string> log;
};

} // namespace physics_test
