/*
 * Puts a working shop together from engine objects, so that the tests can press its controls
 * without a scene file. OpenShop clears away the last shop, builds the cards and, if asked, the
 * HUD, and wakes the shop once everything is linked. Element and Controller supply the parts,
 * while shopObjects remembers what the next call has to destroy. The HUD callbacks write into
 * shopButtonStates and reloads, which the tests read afterwards.
 */
#include "game/shop/ShopFixture.h"

namespace test {

std::shared_ptr<eng::AnimatorController> ShopFixture::Controller(const std::vector<std::string>& states,
                                                                 const std::vector<std::string>& parameters) {
    auto controller = std::make_shared<eng::AnimatorController>();
    const auto still = std::make_shared<const eng::AnimationClip>();
    // Idle goes first, as the state an animator is in until something else is played; the tests
    // read it as "nothing happened". The states share one empty clip, so playing one changes the
    // state's name and moves nothing.
    controller->states.push_back({"Idle", still, {}});
    for (const std::string& state : states) controller->states.push_back({state, still, {}});
    for (const std::string& parameter : parameters) controller->parameters.push_back({parameter, false});
    return controller;
}

eng::GameObject& ShopFixture::Element(const std::string& name, eng::GameObject* parent) {
    eng::GameObject& object = engine.CreateObject(name, parent ? &parent->transform() : nullptr);
    object.AddComponent<eng::RectTransform>();
    // Records roots alone: OpenShop destroys these and counts on their children going with them,
    // so a listed child would be destroyed twice.
    if (!parent) shopObjects.push_back(&object);
    return object;
}

shop::ShopSistem& ShopFixture::OpenShop(const std::vector<int>& prices, bool withHud) {
    // Tests that loop over cases call this repeatedly on one engine, so the old objects and
    // everything recorded about them go first.
    for (eng::GameObject* object : shopObjects) engine.DestroyNow(*object);
    shopObjects.clear();
    shopButtonStates.clear();
    reloads = 0;
    hud = {};
    eng::GameObject& shopObject = engine.CreateObject("ShopSistem");
    shopObjects.push_back(&shopObject);
    // Kept inactive until the cards and the HUD are in place, so that the shop does not wake half
    // built.
    shopObject.SetActive(false);
    shopSistem = &shopObject.AddComponent<shop::ShopSistem>();
    shopSistem->spriteButtonColor = {"buy-0", "buy-1", "buy-2", "buy-3", "buy-4"};
    shopSistem->spriteButtonNoColor = {"buy-off-0", "buy-off-1", "buy-off-2", "buy-off-3", "buy-off-4"};
    for (size_t i = 0; i < prices.size(); ++i) {
        eng::GameObject& card = Element("Card" + std::to_string(i));
        card.AddComponent<eng::UiImage>().sprite = "card";
        card.AddComponent<eng::Button>();
        card.AddComponent<eng::Animator>().controller = Controller({"CardClickExit"});
        auto& c = card.AddComponent<shop::CardShop>();
        c.mySkinInCard = static_cast<int>(i);
        c.priceSkin = prices[i];
        // Card 1 sits at 0.1 on the strip, card 2 at 0.2, and so on.
        c.valorPoisitionSkinInScrollBar = static_cast<float>(i) / 10;
        c.spCardSelectedSkin = "card-worn";
        c.lockedSkin = "locked-" + std::to_string(i);
        c.unlockedSkin = "skin-" + std::to_string(i);
        eng::GameObject& buy = Element("buy", &card);
        buy.AddComponent<eng::UiImage>();
        c.buttonBuy = &buy;
        c.imageButtonBuy = &buy.AddComponent<eng::Button>();
        eng::GameObject& wear = Element("wear", &card);
        c.buttonPlay = &wear;
        c.imageButtonPlay = &wear.AddComponent<eng::Button>();
        c.coinImage = &Element("coin", &card);
        c.priceText = &Element("price", &card).AddComponent<eng::Text>();
        eng::GameObject& picture = Element("picture", &card);
        c.imMySkin = &picture.AddComponent<eng::UiImage>();
        // The picture starts as the unlocked one, so a card for sale shows its locked picture only
        // if the shop's code has put it there.
        c.imMySkin->sprite = c.unlockedSkin;
        eng::GameObject& name = Element("name", &card);
        c.txNameSkin = &name.AddComponent<eng::Text>();
        c.rtMyNameSkinTransform = name.GetComponent<eng::RectTransform>();
        c.txNameSkin->text = "名" + std::to_string(i);
        auto& badge = Element("badge", &card).AddComponent<eng::Animator>();
        badge.controller = Controller({"Shake", "Exit"});
        c.animNotificaion = &badge;
        shopSistem->cardShop.push_back(&c);
    }
    // Links each card to all the others but not to itself: of three cards, card 0 gets cards 1 and
    // 2.
    for (const auto& card : shopSistem->cardShop)
        for (const auto& other : shopSistem->cardShop)
            if (other != card) card->activedAnim.push_back(other);
    if (withHud) {
        eng::GameObject& button = Element("btShop");
        hud.animShopButton = &button.AddComponent<eng::Animator>();
        hud.animShopButton->controller = Controller({"LevelComecoFase"}, {"ShopNot"});
        hud.txButtonShopNotification = &Element("txNotification").AddComponent<eng::Text>();
        hud.shopMyCoins = &Element("txCoins").AddComponent<eng::Text>();
        hud.scrollMySkins = &Element("scrollMySkins").AddComponent<eng::Scrollbar>();
        hud.btMoveScrollRight = &Element("right").AddComponent<eng::Button>();
        hud.btMoveScrollLeft = &Element("left").AddComponent<eng::Button>();
        hud.goPopUpShop = &Element("PopUpShop");
        // Starts hidden, so that a visible popup proves that a purchase opened it.
        hud.goPopUpShop->SetActive(false);
        hud.animMyPopUpShop = &hud.goPopUpShop->AddComponent<eng::Animator>();
        hud.animMyPopUpShop->controller = Controller({"AnimPopUpCompra2"});
        hud.imCardBackGround = &Element("background", hud.goPopUpShop.Get()).AddComponent<eng::UiImage>();
        hud.imSpriteSkinPopUpShop = &Element("picture", hud.goPopUpShop.Get()).AddComponent<eng::UiImage>();
        hud.txPriceSkinPopUpShop = &Element("price", hud.goPopUpShop.Get()).AddComponent<eng::Text>();
        hud.txNameSkinPopUpShop = &Element("name", hud.goPopUpShop.Get()).AddComponent<eng::Text>();
        hud.goPopUpShopButtonBuy = &Element("buy", hud.goPopUpShop.Get());
        hud.goPopUpShopButtonPlay = &Element("wear", hud.goPopUpShop.Get());
        hud.goPopUpImageCoin = &Element("coin", hud.goPopUpShop.Get());
        // Both callbacks merely record the call; no level is reloaded in a test.
        hud.buttonShopDesabled = [this](bool desabled) { shopButtonStates.push_back(desabled); };
        hud.reloadChoseSkin = [this] { ++reloads; };
        // Without this call the shop has no HUD at all, and the fixture's own hud stays empty too.
        shopSistem->SetHud(hud);
    }
    shopObject.SetActive(true);
    // One frame runs the start steps. Work that the shop delays needs RunSeconds in the test.
    engine.Frame(FrameTime);
    return *shopSistem;
}

std::vector<int> ShopFixture::Listed() {
    std::vector<int> skins;
    // An empty entry becomes -1, so it shows up as a mismatch in the comparison instead of being
    // dereferenced.
    for (const auto& card : data::JsonLoad::instance->valores.cardShopList)
        skins.push_back(card ? card->mySkinInCard : -1);
    return skins;
}

} // namespace test
