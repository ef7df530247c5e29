/*
 * Pays a coin once and remembers it in the sub-level's flags. Start takes a number from the game
 * manager and hides the coin if that flag is set; Collect, reached by touch or as an operation,
 * pays, sets the flag and plays the effects.
 */
#include "game/board/CoinCollectable.h"

#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/Tags.h"
#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/shop/ShopSistem.h"

namespace board {

MUD_COMPONENT(CoinCollectable) {
    t.Field("multiplierCoins", &CoinCollectable::multiplierCoins)
        .Op("Collect", &CoinCollectable::Collect)
        .Op("DesabledCoin", &CoinCollectable::DesabledCoin);
}

namespace {
// Points into the record itself, so a flag set through it is kept there. Null without a record.
std::vector<bool>* CoinFlags(GameManager& manager) {
    return manager.soLogoHaybolt ? manager.soLogoHaybolt->CoinsOfSubLevel(manager.intSubFases) : nullptr;
}
} // namespace

void CoinCollectable::Awake() { myAnim = GetComponent<eng::Animator>(); }

void CoinCollectable::Start() {
    GameManager* manager = GameManager::instance.Get();
    if (manager && manager->verificationActiveCoin) {
        // The number is taken before the flag is looked up, and by hidden coins too, so the coins
        // after them keep the same numbers on every load.
        indexMyCoin = manager->NextCoinIndex();
        const std::vector<bool>* taken = CoinFlags(*manager);
        if (taken && SOLogoHaybolt::Flag(*taken, indexMyCoin)) {
            // Taken in an earlier attempt: hidden, and the square under it must not pay it again.
            actived = false;
            gameObject().SetActive(false);
        }
    }
    // Called for a hidden coin as well.
    if (manager) manager->AllCoinsInStage();
    // A multiplier left at 0 counts as 1, so a plain coin still pays.
    if (multiplierCoins == 0) multiplierCoins = 1;
}

void CoinCollectable::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag(Tag::Player)) Collect();
}

void CoinCollectable::Collect() {
    // Stops a second payment when the animal touches the coin again while its animation plays.
    if (!actived) return;
    GameManager* manager = GameManager::instance.Get();
    if (manager && manager->verificationActiveCoin) manager->CoinsAdd(multiplierCoins);
    if (std::vector<bool>* flags = manager ? CoinFlags(*manager) : nullptr) SOLogoHaybolt::SetFlag(*flags, indexMyCoin);
    if (audio::SoundManager* sound = audio::Sound()) sound->Colectables();
    if (eng::Animator* anim = myAnim.Get()) anim->Play("Collected");
    if (shop::ShopSistem* shop = shop::ShopSistem::instance.Get()) shop->ActiveAnimLoja();
    // The object stays active for the animation; DesabledCoin hides it separately.
    actived = false;
}

void CoinCollectable::DesabledCoin() { gameObject().SetActive(false); }

} // namespace board
