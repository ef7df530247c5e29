/*
 * Drives a level's skin shop from the saved record that Record() returns: which skin is worn,
 * which are bought, and which cards are flagged as affordable. Awake starts a delayed coroutine
 * that sets up the shop button's notification, and the registered operations take over from there.
 * The popup operations share cardShopPrincipal: CardShopForWhatValor or IfBuyShopActiveAnim sets
 * it, ValorsInSkinForWhatValor draws it, and BuySkin and SelectedSkin act on it. The HUD arrives
 * separately through SetHud, so code that touches it first checks that it is there. Holding an
 * arrow runs a second coroutine that scrolls the card strip until activeScrollBar is cleared.
 */
#include "game/shop/ShopSistem.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"

namespace shop {

MUD_COMPONENT(ShopSistem) {
    t.Field("soPlayer", &ShopSistem::soPlayer)
        .Field("soSkins", &ShopSistem::soSkins)
        .Field("cardShop", &ShopSistem::cardShop)
        .Field("cardShopPrincipal", &ShopSistem::cardShopPrincipal)
        .Field("spriteButtonColor", &ShopSistem::spriteButtonColor)
        .Field("spriteButtonNoColor", &ShopSistem::spriteButtonNoColor)
        .Op("ActiveAnimLoja", &ShopSistem::ActiveAnimLoja)
        .Op("Start_SkinModify", &ShopSistem::Start_SkinModify)
        .Op("SwitchTranslate", &ShopSistem::SwitchTranslate)
        .Op("ValorsInSkinForWhatValor", &ShopSistem::ValorsInSkinForWhatValor)
        .Op("BuySkin", &ShopSistem::BuySkin)
        .Op("SelectedSkin", &ShopSistem::SelectedSkin)
        .Op("X_PopUpShop", &ShopSistem::X_PopUpShop)
        .Op("DesabledNotficationX_ButtonShop", &ShopSistem::DesabledNotficationX_ButtonShop)
        .Op("MoveScrollBar", &ShopSistem::MoveScrollBar)
        .Op("EndMoveScrollBar", &ShopSistem::EndMoveScrollBar)
        .Op("ZeroValorScrollBar", &ShopSistem::ZeroValorScrollBar)
        .Op("ActiveShopAjustScrollBar", &ShopSistem::ActiveShopAjustScrollBar)
        .Op("ResetLanguageTranslate", &ShopSistem::ResetLanguageTranslate)
        .Op("ChosePlayer", &ShopSistem::ChosePlayer);
}

// The pointer leads into the JsonLoad instance and is not owned by the caller. The methods here
// fetch it anew on each call instead of storing it, and check it for null.
data::Valores* Record() {
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    return load ? &load->valores : nullptr;
}

namespace {

// ShopNot is a bool parameter of the shop button's animator. The two names after it are passed to
// eng::Play as animations to start.
constexpr const char* ShopNot = "ShopNot";
constexpr const char* ShopQuiet = "LevelComecoFase";
constexpr const char* PopUpOpen = "AnimPopUpCompra2";

// Language code to the column of the buy-button pictures: Portuguese and Spanish share one.
constexpr size_t LanguageColumns[data::LanguageTable::Count] = {0, 1, 1, 2, 3, 4};

// The popup's names of the name pictures.
constexpr std::pair<const char*, const char*> PigNames[] = {
    {"Ativo 6PLayer_1", "忍者猪"},  {"Ativo 3PAC4_1", "战斗猪"},   {"Ativo 6PLayer_5", "索罗猪"},
    {"Ativo 6PLayer_11", "骷髅猪"}, {"Ativo 3PAC4_4", "地狱猪"},   {"Ativo 3PAC4_2", "天堂猪"},
    {"Ativo 6PLayer_3", "僵尸猪"},  {"Ativo 6PLayer_7", "太空猪"}, {"Ativo 6PLayer_13", "机械猪"},
    {"Ativo 6PLayer_9", "彩虹猪"},
};

} // namespace

// The first shop to wake keeps the instance handle; a later one does not replace it while it is
// set.
void ShopSistem::Awake() {
    if (!instance) instance = this;
    StartCoroutine(ShopStart());
}

// The load's notification pass runs before the list is read, so the count and the choice of a
// featured card use its outcome. The closing step, 0.4 s in all after the start, runs with or
// without a record or a listed card.
eng::Seq ShopSistem::ShopStart() {
    co_await eng::Wait(StartDelay);
    if (data::JsonLoad* load = data::JsonLoad::instance.Get()) {
        load->NotificationCardActiveBoolValorCoinsEquals();
        if (!load->valores.cardShopList.empty()) {
            SetShopNotification(true);
            ShowNotificationCount();
            // Listed cards alone do not start the shaking or pick a featured card; the saved flag
            // must be set as well.
            if (load->valores.valorCoinsEqualPriceSkin) CardShopForWhatValor();
        }
    }
    co_await eng::Wait(ReadyDelay);
    if (hud && hud->buttonShopDesabled) hud->buttonShopDesabled(false);
}

// HasGroup must come first because the language code indexes the array directly. Languages 1 and 2
// both give column 1, and language 5 gives column 4.
std::optional<size_t> ShopSistem::ButtonColumn(int language) {
    if (!data::LanguageTable::HasGroup(language)) return std::nullopt;
    return LanguageColumns[language];
}

// ---- the current skin ---------------------------------------------------------------------------

void ShopSistem::Start_SkinModify() {
    // Without a record skin 0 is used. The number is checked as a signed int before the cast,
    // since a negative value would turn into a huge index.
    const data::Valores* record = Record();
    const int skin = record ? record->actualSkin : 0;
    if (!soPlayer || skin < 0 || skin >= static_cast<int>(soSkins.size()) || !soSkins[static_cast<size_t>(skin)])
        return;
    // Fills the object soPlayer already points to, so other holders of that object see the new
    // skin without being handed a new pointer.
    soPlayer->GetValors(*soSkins[static_cast<size_t>(skin)]);
}

// Replaces the pointer, not the contents: later calls of Start_SkinModify fill the new object, and
// holders of the old one keep the old one.
void ShopSistem::ChosePlayer(std::shared_ptr<SOPlayer> so) { soPlayer = std::move(so); }

// ---- the affordable-skin notification -----------------------------------------------------------

void ShopSistem::ActiveAnimLoja() {
    const data::Valores* record = Record();
    // While the flag is set the cards are not tested again and the featured card is not drawn
    // anew. X_PopUpShop clears the flag and so opens the way for the next pass.
    if (!record || record->valorCoinsEqualPriceSkin) return;
    for (const eng::Handle<CardShop>& card : cardShop)
        if (CardShop* c = card.Get()) c->MyPriceIsEqualCoins();
    // Must follow the loop, because the choice reads the list and flags as they stand once the
    // cards have compared their prices.
    CardShopForWhatValor();
}

// Picks the card the popup will feature, then notifies each card whose flag is active, not just
// the featured one. With an empty list the earlier featured card stays.
void ShopSistem::CardShopForWhatValor() {
    data::Valores* record = Record();
    if (!record) return;
    const auto& listed = record->cardShopList;
    if (listed.size() == 1) cardShopPrincipal = listed.front();
    // The indexing relies on Range leaving out its upper bound: with three cards listed the index
    // may be 0, 1 or 2, and 3 would be past the end.
    if (listed.size() > 1)
        cardShopPrincipal =
            listed[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(listed.size())))];
    for (const eng::Handle<CardShop>& card : cardShop) {
        CardShop* c = card.Get();
        if (c && record->IsCardActive(c->mySkinInCard)) c->NotificationSkin();
    }
}

void ShopSistem::RecalculedList() {
    data::Valores* record = Record();
    if (!record) return;
    // Without a HUD the record is given an empty card vector, even if cardShop has entries.
    record->RecalculedList(hud ? cardShop : std::vector<eng::Handle<CardShop>>{});
    if (record->cardShopList.empty() && hud) {
        SetShopNotification(false);
        eng::Play(hud->animShopButton, ShopQuiet);
    }
}

void ShopSistem::ShowNotificationCount() {
    const data::Valores* record = Record();
    if (hud && record) eng::SetText(hud->txButtonShopNotification, std::to_string(record->cardShopList.size()));
}

void ShopSistem::ShowCoins() {
    const data::Valores* record = Record();
    if (hud && record) eng::SetText(hud->shopMyCoins, std::to_string(record->actualCoins));
}

void ShopSistem::SetShopNotification(bool pending) {
    if (!hud) return;
    if (eng::Animator* button = hud->animShopButton.Get()) button->SetBool(ShopNot, pending);
}

// One card with an active flag is enough to keep the notification, and the method then returns
// with the record untouched. Once no card is flagged, the flags and the list are cleared together
// so that they cannot disagree, and the button goes quiet.
void ShopSistem::DesabledNotficationX_ButtonShop() {
    data::Valores* record = Record();
    if (!record) return;
    for (const eng::Handle<CardShop>& card : cardShop) {
        const CardShop* c = card.Get();
        if (c && record->IsCardActive(c->mySkinInCard)) {
            SetShopNotification(true);
            return;
        }
    }
    record->ZeroArrayWhatCardActive();
    record->ZeroListCardShop();
    SetShopNotification(false);
    if (hud) eng::Play(hud->animShopButton, ShopQuiet);
}

// ---- the featured-skin popup --------------------------------------------------------------------

void ShopSistem::ValorsInSkinForWhatValor() {
    // The popup copies what the card itself shows at this moment, so its name and price are in the
    // language and format the card last received. Call this again after the card changes.
    const CardShop* card = cardShopPrincipal.Get();
    if (!card || !hud) return;
    if (const eng::UiImage* picture = card->imMySkin.Get()) eng::SetSprite(hud->imSpriteSkinPopUpShop, picture->sprite);
    if (const eng::Text* price = card->priceText.Get()) eng::SetText(hud->txPriceSkinPopUpShop, price->text);
    eng::SetSprite(hud->imCardBackGround, card->spCardSkin);
    if (const eng::Text* name = card->txNameSkin.Get()) eng::SetText(hud->txNameSkinPopUpShop, name->text);
    const data::Valores* record = Record();
    // Without a record the skin counts as not bought, so the buy button shows. The buy and play
    // buttons are always set to opposite states.
    const bool bought = record && record->IsSkinPurchased(card->mySkinInCard);
    eng::SetActive(hud->goPopUpShopButtonBuy, !bought);
    eng::SetActive(hud->goPopUpShopButtonPlay, bought);
    if (bought) eng::SetActive(hud->goPopUpImageCoin, false);
}

void ShopSistem::IfBuyShopActiveAnim(CardShop& myCardShop) {
    // Set first, because the fill below reads it and the popup's buy and choose controls later act
    // on it. The fill comes before the popup is activated, so it does not appear with the previous
    // card's contents.
    cardShopPrincipal = &myCardShop;
    ValorsInSkinForWhatValor();
    if (!hud) return;
    eng::SetActive(hud->goPopUpShop, true);
    eng::Play(hud->animMyPopUpShop, PopUpOpen);
}

void ShopSistem::BuySkin() {
    CardShop* card = cardShopPrincipal.Get();
    if (!card) return;
    card->BuySkin(false);
    // Reads the purchase state again, so it has to come after the card's purchase; that is what
    // swaps the buy button for the play button once the skin counts as bought.
    ValorsInSkinForWhatValor();
    card->DesabledNotification(true);
}

void ShopSistem::SelectedSkin() {
    if (CardShop* card = cardShopPrincipal.Get()) card->ChoseSkin();
}

void ShopSistem::X_PopUpShop() {
    // The listed cards stay as they are; just the flag that holds back ActiveAnimLoja is dropped.
    if (data::Valores* record = Record()) record->valorCoinsEqualPriceSkin = false;
}

// Compares the whole picture name, case included, and returns an empty string when the table has
// no such name.
std::string ShopSistem::PigName(const std::string& str) {
    for (const auto& [picture, name] : PigNames)
        if (str == picture) return name;
    return {};
}

// ---- languages ----------------------------------------------------------------------------------

// The cards' names, labels and buy buttons in the language just chosen.
void ShopSistem::SwitchTranslate() {
    for (const eng::Handle<CardShop>& card : cardShop) {
        CardShop* c = card.Get();
        if (!c) continue;
        c->SwitchTranslate();
        c->TranslateLabel();
        c->TranslateButtons();
    }
}

void ShopSistem::ResetLanguageTranslate() {
    const data::Valores* record = Record();
    if (!record) return;
    // The index doubles as the skin number here, so this loop depends on cardShop being kept in
    // skin order. Cards not bought are passed over, while the second loop updates the buttons of
    // bought and unbought cards alike.
    for (size_t i = 0; i < cardShop.size(); ++i) {
        CardShop* card = cardShop[i].Get();
        if (!card || !record->IsSkinPurchased(static_cast<int>(i))) continue;
        card->TranslateUnlocked(0);
        card->TranslateUnlocked(1);
    }
    for (const eng::Handle<CardShop>& card : cardShop)
        if (CardShop* c = card.Get()) c->TranslateButtons();
}

// ---- the card strip -----------------------------------------------------------------------------

void ShopSistem::MoveScrollBar(float valor) {
    // A repeated press while the strip is moving is ignored; otherwise two coroutines would each
    // add valor and double the speed. The flag is set before the start because the coroutine's
    // loop tests it.
    if (activeScrollBar) return;
    activeScrollBar = true;
    StartCoroutine(ScrollWhileHeld(valor));
}

// Moves by valor about every 0.02 s, its sign giving the direction. With valor 0.1 from 0.5 the
// strip passes 0.6, 0.7, 0.8 and 0.9 and stops at 1. A step away from the right end must be larger
// than 0.02, since a position still at 0.98 or above is put back to 1.
eng::Seq ShopSistem::ScrollWhileHeld(float valor) {
    while (activeScrollBar) {
        if (eng::Scrollbar* strip = hud ? hud->scrollMySkins.Get() : nullptr) strip->SetValue(strip->value() + valor);
        // Clears activeScrollBar at either end, which ends the loop after the wait below even if
        // the arrow is still held.
        ZeroValorScrollBar();
        co_await eng::Wait(ScrollStepSeconds);
    }
}

void ShopSistem::EndMoveScrollBar() { activeScrollBar = false; }

void ShopSistem::ZeroValorScrollBar() {
    eng::Scrollbar* strip = hud ? hud->scrollMySkins.Get() : nullptr;
    if (!strip) return;
    // Read once, so both tests judge the same position even after the first has moved the strip to
    // 0. At 0.5 both arrows are enabled; at 0.985 the strip snaps to 1 and the right arrow is
    // disabled.
    const float position = strip->value();
    if (position <= 0) {
        strip->SetValue(0);
        eng::SetInteractable(hud->btMoveScrollLeft, false);
        activeScrollBar = false;
    } else {
        eng::SetInteractable(hud->btMoveScrollLeft, true);
    }
    if (position >= ScrollEndAt) {
        strip->SetValue(1);
        eng::SetInteractable(hud->btMoveScrollRight, false);
        activeScrollBar = false;
    } else {
        eng::SetInteractable(hud->btMoveScrollRight, true);
    }
}

void ShopSistem::ActiveShopAjustScrollBar() {
    const data::Valores* record = Record();
    if (!record) return;
    for (const eng::Handle<CardShop>& card : cardShop) {
        CardShop* c = card.Get();
        // Matches by the card's own skin number, not by its index.
        if (c && c->mySkinInCard == record->actualSkin) c->AdjustScrollBar();
    }
}

} // namespace shop
