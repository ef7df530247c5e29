// The shop's cards that carry the affordable-skin notification, rebuilt from the saved flags when
// a level's HUD starts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "game/data/DataFixture.h"
#include "game/shop/CardShop.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/UIManager.h"

namespace {

using data::JsonLoad;
using Cards = std::vector<eng::Handle<shop::CardShop>>;

// Builds a scene by hand from a shop with plain cards and, where a case needs it, a HUD. Expected
// cards are given as indices into the shop's list, and the comparison is by object identity.
class RecalculedListTest : public test::DataFixture {
protected:
    // A card's position in cardShop is the index that the saved flags refer to. The cards are
    // created under the shop object and are not recorded themselves; the handles are returned as a
    // copy, to compare with later.
    Cards AddShop(int cards) {
        eng::GameObject& object = Scene("ShopSistem");
        auto& shop = object.AddComponent<shop::ShopSistem>();
        for (int i = 0; i < cards; ++i) {
            eng::GameObject& card = engine.CreateObject("Card " + std::to_string(i), &object.transform());
            shop.cardShop.push_back(&card.AddComponent<shop::CardShop>());
        }
        return shop.cardShop;
    }

    // The HUD with its shop button, which shows the notification until something clears it.
    eng::Animator& AddHud() {
        // The smallest controller that will do: ShopNot starts out true, and both states share one
        // empty clip, so the tests can read the parameter and the state name without any real
        // animation.
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->parameters = {{"ShopNot", true}};
        const auto still = std::make_shared<const eng::AnimationClip>();
        controller->states = {{"ShopNotification", still, {}}, {"LevelComecoFase", still, {}}};
        auto& button = Scene("btShop").AddComponent<eng::Animator>();
        button.controller = controller;
        Scene("Canvas").AddComponent<ui::UIManager>().animShopButton = &button;
        return button;
    }

    // An object of the scene that the next case starts without.
    eng::GameObject& Scene(const std::string& name) {
        eng::GameObject& object = engine.CreateObject(name);
        sceneObjects.push_back(&object);
        return object;
    }

    // Clearing the list matters as much as destroying the objects, because the next call would
    // otherwise destroy them again through dangling pointers.
    void NewScene() {
        for (eng::GameObject* object : sceneObjects) engine.DestroyNow(*object);
        sceneObjects.clear();
    }

    // Unwraps the handles to raw pointers, so that a mismatch in identity, order or length fails a
    // plain vector comparison.
    static std::vector<shop::CardShop*> Listed(const data::Valores& v) {
        std::vector<shop::CardShop*> cards;
        for (const auto& card : v.cardShopList) cards.push_back(card.Get());
        return cards;
    }

    static std::vector<shop::CardShop*> At(const Cards& cards, const std::vector<int>& indices) {
        std::vector<shop::CardShop*> picked;
        for (int i : indices) picked.push_back(cards[static_cast<size_t>(i)].Get());
        return picked;
    }

    std::vector<eng::GameObject*> sceneObjects;
};

TEST_F(RecalculedListTest, PairsEachRaisedFlagWithTheCardAtItsIndex) {
    const Cards cards = AddShop(3);
    const struct {
        std::vector<bool> flags;
        std::vector<int> cards;
    } cases[] = {
        {{true, false, true}, {0, 2}},
        {{false, true}, {1}},
        {std::vector<bool>(50, true), {0, 1, 2}},
        {{false, false, false, true}, {}}, // a flag past the shop's last card
        {{}, {}},
    };
    // One Valores serves all the cases, so they also check that the list is replaced and not added
    // to: after cards 0 and 2, the second case must leave card 1 alone.
    data::Valores v;
    for (const auto& c : cases) {
        v.whatCardActiveInList = c.flags;
        v.RecalculedList(cards);
        EXPECT_EQ(Listed(v), At(cards, c.cards));
    }
}

TEST_F(RecalculedListTest, TheLevelHudsStartRebuildsTheListAndClearsAnUnneededNotification) {
    // The first file already holds a list entry, which must give way to card 1. The last case
    // raises both flags without a HUD and still expects an empty list, which ties the rebuild to
    // the HUD's start and not to loading the data.
    const struct {
        const char* what;
        const char* file;
        bool hud;
        std::vector<int> listed;
        bool notification;
    } cases[] = {
        {"a raised flag", R"({"whatCardActiveInList": [false, true], "cardShopList": [{"id": 3}]})", true, {1}, true},
        {"no raised flag", R"({"whatCardActiveInList": [false, false]})", true, {}, false},
        {"a flag past the last card", R"({"whatCardActiveInList": [false, false, true]})", true, {}, false},
        {"the menu has no level HUD", R"({"whatCardActiveInList": [true, true]})", false, {}, true},
    };
    for (const auto& c : cases) {
        NewScene();
        // The files, the shop and the HUD must all be in place before StartScene, because the
        // start is what reads the flags and pairs them with the cards.
        test::TempDir::WriteFile(MarkerFile(), "");
        test::TempDir::WriteFile(DataFile(), c.file);
        const Cards cards = AddShop(2);
        eng::Animator* button = c.hud ? &AddHud() : nullptr;

        const JsonLoad& load = StartScene();

        EXPECT_EQ(Listed(load.valores), At(cards, c.listed)) << c.what;
        if (!button) continue;
        EXPECT_EQ(button->GetBool("ShopNot"), c.notification) << c.what;
        EXPECT_EQ(button->CurrentState(), c.notification ? "ShopNotification" : "LevelComecoFase") << c.what;
    }
}

TEST_F(RecalculedListTest, ListedCardsAreSavedAsEntriesThatReadersSkip) {
    const Cards cards = AddShop(2);
    JsonLoad& load = StartScene();
    load.valores.whatCardActiveInList = {true, true};
    load.valores.RecalculedList(cards);
    // The card is destroyed after it was listed, so its handle stays in the list with nothing
    // behind it. It must be saved as null and not dropped, which keeps the count at 2.
    engine.DestroyNow(cards[1]->gameObject());
    load.SaveDados();
    const auto saved = nlohmann::json::parse(test::TempDir::ReadFile(DataFile()))["cardShopList"];
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].is_object());
    EXPECT_TRUE(saved[1].is_null());
}

} // namespace
