/*
 * Registers thirteen setters with the type registry as operations callable by name. Each one
 * passes its argument and one fixed preference key to Store, which changes the shared preference
 * store and saves it at once. Read looks in that same store. The component holds no state of its
 * own, so Store and Read work without an instance.
 */
#include "game/data/BancoDeDados.h"

#include "engine/core/TypeRegistry.h"
#include "engine/io/Preferences.h"
#include "game/data/PreferenceKeys.h"

namespace data {

MUD_COMPONENT(BancoDeDados) {
    t.Op("Coins", &BancoDeDados::Coins)
        .Op("Levels", &BancoDeDados::Levels)
        .Op("CountBlock", &BancoDeDados::CountBlock)
        .Op("AnimalChoseChiken", &BancoDeDados::AnimalChoseChiken)
        .Op("AnimalChoseLittleChick", &BancoDeDados::AnimalChoseLittleChick)
        .Op("AnimalChoseCow", &BancoDeDados::AnimalChoseCow)
        .Op("ChoseSkinpig", &BancoDeDados::ChoseSkinpig)
        .Op("ChoseSkinLittleChick", &BancoDeDados::ChoseSkinLittleChick)
        .Op("ChoseSkinChick", &BancoDeDados::ChoseSkinChick)
        .Op("ChoseSkinCow", &BancoDeDados::ChoseSkinCow)
        .Op("DeathPlayerA", &BancoDeDados::DeathPlayerA)
        .Op("DeathPlayerB", &BancoDeDados::DeathPlayerB)
        .Op("DeathPlayerC", &BancoDeDados::DeathPlayerC);
}

// The setters replace the stored value and add nothing: Coins(3) followed by Coins(5) leaves 5, so
// a caller that counts must pass the new total.
void BancoDeDados::Coins(int coins) { Store(PreferenceKeys::Coins, coins); }
void BancoDeDados::Levels(int level) { Store(PreferenceKeys::Levels, level); }
void BancoDeDados::CountBlock(int Block) { Store(PreferenceKeys::Block, Block); }
void BancoDeDados::AnimalChoseChiken(int chose) { Store(PreferenceKeys::BuyChiken, chose); }
void BancoDeDados::AnimalChoseLittleChick(int chose) { Store(PreferenceKeys::BuyLittleChick, chose); }
void BancoDeDados::AnimalChoseCow(int chose) { Store(PreferenceKeys::BuyCow, chose); }
void BancoDeDados::ChoseSkinpig(int chose) { Store(PreferenceKeys::SkinPig, chose); }
void BancoDeDados::ChoseSkinLittleChick(int chose) { Store(PreferenceKeys::SkinLittleChick, chose); }
void BancoDeDados::ChoseSkinChick(int chose) { Store(PreferenceKeys::SkinChick, chose); }
void BancoDeDados::ChoseSkinCow(int chose) { Store(PreferenceKeys::SkinCow, chose); }
void BancoDeDados::DeathPlayerA(int deathA) { Store(PreferenceKeys::CDeathA, deathA); }
void BancoDeDados::DeathPlayerB(int deathB) { Store(PreferenceKeys::CDeathB, deathB); }
void BancoDeDados::DeathPlayerC(int deathC) { Store(PreferenceKeys::CDeathC, deathC); }

// Save logs its own failure; the value stays in the store for the next write or the end.
void BancoDeDados::Store(std::string_view key, int value) {
    // Taken by reference, so the change lands in the shared store that Read queries.
    eng::Preferences& store = eng::Preferences::Stored();
    store.SetInt(key, value);
    // The cast drops the result on purpose: callers get no sign of a failed write.
    static_cast<void>(store.Save());
}

// A stored 0 and a missing key look the same to the caller.
int BancoDeDados::Read(std::string_view key) { return eng::Preferences::Stored().GetInt(key, 0); }

} // namespace data
