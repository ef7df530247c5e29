#pragma once
// The level HUD's elements that the shop fills and animates, and what the shop asks of the level
// through the HUD. The HUD sits above the shop, so it hands these over when it starts; the menu
// has no level HUD, and its shop then leaves the HUD alone.
#include <functional>

#include "engine/core/Handle.h"

namespace eng {
class Animator;
class Button;
class Scrollbar;
class Text;
class UiImage;
} // namespace eng

namespace shop {

struct ShopHud {
    eng::Handle<eng::Animator> animShopButton;
    eng::Handle<eng::Text> txButtonShopNotification;
    eng::Handle<eng::Text> shopMyCoins;
    eng::Handle<eng::Scrollbar> scrollMySkins;
    eng::Handle<eng::Button> btMoveScrollRight;
    eng::Handle<eng::Button> btMoveScrollLeft;
    eng::Handle<eng::Animator> animMyPopUpShop;
    eng::Handle<eng::UiImage> imCardBackGround;
    eng::Handle<eng::UiImage> imSpriteSkinPopUpShop;
    eng::Handle<eng::Text> txPriceSkinPopUpShop;
    eng::Handle<eng::Text> txNameSkinPopUpShop;
    eng::Handle<eng::GameObject> goPopUpShop;
    eng::Handle<eng::GameObject> goPopUpShopButtonBuy;
    eng::Handle<eng::GameObject> goPopUpShopButtonPlay;
    eng::Handle<eng::GameObject> goPopUpImageCoin;
    // The shop button takes presses (false) or not (true).
    std::function<void(bool desabled)> buttonShopDesabled;
    // The level starts again behind the loading panel, wearing the chosen skin.
    std::function<void()> reloadChoseSkin;
};

} // namespace shop
