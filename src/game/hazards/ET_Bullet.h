#pragma once
// A shooter's bullet: one object, reused shot after shot. Fired, it flies towards its aim point
// at its enemy's bullet speed and bursts on the first solid thing it touches, or by itself after
// its flight time. What it does to the animal is its tag's business; the end of its burst
// animation puts it away, and only then may its enemy fire it again.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace hazards {

class ET_Enemy;

class ET_Bullet : public eng::Component {
public:
    eng::Handle<eng::GameObject> nextPosBuller;
    eng::Handle<ET_Enemy> etEnemy;
    eng::Handle<eng::Animator> myAnim;
    float timeDestroi = 0;
    bool enabledMyBullet = false;
    float timeWatch = 0;

    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    void ActiveShot();
    void DesabledShot();

private:
    void Fly();
    void Burst();
    void Play(const char* state);
};

} // namespace hazards
