/*
 * Turns the menu's two choices, a character and a style, into one skin record. SwitchValorSkin
 * sets the character and makes its carousel the live one, Update copies that carousel's style into
 * valorSkinActual each frame, and SelectedSkin looks the pair up and fills the shared So_Player
 * from it. Both numbers count from 1, and a number out of range leads to a null carousel or
 * record, which the callers skip. A set of developer keys changes stored coins and purchases
 * directly.
 */
#include "game/shop/SkinMenuManager.h"

#include <array>

#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "game/data/BancoDeDados.h"
#include "game/data/PreferenceKeys.h"

namespace shop {

MUD_COMPONENT(SkinMenuManager) {
    // shopSistem is not registered, because Start takes it from the same object.
    t.Field("numberAnimal", &SkinMenuManager::numberAnimal)
        .Field("valorSkinActual", &SkinMenuManager::valorSkinActual)
        .Field("lgVoviv", &SkinMenuManager::lgVoviv)
        .Field("lgVadazezi", &SkinMenuManager::lgVadazezi)
        .Field("lgRizare", &SkinMenuManager::lgRizare)
        .Field("lgDezaz", &SkinMenuManager::lgDezaz)
        .Field("So_Player", &SkinMenuManager::So_Player)
        .Field("so_vovivTradicional", &SkinMenuManager::so_vovivTradicional)
        .Field("so_vovivBreak", &SkinMenuManager::so_vovivBreak)
        .Field("so_VovivZumbi", &SkinMenuManager::so_VovivZumbi)
        .Field("so_VovivNinja", &SkinMenuManager::so_VovivNinja)
        .Field("so_ThompTradicional", &SkinMenuManager::so_ThompTradicional)
        .Field("so_ThompBreak", &SkinMenuManager::so_ThompBreak)
        .Field("so_ThompZumbi", &SkinMenuManager::so_ThompZumbi)
        .Field("so_ThompNinja", &SkinMenuManager::so_ThompNinja)
        .Field("so_RizareTradicional", &SkinMenuManager::so_RizareTradicional)
        .Field("so_RizareBreak", &SkinMenuManager::so_RizareBreak)
        .Field("so_RizareZumbi", &SkinMenuManager::so_RizareZumbi)
        .Field("so_RizareNinja", &SkinMenuManager::so_RizareNinja)
        .Field("so_DezazTradicional", &SkinMenuManager::so_DezazTradicional)
        .Field("so_DezazBreak", &SkinMenuManager::so_DezazBreak)
        .Field("so_DezazZumbi", &SkinMenuManager::so_DezazZumbi)
        .Field("so_DezazNinja", &SkinMenuManager::so_DezazNinja)
        .Field("developerKeys", &SkinMenuManager::developerKeys)
        .Op("SwitchValorSkin", &SkinMenuManager::SwitchValorSkin)
        .Op("SelectedSkin", &SkinMenuManager::SelectedSkin)
        .Op("SetValorPersona", &SkinMenuManager::SetValorPersona)
        .Op("InputsCodigos", &SkinMenuManager::InputsCodigos);
}

namespace {
// What the developer log calls Voviv's styles.
constexpr std::array<const char*, 4> VovivStyleNames{"Tradicional", "Break", "Dead", "Yablue"};
} // namespace

void SkinMenuManager::Start() {
    shopSistem = GetComponent<ShopSistem>();
    eng::Log::Debug("Skin atual: " + std::to_string(valorSkinActual));
    // Replaces a numberAnimal set in the scene: the menu opens on character 1 with the other three
    // carousels not live.
    SwitchValorSkin(1);
}

void SkinMenuManager::Update() {
    // Polling keeps the style in step with whichever carousel is live. When the character has no
    // carousel, the last style is kept, so SelectedSkin can still use it.
    if (const LojaRise* live = Carousel(numberAnimal)) valorSkinActual = live->selectedSkin;
    if (developerKeys) InputsCodigos();
}

// The order of characters must agree with the rows of the table in SkinOf; otherwise the carousel
// in view and the skin chosen would belong to different characters.
LojaRise* SkinMenuManager::Carousel(int animal) const {
    switch (animal) {
    case 1: return lgVoviv.Get();
    case 2: return lgVadazezi.Get();
    case 3: return lgRizare.Get();
    case 4: return lgDezaz.Get();
    default: return nullptr;
    }
}

void SkinMenuManager::SwitchValorSkin(int skinValor) {
    // Stored before the range check. A value such as 0 therefore leaves the carousels as they
    // were, but Carousel and SkinOf then return null and SelectedSkin does nothing.
    // SetValorPersona also changes the number, without touching the carousels.
    numberAnimal = skinValor;
    if (skinValor < 1 || skinValor > 4) return;
    // Visits all four so that the carousel that was live before is switched off in the same pass.
    for (int animal = 1; animal <= 4; ++animal)
        if (LojaRise* carousel = Carousel(animal)) carousel->SetLive(animal == skinValor);
}

std::shared_ptr<SOPlayer> SkinMenuManager::SkinOf(int animal, int style) const {
    if (animal < 1 || animal > 4 || style < 1 || style > 4) return nullptr;
    // The table holds pointers to the members, so building it copies no shared_ptr; just the
    // chosen one is copied on return. Character 2 with style 3 reads row 1, column 2, which is
    // so_ThompZumbi. A slot left unassigned comes back null, like a number out of range.
    const std::array<std::array<const std::shared_ptr<SOPlayer>*, 4>, 4> table{{
        {&so_vovivTradicional, &so_vovivBreak, &so_VovivZumbi, &so_VovivNinja},
        {&so_ThompTradicional, &so_ThompBreak, &so_ThompZumbi, &so_ThompNinja},
        {&so_RizareTradicional, &so_RizareBreak, &so_RizareZumbi, &so_RizareNinja},
        {&so_DezazTradicional, &so_DezazBreak, &so_DezazZumbi, &so_DezazNinja},
    }};
    return *table[static_cast<size_t>(animal - 1)][static_cast<size_t>(style - 1)];
}

void SkinMenuManager::SelectedSkin() {
    const std::shared_ptr<SOPlayer> chosen = SkinOf(numberAnimal, valorSkinActual);
    if (!chosen || !So_Player) return;
    // Changes the contents of the shared record and keeps the pointer, so whoever holds the same
    // object sees the new skin.
    So_Player->GetValors(*chosen);
    // The index cannot go out of range: chosen is not null, which SkinOf grants only for styles 1
    // to 4. Style 3 is logged as "Dead", although its record is the Zumbi one.
    if (numberAnimal == 1) eng::Log::Debug(name() + VovivStyleNames[static_cast<size_t>(valorSkinActual - 1)]);
}

// The keys are tested one after another, so F1 and F2 in the same frame leave the coins at 0. With
// 250 stored, F1 alone gives 1250.
void SkinMenuManager::InputsCodigos() {
    using data::BancoDeDados;
    using data::PreferenceKeys;
    if (eng::Input::GetKeyDown(eng::Key::F1))
        BancoDeDados::Store(PreferenceKeys::Coins, BancoDeDados::Read(PreferenceKeys::Coins) + DeveloperCoins);
    if (eng::Input::GetKeyDown(eng::Key::F2)) BancoDeDados::Store(PreferenceKeys::Coins, 0);
    if (eng::Input::GetKeyDown(eng::Key::F3))
        for (const std::string_view animal :
             {PreferenceKeys::BuyChiken, PreferenceKeys::BuyLittleChick, PreferenceKeys::BuyCow})
            BancoDeDados::Store(animal, 0);
}

} // namespace shop
