/*
 * Shows one skin card as for sale, owned or worn, working out which from the player's record of
 * coins, purchases and worn skin. Actions change the record first, and SwitcButtonPlay then
 * redraws the card from it, so the look is not stored separately. The affordable-skin notification
 * is a flag per skin in the same record: MyPriceIsEqualCoins raises it, and NotificationSkin or
 * DesabledNotification drops it and has the shop recalculate its list. Calls that go through the
 * shop or its HUD are skipped when either is absent.
 */
#include "game/shop/CardShop.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Elements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/LanguageTable.h"
#include "game/data/Valores.h"
#include "game/shop/ShopSistem.h"

namespace shop {

MUD_COMPONENT(CardShop) {
    t.Field("mySkinInCard", &CardShop::mySkinInCard)
        .Field("priceSkin", &CardShop::priceSkin)
        .Field("valorPoisitionSkinInScrollBar", &CardShop::valorPoisitionSkinInScrollBar)
        .Field("buttonBuy", &CardShop::buttonBuy)
        .Field("buttonPlay", &CardShop::buttonPlay)
        .Field("coinImage", &CardShop::coinImage)
        .Field("imageButtonBuy", &CardShop::imageButtonBuy)
        .Field("imageButtonPlay", &CardShop::imageButtonPlay)
        .Field("animNotificaion", &CardShop::animNotificaion)
        .Field("priceText", &CardShop::priceText)
        .Field("imMySkin", &CardShop::imMySkin)
        .Field("lockedSkin", &CardShop::lockedSkin)
        .Field("unlockedSkin", &CardShop::unlockedSkin)
        .Field("spCardSelectedSkin", &CardShop::spCardSelectedSkin)
        .Field("txNameSkin", &CardShop::txNameSkin)
        .Field("rtMyNameSkinTransform", &CardShop::rtMyNameSkinTransform)
        .Field("activedAnim", &CardShop::activedAnim)
        .Op("BuySkin", &CardShop::BuySkin)
        .Op("ChoseSkin", &CardShop::ChoseSkin)
        .Op("SellectButton", &CardShop::SellectButton);
}

namespace {

constexpr const char* Shake = "Shake";
constexpr const char* Exit = "Exit";
constexpr const char* CardClickExit = "CardClickExit";
// The price sits to the right of the coin symbol.
constexpr const char* PriceIndent = "     ";

// Without a record the player counts as having no coins, so a card with a positive price shows its
// buy button disabled.
int Coins() {
    const data::Valores* record = Record();
    return record ? record->actualCoins : 0;
}

int Language() {
    const data::Valores* record = Record();
    return record ? record->language : 0;
}

// The shift is relative to where the element is now, so calls add up: two moves of 3 raise it by
// 6. Scale below sets an absolute size instead.
void Move(const eng::Handle<eng::RectTransform>& rect, float up) {
    if (eng::RectTransform* r = rect.Get()) {
        eng::Vec3 position = r->transform().position();
        position[1] += up;
        r->transform().SetPosition(position);
    }
}

void Scale(const eng::Handle<eng::RectTransform>& rect, float scale) {
    if (eng::RectTransform* r = rect.Get()) r->transform().SetLocalScale({scale, scale, scale});
}

} // namespace

void CardShop::Start() {
    myAnim = GetComponent<eng::Animator>();
    imMyCard = GetComponent<eng::UiImage>();
    // The normal card picture is kept before SwitcButtonPlay runs, because PresentWorn replaces it
    // with the selected one.
    if (const eng::UiImage* card = imMyCard.Get()) spCardSkin = card->sprite;
    btMyButton = GetComponent<eng::Button>();
    rtMyCardTransform = GetComponent<eng::RectTransform>();
    if (const eng::Button* buy = imageButtonBuy.Get()) imImageButtonBuy = buy->GetComponent<eng::UiImage>();
    // Must follow the lookups above: PresentWorn works on the card's own button, animator, image
    // and transform, and a handle still empty would leave that part of the look out.
    SwitcButtonPlay();
    if (Worn()) SetInteractable(imageButtonPlay, false);
    NotificationSkin();
    SwitchTranslate();
    TranslateButtons();
}

// Skin 0 is owned even when there is no record; every other skin needs a record that lists it as
// purchased.
bool CardShop::Owned() const {
    const data::Valores* record = Record();
    return mySkinInCard == 0 || (record && record->IsSkinPurchased(mySkinInCard));
}

bool CardShop::Worn() const {
    const data::Valores* record = Record();
    return record && record->actualSkin == mySkinInCard;
}

// ---- presentation -------------------------------------------------------------------------------

void CardShop::SwitcButtonPlay() {
    const data::Valores* record = Record();
    // Worn is tested first because a worn skin is normally owned as well, and the owned look would
    // offer the play button again. Skin 0 comes next, as it is owned without a purchase entry.
    if (Worn())
        PresentWorn();
    else if (mySkinInCard == 0)
        PresentOwned(false);
    else if (record && record->IsSkinPurchased(mySkinInCard))
        PresentOwned(true);
    else
        PresentForSale();
}

void CardShop::PresentWorn() {
    eng::SetActive(buttonBuy, false);
    eng::SetActive(buttonPlay, false);
    // The label goes into priceText, the same element that shows the price on a card for sale, so
    // a card shows either a price or a label.
    TranslateUnlocked(1);
    eng::SetInteractable(btMyButton, false);
    // The animator stays off while the skin is worn; DesabledClickAnim switches it on again once
    // another skin is.
    if (eng::Animator* anim = myAnim.Get()) anim->SetEnabled(false);
    Scale(rtMyCardTransform, SelectedCardScale);
    Scale(rtMyNameSkinTransform, SelectedNameScale);
    Move(rtMyCardTransform, SelectedCardRise);
    Move(rtMyNameSkinTransform, -SelectedNameDrop);
    eng::SetSprite(imMyCard, spCardSelectedSkin);
    eng::SetActive(coinImage, false);
}

void CardShop::PresentOwned(bool bought) {
    eng::SetActive(buttonBuy, false);
    eng::SetActive(buttonPlay, true);
    // Skin 0 is passed as not bought and keeps the picture it has, since it never went through the
    // locked picture that PresentForSale sets.
    if (bought) eng::SetSprite(imMySkin, unlockedSkin);
    TranslateUnlocked(0);
    eng::SetActive(coinImage, false);
}

void CardShop::PresentForSale() {
    eng::SetActive(buttonBuy, true);
    eng::SetActive(buttonPlay, false);
    eng::SetText(priceText, PriceIndent + std::to_string(priceSkin));
    eng::SetSprite(imMySkin, lockedSkin);
    // Having exactly the price is enough: with 100 coins a skin at 100 can be bought, with 99 the
    // button is disabled. BuySkin applies the same limit.
    eng::SetInteractable(imageButtonBuy, Coins() >= priceSkin);
}

std::string CardShop::UnlockedLabel(int language, int whatTx) {
    // An unknown label code gives an empty string, as does a language without an entry;
    // TranslateUnlocked takes empty to mean that the shown text stays.
    if (whatTx != 0 && whatTx != 1) return {};
    const auto label = data::LanguageTable::Pick(
        whatTx == 0 ? data::LanguageTable::Unlocked : data::LanguageTable::Selected, language);
    return label ? std::string(*label) : std::string();
}

// A card for sale is left out, because a label would overwrite its price.
void CardShop::TranslateLabel() {
    if (Worn())
        TranslateUnlocked(1);
    else if (Owned())
        TranslateUnlocked(0);
}

void CardShop::TranslateUnlocked(int whatTx) {
    const std::string label = UnlockedLabel(Language(), whatTx);
    if (!label.empty()) eng::SetText(priceText, label);
}

// Copies what the text holds at this moment, so after a change of language it has to run again,
// once the text shows the new name.
void CardShop::SwitchTranslate() {
    if (const eng::Text* name = txNameSkin.Get()) nameSkin = name->text;
}

void CardShop::TranslateButtons() {
    const ShopSistem* shop = ShopSistem::instance.Get();
    const std::optional<size_t> column = ShopSistem::ButtonColumn(Language());
    if (!shop || !column) return;
    // The two sprite lists are checked separately, so when one is too short for this language's
    // column, the other is still applied and the missing sprite stays as it was.
    if (*column < shop->spriteButtonColor.size()) eng::SetSprite(imImageButtonBuy, shop->spriteButtonColor[*column]);
    if (eng::Button* buy = imageButtonBuy.Get(); buy && *column < shop->spriteButtonNoColor.size())
        buy->disabledSprite = shop->spriteButtonNoColor[*column];
}

// ---- buying and wearing -------------------------------------------------------------------------

// A skin is paid once: a press that arrives after it was bought (a second tap in flight) buys
// nothing more.
void CardShop::BuySkin(bool IfBuyShopActiveAnim) {
    data::Valores* record = Record();
    // Everything is checked before anything is charged. With 120 coins and a price of 100 the
    // purchase leaves 20; with 99 coins the record is untouched.
    if (!record || Owned() || record->actualCoins < priceSkin) return;
    record->actualCoins -= priceSkin;
    record->SetSkinPurchased(mySkinInCard, true);
    ShopSistem* shop = ShopSistem::instance.Get();
    // Coins and purchase are both recorded by now, so the counter shows the reduced sum and
    // SwitcButtonPlay below finds the skin owned.
    if (shop) shop->ShowCoins();
    SwitcButtonPlay();
    if (IfBuyShopActiveAnim && shop) shop->IfBuyShopActiveAnim(*this);
}

// Only an owned skin can be worn.
void CardShop::ChoseSkin() {
    data::Valores* record = Record();
    if (!record || !Owned()) return;
    record->actualSkin = mySkinInCard;
    // The card is not redrawn here: the level's reload takes up the new skin. With no HUD or no
    // reload function, the choice is only recorded.
    const ShopSistem* shop = ShopSistem::instance.Get();
    const ShopHud* hud = shop ? shop->Hud() : nullptr;
    if (hud && hud->reloadChoseSkin) hud->reloadChoseSkin();
}

void CardShop::AdjustScrollBar() {
    const ShopSistem* shop = ShopSistem::instance.Get();
    const ShopHud* hud = shop ? shop->Hud() : nullptr;
    if (eng::Scrollbar* strip = hud ? hud->scrollMySkins.Get() : nullptr)
        strip->SetValue(valorPoisitionSkinInScrollBar);
}

// ---- the notification ---------------------------------------------------------------------------

void CardShop::MyPriceIsEqualCoins() {
    data::Valores* record = Record();
    const eng::GameObject* wear = buttonPlay.Get();
    // The notification is raised at exact equality: a price of 50 raises it at 50 coins, not at
    // 60. Free skins, purchased ones and cards already showing the play button are passed over.
    if (!record || (wear && wear->activeSelf()) || priceSkin == 0 || priceSkin != record->actualCoins ||
        record->IsSkinPurchased(mySkinInCard))
        return;
    record->cardShopList.push_back(this);
    record->SetCardActive(mySkinInCard, true);
    record->valorCoinsEqualPriceSkin = true;
    if (ShopSistem* shop = ShopSistem::instance.Get()) {
        const ShopHud* hud = shop->Hud();
        if (eng::Animator* button = hud ? hud->animShopButton.Get() : nullptr) button->SetBool("ShopNot", true);
        shop->ShowNotificationCount();
    }
}

void CardShop::NotificationSkin() {
    data::Valores* record = Record();
    if (!record || !record->IsCardActive(mySkinInCard)) return;
    // A raised flag outlives the exact match: set at 50 coins for a price of 50, the card still
    // shakes at 70. Once spending brings the coins down to 30, the flag is dropped.
    if (record->actualCoins >= priceSkin) {
        eng::Play(animNotificaion, Shake);
        return;
    }
    record->SetCardActive(mySkinInCard, false);
    if (ShopSistem* shop = ShopSistem::instance.Get()) shop->RecalculedList();
}

void CardShop::DesabledNotification(bool desabledWhatCardActive) {
    data::Valores* record = Record();
    if (!record || !record->IsCardActive(mySkinInCard)) return;
    eng::Play(animNotificaion, Exit);
    // With false only the animation ends and the flag survives, so NotificationSkin can shake the
    // card again. The flag changes before the shop recalculates, so that the shop works from the
    // new state.
    if (desabledWhatCardActive) record->SetCardActive(mySkinInCard, false);
    if (ShopSistem* shop = ShopSistem::instance.Get()) {
        shop->RecalculedList();
        shop->ShowNotificationCount();
    }
}

// ---- tapping a card -----------------------------------------------------------------------------

void CardShop::SellectButton() {
    // Marks this card as tapped, so that it plays its exit animation when a later tap on another
    // card calls its DesabledClickAnim.
    active = true;
    for (const eng::Handle<CardShop>& other : activedAnim)
        if (CardShop* c = other.Get()) c->DesabledClickAnim();
    SwitcButtonPlay();
    // Tapping the card counts as having seen its notification, so the flag is cleared along with
    // the animation.
    DesabledNotification(true);
}

void CardShop::DesabledClickAnim() {
    // A worn card is left alone, since enabling its animator would undo part of what PresentWorn
    // set up.
    if (Worn()) return;
    eng::Animator* anim = myAnim.Get();
    if (!anim) return;
    anim->SetEnabled(true);
    if (active) anim->Play(CardClickExit);
}

} // namespace shop
