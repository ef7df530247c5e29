/*
 * Registers each mud square with the level manager at the start and reports it again once it is
 * painted. Start finds the coin, the renderer and the box by their place in the hierarchy, then
 * switches the box on after a short delay. From then on trigger contacts drive the square: the
 * animal collects the coin and paints, while an object tagged as a wall only paints.
 */
#include "game/board/SquareMudInGame.h"

#include "game/audio/Haptics.h"
#include "game/board/ChildIndices.h"
#include "game/board/CoinCollectable.h"
#include "game/board/GameManager.h"
#include "game/board/ObjectNames.h"
#include "game/board/Tags.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/SOPlayer.h"

namespace board {

MUD_COMPONENT(SquareMudInGame) {
    t.Field("normalMud", &SquareMudInGame::normalMud).Field("mudSo", &SquareMudInGame::mudSo);
}

namespace {
// Every square is counted before any square can report the animal.
constexpr float CountedDelay = 0.01f;
} // namespace

void SquareMudInGame::Start() {
    // The coin is looked up through the tile's first child, which must bear the holder's name. If
    // any link is missing, myColect stays empty and the square works without a coin.
    const eng::Transform* tile = transform().parent();
    if (const eng::Transform* holder = tile ? tile->GetChild(TileChild::First) : nullptr;
        holder && holder->gameObject().name() == ObjectName::CoinHolder)
        if (const eng::Transform* coin = holder->GetChild(CoinHolderChild::Coin))
            myColect = coin->gameObject().GetComponent<CoinCollectable>();
    if (const eng::Transform* look = transform().GetChild(MudChild::Look))
        myChild = look->gameObject().GetComponent<eng::MeshRenderer>();
    if (eng::MeshRenderer* renderer = myChild.Get()) renderer->material = normalMud;
    // The painted look comes from the skin record; without one, otherMud keeps the material it
    // already had.
    if (mudSo) otherMud = mudSo->myVfx;
    if (GameManager* manager = GameManager::instance.Get()) manager->SumOfMud();
    myBox = GetComponent<eng::BoxCollider>();
    StartCoroutine(SwitchOnBox());
}

eng::Seq SquareMudInGame::SwitchOnBox() {
    co_await eng::Wait(CountedDelay);
    if (eng::BoxCollider* box = myBox.Get()) box->SetEnabled(true);
}

void SquareMudInGame::OnTriggerEnter(eng::Collider& other) {
    const eng::GameObject& visitor = other.gameObject();
    if (visitor.CompareTag(Tag::Player)) {
        GameManager* manager = GameManager::instance.Get();
        // This runs on every crossing, even over a painted square, and before Paint, so the
        // manager already has the position when the square is counted.
        if (manager) manager->SetLastSquadWinGame(transform().position());
        if (CoinCollectable* coin = myColect.Get()) coin->Collect();
        audio::Haptics::Pulse(manager ? manager->valorVibration : 0);
        Paint();
    } else if (visitor.CompareTag(Tag::Wall)) {
        Paint();
    }
}

void SquareMudInGame::Paint() {
    // A square counts once: later crossings stop here, so SquareMudInLevel is called at most once
    // for each SumOfMud while active is not set again from outside.
    if (!active) return;
    if (eng::MeshRenderer* renderer = myChild.Get()) renderer->material = otherMud;
    // Cleared before the manager is told, so a call back into Paint from there would do nothing.
    active = false;
    if (GameManager* manager = GameManager::instance.Get()) manager->SquareMudInLevel();
}

} // namespace board
