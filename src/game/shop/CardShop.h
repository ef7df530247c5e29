#pragma once
// One skin's card in the shop: it sells its skin for coins, or, once the skin is owned, lets the
// player wear it. The shop lists the card of skin number i at index i of its cards.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class Button;
class RectTransform;
class Text;
class UiImage;
} // namespace eng

namespace shop {

class ShopSistem;

class CardShop : public eng::Component {
public:
    static constexpr float SelectedCardScale = 1.1f;
    static constexpr float SelectedNameScale = 0.95f;
    static constexpr float SelectedCardRise = 3.0f;
    static constexpr float SelectedNameDrop = 5.0f;

    int mySkinInCard = 0;
    // 0: the card never raises the affordable-skin notification.
    int priceSkin = 0;
    float valorPoisitionSkinInScrollBar = 0;
    eng::Handle<eng::GameObject> buttonBuy;
    eng::Handle<eng::GameObject> buttonPlay;
    eng::Handle<eng::GameObject> coinImage;
    eng::Handle<eng::Button> imageButtonBuy;
    eng::Handle<eng::Button> imageButtonPlay;
    eng::Handle<eng::Animator> animNotificaion;
    eng::Handle<eng::Text> priceText;
    eng::Handle<eng::UiImage> imImageButtonBuy;
    eng::Handle<eng::UiImage> imMySkin;
    std::string lockedSkin;
    std::string unlockedSkin;
    std::string spCardSelectedSkin;
    std::string spCardSkin;
    // The skin's name as shown, in the current language: the name text carries it in every
    // language and shows the chosen one.
    std::string nameSkin;
    eng::Handle<eng::Text> txNameSkin;
    eng::Handle<eng::RectTransform> rtMyNameSkinTransform;
    std::vector<eng::Handle<CardShop>> activedAnim;
    bool active = false;
    eng::Handle<eng::RectTransform> rtMyCardTransform;
    eng::Handle<eng::Button> btMyButton;
    eng::Handle<eng::Animator> myAnim;
    eng::Handle<eng::UiImage> imMyCard;

    void Start() override;

    void BuySkin(bool IfBuyShopActiveAnim);
    void ChoseSkin();
    void SellectButton();
    void AdjustScrollBar();
    void NotificationSkin();
    void DesabledNotification(bool desabledWhatCardActive);
    void MyPriceIsEqualCoins();
    void SwitcButtonPlay();
    void SwitchTranslate();
    void TranslateButtons();
    void TranslateUnlocked(int whatTx);
    void DesabledClickAnim();
    // The owned or selected label again, in the language now chosen.
    void TranslateLabel();

    // Owned: skin 0, or bought.
    bool Owned() const;
    bool Worn() const;
    // The label under the picture for this language code: 0 unlocked, 1 selected; empty for any
    // other code or text.
    static std::string UnlockedLabel(int language, int whatTx);

private:
    void PresentWorn();
    void PresentOwned(bool bought);
    void PresentForSale();
};

} // namespace shop
