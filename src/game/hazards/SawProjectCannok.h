#pragma once
// A cannon's saw: flies straight along the board until it touches something solid. A reflector or a
// cannon swallows it and sends it back reversed; anything else breaks it, and the cannon that owns
// it (its parent) is armed again, unless what it hit was the animal.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class BoxCollider;
class Rigidbody;
} // namespace eng

namespace hazards {

class CannonAttack;

class SawProjectCannok : public eng::Component {
public:
    float speed = 0;
    float timeStaticReflect = 0;
    float timeDestroiAnim = 0;
    eng::Handle<eng::GameObject> childSaw;
    bool block = true;
    bool reflectNoDestroy = true;
    int32_t posNextz = 0, posNextx = 0;
    int32_t posOrigz = 0, posOrigx = 0;
    float myPersisteRotation = 0;
    eng::Handle<CannonAttack> cannonAttack;
    eng::Handle<eng::BoxCollider> myBx;
    eng::Handle<eng::Animator> myAnim;
    eng::Handle<eng::Rigidbody> myRb;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    void SetPosSawX(int x) { posNextx = posOrigx = x; }
    void SetPosSaZ(int z) { posNextz = posOrigz = z; }
    void SetSpeed(float value) { speed = value; }
    void CubeRotation(float yaw) { myPersisteRotation = yaw; }
    float TimeStaticReflect() const { return timeStaticReflect; }

    eng::Seq ReflectEnumSawReflect();
    eng::Seq ReflectEnumSawCannon();
    eng::Seq DestroyAnim();
    eng::Seq DetroyAnimPlay();

private:
    void Reflect(eng::GameObject& other);
    eng::Seq Swallowed(float wait);
    void TurnVisual(float yaw);
    void SetCollider(bool on);
    void ShowVisual(bool shown);
    void Play(const char* state);
};

} // namespace hazards
