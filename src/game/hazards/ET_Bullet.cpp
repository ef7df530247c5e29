/*
 * Takes one reusable bullet through flight, burst and rest. ActiveShot shows it and sets
 * enabledMyBullet, Update moves it and counts its time, and a collision or the timeout clears the
 * flag and plays the burst. The object stays active until DesabledShot, and ET_Enemy::Shot holds
 * back while its goMyBullet is active.
 */
#include "game/hazards/ET_Bullet.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/hazards/ET_Enemy.h"

namespace hazards {

MUD_COMPONENT(ET_Bullet) {
    t.Field("nextPosBuller", &ET_Bullet::nextPosBuller)
        .Field("etEnemy", &ET_Bullet::etEnemy)
        .Field("myAnim", &ET_Bullet::myAnim)
        .Field("timeDestroi", &ET_Bullet::timeDestroi)
        .Op("DesabledShot", &ET_Bullet::DesabledShot);
}

void ET_Bullet::ActiveShot() {
    Play("Bullet_idle");
    gameObject().SetActive(true);
    enabledMyBullet = true;
}

// The flight clock runs on while the level is paused, though the bullet stands still.
void ET_Bullet::Update() {
    if (!board::GameManager::Frozen() && enabledMyBullet) Fly();
    if (!enabledMyBullet) return;
    timeWatch += eng::Time::deltaTime();
    if (timeWatch >= timeDestroi) {
        timeWatch = 0;
        enabledMyBullet = false;
        Play("Bullet_Destroy");
    }
}

void ET_Bullet::Fly() {
    const eng::GameObject* aim = nextPosBuller.Get();
    const ET_Enemy* owner = etEnemy.Get();
    // Without an aim or an owner the bullet stands still, but Update's clock still bursts it.
    if (!aim || !owner) return;
    const float step = owner->speedBullet * eng::Time::deltaTime();
    transform().SetPosition(eng::MoveTowards(transform().position(), aim->transform().position(), step));
}

void ET_Bullet::OnCollisionEnter(const eng::Collision&) {
    Burst();
    if (audio::SoundManager* sound = audio::Sound()) sound->EtShotExplose();
}

void ET_Bullet::Burst() {
    enabledMyBullet = false;
    // The next shot must start from zero to get its full timeDestroi.
    timeWatch = 0;
    Play("Bullet_Destroy");
}

void ET_Bullet::DesabledShot() { gameObject().SetActive(false); }

void ET_Bullet::Play(const char* state) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(state);
}

} // namespace hazards
