/*
 * Checks how RecalculedList turns the flags in whatCardActiveInList into cardShopList and into the
 * state of the shop button. A test builds the shop, and mostly a HUD, in an empty scene, then
 * StartScene hands over the JsonLoad whose valores it edits or reads. The button's ShopNot
 * parameter and current state show whether a notification is up. Tests that begin from saved data
 * write the marker and data files before StartScene, because the load happens there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/DataFixture.h"
#include "engine/core/Json.h"
#include "engine/anim/Animator.h"
#include "game/shop/CardShop.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/UIManager.h"

namespace {

using data::JsonLoad;

// A level scene's shop with its cards and the HUD's shop button, or the menu's shop without a HUD.
class RecalculedListTest : public test::DataFixture {
protected:
    // Cards are pushed in creation order, so flag i in the saved array belongs to the object named
    // "Card i".
    void AddShop(int cards) {
        eng::GameObject& object = engine.CreateObject("Shop");
        auto& shop = object.AddComponent<shop::ShopSistem>();
        for (int i = 0; i < cards; ++i) {
            eng::GameObject& card = engine.CreateObject("Card " + std::to_string(i), &object.transform());
            shop.cardShop.push_back(&card.AddComponent<shop::CardShop>());
        }
    }

    // Both states share one empty clip, since the tests compare state names and never an animated
    // pose.
    void AddHud() {
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->parameters = {{"ShopNot", true}};
        const auto still = std::make_shared<const eng::AnimationClip>();
        controller->states = {{"ShopNotification", still, {}}, {"LevelComecoFase", still, {}}};
        eng::GameObject& button = engine.CreateObject("btShop");
        shopButton = &button.AddComponent<eng::Animator>();
        shopButton->controller = controller;
        auto& hud = engine.CreateObject("Canvas").AddComponent<ui::UIManager>();
        hud.animShopButton = shopButton;
    }

    // Unwraps the handles in list order, so one vector comparison checks order, duplicates and
    // missing cards together.
    std::vector<shop::CardShop*> Listed(const data::Valores& v) const {
        std::vector<shop::CardShop*> cards;
        for (const auto& card : v.cardShopList) cards.push_back(card.Get());
        return cards;
    }

    // Puts the button in the raised state before a recalculation, so a lowered one afterwards must
    // be the work of RecalculedList. Needs AddHud first, because shopButton is null until then.
    void RaiseNotification() {
        shopButton->SetBool("ShopNot", true);
        shopButton->Play("ShopNotification");
    }

    shop::CardShop* Card(int i) const {
        return shop::ShopSistem::instance->cardShop[static_cast<size_t>(i)].Get();
    }

    // Stays null in a scene built without AddHud.
    eng::Animator* shopButton = nullptr;
};

TEST_F(RecalculedListTest, PairsEachRaisedFlagWithTheCardAtItsIndex) {
    AddHud();
    AddShop(3);
    JsonLoad& load = StartScene();
    const struct {
        std::vector<bool> flags;
        std::vector<int> cards;
    } cases[] = {
        {{true, false, true}, {0, 2}},
        {{false, true}, {1}},
        {std::vector<bool>(50, true), {0, 1, 2}},
    };
    // Fifty raised flags against three cards list just cards 0, 1 and 2, so surplus flags are
    // ignored.
    for (const auto& c : cases) {
        RaiseNotification();
        load.valores.whatCardActiveInList = c.flags;
        load.valores.RecalculedList();
        std::vector<shop::CardShop*> expected;
        for (int i : c.cards) expected.push_back(Card(i));
        EXPECT_EQ(Listed(load.valores), expected);
        EXPECT_EQ(shopButton->CurrentState(), "ShopNotification");
        EXPECT_TRUE(shopButton->GetBool("ShopNot"));
    }
}

TEST_F(RecalculedListTest, WithoutARaisedFlagTheShopButtonLosesItsNotification) {
    const std::vector<bool> cases[] = {
        std::vector<bool>(50, false),
        {},
        {false, false, false, true}, // a flag past the shop's last card
    };
    AddHud();
    AddShop(3);
    JsonLoad& load = StartScene();
    // The previous round lowered the notification, so it is raised again for each case.
    for (const auto& flags : cases) {
        RaiseNotification();
        load.valores.whatCardActiveInList = flags;
        load.valores.RecalculedList();
        EXPECT_TRUE(load.valores.cardShopList.empty());
        EXPECT_FALSE(shopButton->GetBool("ShopNot"));
        EXPECT_EQ(shopButton->CurrentState(), "LevelComecoFase");
    }
}

TEST_F(RecalculedListTest, SceneStartRebuildsTheListFromTheSavedFlags) {
    test::TempDir::WriteFile(MarkerFile(), "");
    // Flag 1 is the one raised, so Card(1) is expected; the saved cardShopList entry adds nothing.
    // No explicit RecalculedList call is made here.
    test::TempDir::WriteFile(DataFile(), R"({"whatCardActiveInList": [false, true], "cardShopList": [{"id": 3}]})");
    AddHud();
    AddShop(2);
    const JsonLoad& load = StartScene();
    EXPECT_EQ(Listed(load.valores), std::vector<shop::CardShop*>{Card(1)});
}

TEST_F(RecalculedListTest, InTheMenuTheListStaysEmpty) {
    test::TempDir::WriteFile(MarkerFile(), "");
    test::TempDir::WriteFile(DataFile(), R"({"whatCardActiveInList": [true, true]})");
    // Both flags are raised and both cards exist; what this scene lacks is the HUD.
    AddShop(2);
    const JsonLoad& load = StartScene();
    EXPECT_TRUE(load.valores.cardShopList.empty());
}

TEST_F(RecalculedListTest, ListedCardsAreSavedAsEntriesThatReadersSkip) {
    AddHud();
    AddShop(2);
    JsonLoad& load = StartScene();
    load.valores.whatCardActiveInList = {true, true};
    load.valores.RecalculedList();
    // Destroying the card after it was listed leaves its entry in place. It is saved as null, so
    // the array keeps two elements.
    engine.DestroyNow(Card(1)->gameObject());
    load.SaveDados();
    const auto saved = nlohmann::json::parse(test::TempDir::ReadFile(DataFile()))["cardShopList"];
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].is_object());
    EXPECT_TRUE(saved[1].is_null());
}

} // namespace
