#pragma once
// A level's shop built by hand: the saved record, the shop with one card per price (skin number i
// at index i), and the HUD elements the level HUD hands the shop. Each card has its buy and wear
// controls, its price label, picture and badge.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/DataFixture.h"
#include "game/shop/CardShop.h"
#include "game/shop/ShopSistem.h"

namespace test {

class ShopFixture : public DataFixture {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // The saved record of a first start, with this balance.
    data::Valores& Saved(int coins = 0) {
        data::Valores& record = StartScene().valores;
        record.actualCoins = coins;
        return record;
    }

    // The shop with a card per price, in place of the last one; withHud: as in a level scene,
    // else as in the menu.
    shop::ShopSistem& OpenShop(const std::vector<int>& prices, bool withHud = true);

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += FrameTime) engine.Frame(FrameTime);
    }

    shop::CardShop& Card(size_t skin) { return *shopSistem->cardShop[skin].Get(); }
    bool BuyShown(size_t skin) { return Card(skin).buttonBuy->activeSelf(); }
    bool WearShown(size_t skin) { return Card(skin).buttonPlay->activeSelf(); }
    std::string Label(size_t skin) { return Card(skin).priceText->text; }
    std::string Badge(size_t skin) { return Card(skin).animNotificaion->CurrentState(); }
    std::vector<int> Listed();

    // A controller whose states hold still, with these bool parameters starting false.
    static std::shared_ptr<eng::AnimatorController> Controller(const std::vector<std::string>& states,
                                                               const std::vector<std::string>& parameters = {});

    eng::GameObject& Element(const std::string& name, eng::GameObject* parent = nullptr);

    // The objects of the last shop opened, which the next one replaces.
    std::vector<eng::GameObject*> shopObjects;
    shop::ShopSistem* shopSistem = nullptr;
    shop::ShopHud hud;
    std::vector<bool> shopButtonStates; // every ButtonShopDesabled the shop asked for
    int reloads = 0;
};

} // namespace test
