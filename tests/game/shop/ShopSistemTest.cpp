// The skin shop of a level: buying, wearing, the affordable-skin notification, the labels by
// language and the card strip.
#include "game/shop/ShopFixture.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace test {
namespace {

class ShopTest : public ShopFixture {};

TEST_F(ShopTest, ACoinThatLandsExactlyOnAPriceRaisesTheNotification) {
    // The balance has to equal a price: 99 + 1 lands on 100 and lists skin 1, while 99 + 2 = 101
    // passes it and lists nothing.
    const struct {
        const char* what;
        int coins;
        int gained;
        std::vector<int> prices;
        std::vector<int> bought;
        std::vector<int> listed;
    } cases[] = {
        {"99 and one coin reach 100", 99, 1, {0, 100, 300}, {}, {1}},
        {"99 and a coin of 2 step over 100", 99, 2, {0, 100, 300}, {}, {}},
        {"two skins at the same price", 99, 1, {0, 100, 100, 300}, {}, {1, 2}},
        {"a bought skin is not offered", 99, 1, {0, 100, 300}, {1}, {}},
        {"a price of 0 never notifies", 0, 0, {0, 0, 300}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Valores& record = Saved(c.coins);
        // Set before the shop opens, so that the cards start out knowing what is owned.
        for (int skin : c.bought) record.SetSkinPurchased(skin, true);
        OpenShop(c.prices);
        // The coins arrive after the opening frame, which still saw the old balance, so the
        // notification must come from the call below.
        record.actualCoins += c.gained;
        shopSistem->ActiveAnimLoja();
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(record.valorCoinsEqualPriceSkin, !c.listed.empty());
        EXPECT_EQ(hud.animShopButton->GetBool("ShopNot"), !c.listed.empty());
        for (int skin : c.listed) EXPECT_TRUE(record.IsCardActive(skin));
        if (c.listed.empty()) continue;
        EXPECT_EQ(hud.txButtonShopNotification->text, std::to_string(c.listed.size()));
        // With two skins at one price either may be featured, so the test asks only that it is one
        // of those listed.
        const int featured = shopSistem->cardShopPrincipal->mySkinInCard;
        EXPECT_NE(std::find(c.listed.begin(), c.listed.end(), featured), c.listed.end());
        for (int skin : c.listed) EXPECT_EQ(Badge(static_cast<size_t>(skin)), "Shake");
    }
}

// At 101 coins skin 2 matches, but the notification for skin 1 is still open and the list stays as
// it was. Closing the popup lifts the hold without dropping skin 1, so the same balance then gives
// both.
TEST_F(ShopTest, APendingNotificationHoldsBackTheNextUntilThePopupIsClosed) {
    data::Valores& record = Saved(99);
    OpenShop({0, 100, 101});
    record.actualCoins = 100;
    shopSistem->ActiveAnimLoja();
    record.actualCoins = 101;
    shopSistem->ActiveAnimLoja();
    EXPECT_EQ(Listed(), std::vector<int>{1});
    shopSistem->X_PopUpShop();
    shopSistem->ActiveAnimLoja();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2}));
}

// The double press starts from 600 coins and must end at 350; paying twice would leave 100.
TEST_F(ShopTest, BuyingTakesThePriceOnceAndNeverMoreThanTheBalance) {
    const struct {
        const char* what;
        int coins;
        int presses;
        int coinsAfter;
        bool bought;
    } cases[] = {
        {"exactly the price", 250, 1, 0, true},
        {"more than the price", 400, 1, 150, true},
        {"one coin short", 249, 1, 249, false},
        {"a second press while the first is in flight", 600, 2, 350, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Valores& record = Saved(c.coins);
        OpenShop({0, 100, 250});
        EXPECT_EQ(Card(2).imageButtonBuy->interactable, c.coins >= 250);
        // Calls the card directly, past the button's interactable state, so the case with 249
        // coins tests the purchase's own check of the balance.
        for (int press = 0; press < c.presses; ++press) Card(2).BuySkin(true);
        EXPECT_EQ(record.actualCoins, c.coinsAfter);
        EXPECT_EQ(record.IsSkinPurchased(2), c.bought);
        EXPECT_EQ(BuyShown(2), !c.bought);
        EXPECT_EQ(WearShown(2), c.bought);
        EXPECT_EQ(hud.goPopUpShop->activeSelf(), c.bought);
        // The popup stays closed after a refused purchase, so there is nothing more to look at.
        if (!c.bought) continue;
        EXPECT_EQ(hud.shopMyCoins->text, std::to_string(c.coinsAfter));
        EXPECT_EQ(Card(2).imMySkin->sprite, "skin-2");
        EXPECT_EQ(hud.animMyPopUpShop->CurrentState(), "AnimPopUpCompra2");
        EXPECT_TRUE(hud.goPopUpShopButtonPlay->activeSelf());
        EXPECT_FALSE(hud.goPopUpShopButtonBuy->activeSelf());
    }
}

TEST_F(ShopTest, BuyingFromThePopupTurnsItsBuyIntoWearAndDropsTheCardsNotification) {
    data::Valores& record = Saved(99);
    OpenShop({0, 100});
    record.actualCoins = 100;
    shopSistem->ActiveAnimLoja();
    // Fills the popup from the featured card, here skin 1. It is not bought yet, hence the locked
    // picture and the price.
    shopSistem->ValorsInSkinForWhatValor();
    EXPECT_TRUE(hud.goPopUpShopButtonBuy->activeSelf());
    EXPECT_EQ(hud.txPriceSkinPopUpShop->text, "     100");
    EXPECT_EQ(hud.imSpriteSkinPopUpShop->sprite, "locked-1");
    EXPECT_EQ(hud.txNameSkinPopUpShop->text, "名1");

    // Takes no card: it buys the skin that the popup is showing.
    shopSistem->BuySkin();

    EXPECT_EQ(record.actualCoins, 0);
    EXPECT_TRUE(record.IsSkinPurchased(1));
    EXPECT_FALSE(hud.goPopUpShopButtonBuy->activeSelf());
    EXPECT_TRUE(hud.goPopUpShopButtonPlay->activeSelf());
    EXPECT_FALSE(hud.goPopUpImageCoin->activeSelf());
    // The purchase must clear every trace of the notification: the card's flag in the record, its
    // badge, the list, and the shop button's state and count.
    EXPECT_FALSE(record.IsCardActive(1));
    EXPECT_EQ(Badge(1), "Exit");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(hud.animShopButton->GetBool("ShopNot"));
    EXPECT_EQ(hud.txButtonShopNotification->text, "0");
}

TEST_F(ShopTest, EachCardShowsWhetherItsSkinIsWornOwnedOrForSale) {
    data::Valores& record = Saved(120);
    // Skin 2 is worn without being marked as bought. Being worn decides how its card looks, so it
    // offers neither buying nor wearing.
    record.actualSkin = 2;
    record.SetSkinPurchased(1, true);
    OpenShop({0, 100, 150, 200});
    const struct {
        size_t skin;
        bool buy, wear;
        const char* label;
        const char* picture;
    } cases[] = {
        {0, false, true, "Desbloqueada", "skin-0"}, // skin 0 is owned though never bought
        {1, false, true, "Desbloqueada", "skin-1"},
        {2, false, false, "  Selecionada", "skin-2"},
        {3, true, false, "     200", "locked-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        EXPECT_EQ(BuyShown(c.skin), c.buy);
        EXPECT_EQ(WearShown(c.skin), c.wear);
        EXPECT_EQ(Label(c.skin), c.label);
        EXPECT_EQ(Card(c.skin).imMySkin->sprite, c.picture);
        EXPECT_EQ(Card(c.skin).coinImage->activeSelf(), c.buy);
    }
    // 120 coins do not reach the price of 200.
    EXPECT_FALSE(Card(3).imageButtonBuy->interactable);
    // The worn card stands out from the rest: it can't be tapped, its animator is off, and it has
    // its own background and scale.
    EXPECT_FALSE(Card(2).btMyButton->interactable);
    EXPECT_FALSE(Card(2).myAnim->enabled());
    EXPECT_EQ(Card(2).imMyCard->sprite, "card-worn");
    EXPECT_FLOAT_EQ(Card(2).transform().localScale()[0], shop::CardShop::SelectedCardScale);
}

TEST_F(ShopTest, LabelsAndBuyButtonsFollowTheLanguage) {
    // Languages 1 and 2 share texts and picture, so from 2 on the picture's number is one behind
    // the language: 3 uses buy-2 and 5 uses buy-4.
    const struct {
        int language;
        const char* unlocked;
        const char* buySprite;
    } cases[] = {
        {0, "已解锁", "buy-0"},
        {1, "Desbloqueada", "buy-1"},
        {2, "Desbloqueada", "buy-1"},
        {3, "Débloqué", "buy-2"},
        {4, "Entsperrt", "buy-3"},
        {5, "Sbloccato", "buy-4"},
        {6, "", ""}, // no texts or pictures of its own: the card keeps what the scene gave it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        data::Valores& record = Saved(0);
        record.language = c.language;
        record.SetSkinPurchased(1, true);
        OpenShop({0, 100, 200});
        EXPECT_EQ(Label(1), c.unlocked);
        EXPECT_EQ(Card(2).imImageButtonBuy->sprite, c.buySprite);
        if (*c.buySprite) {
            // buySprite[4] is the digit after "buy-", so "buy-2" asks for "buy-off-2". The check
            // above keeps the empty name from being indexed.
            EXPECT_EQ(Card(2).imageButtonBuy->disabledSprite, std::string("buy-off-") + c.buySprite[4]);
        }
    }
}

TEST_F(ShopTest, ChoosingAnotherLanguageRelabelsTheOwnedAndWornCards) {
    data::Valores& record = Saved(0);
    record.SetSkinPurchased(1, true);
    OpenShop({0, 100, 200});
    // SwitchTranslate takes no argument, so the new language has to be in the record before the
    // call.
    record.language = 3;
    shopSistem->SwitchTranslate();
    EXPECT_EQ(Label(0), "  Sélectionné");
    EXPECT_EQ(Label(1), "Débloqué");
    // A price reads the same in every language, so the label of a card for sale stays while its
    // button picture changes.
    EXPECT_EQ(Label(2), "     200");
    EXPECT_EQ(Card(2).imImageButtonBuy->sprite, "buy-2");
}

// A picture name that is not known gives an empty text, even when it differs from a known one only
// in its last digit.
TEST_F(ShopTest, ThePopupNamesOnlyTheKnownNamePictures) {
    EXPECT_EQ(shop::ShopSistem::PigName("Ativo 6PLayer_9"), "彩虹猪");
    EXPECT_EQ(shop::ShopSistem::PigName("Ativo 3PAC4_1"), "战斗猪");
    EXPECT_EQ(shop::ShopSistem::PigName("Ativo 6PLayer_2"), "");
}

TEST_F(ShopTest, WearingAnOwnedSkinSavesItsNumberAndReloadsTheLevel) {
    data::Valores& record = Saved(0);
    record.SetSkinPurchased(2, true);
    OpenShop({0, 100, 200});
    // Skin 1 is not owned: the call must neither change the worn skin nor ask for a reload.
    Card(1).ChoseSkin();
    EXPECT_EQ(record.actualSkin, 0) << "skin 1 is not owned";
    EXPECT_EQ(reloads, 0);
    Card(2).ChoseSkin();
    EXPECT_EQ(record.actualSkin, 2);
    EXPECT_EQ(reloads, 1);
}

TEST_F(ShopTest, TheLevelsStartPutsTheSavedSkinIntoTheCurrentSkin) {
    const struct {
        int saved;
        // The skin whose mesh is expected, or -1 for none: no skin has the saved number 9, so the
        // mesh must end up null.
        int meshOf;
    } cases[] = {{2, 2}, {0, 0}, {9, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Saved(0).actualSkin = c.saved;
        // A new shop for each case, so the skins added below do not pile up from one case to the
        // next.
        OpenShop({0, 100, 200});
        std::vector<std::shared_ptr<eng::Mesh>> meshes;
        for (int i = 0; i < 3; ++i) {
            auto skin = std::make_shared<shop::SOPlayer>();
            skin->numberSkin = i;
            skin->myMesh = meshes.emplace_back(std::make_shared<eng::Mesh>());
            shopSistem->soSkins.push_back(skin);
        }
        shopSistem->soPlayer = std::make_shared<shop::SOPlayer>();
        // A number that no skin here has, so the last check can tell that the mesh is taken over
        // and the number is left alone.
        shopSistem->soPlayer->numberSkin = 77;
        shopSistem->Start_SkinModify();
        EXPECT_EQ(shopSistem->soPlayer->myMesh, c.meshOf < 0 ? nullptr : meshes[static_cast<size_t>(c.meshOf)]);
        EXPECT_EQ(shopSistem->soPlayer->numberSkin, 77);
    }
}

TEST_F(ShopTest, ThePendingNotificationShowsOnTheShopButtonOnceTheShopIsReady) {
    data::Valores& record = Saved(300);
    // The notification is pending from the record alone, as if left by an earlier run; no coin is
    // gained in this test.
    record.SetCardActive(2, true);
    OpenShop({0, 100, 300});
    shopSistem->RecalculedList();
    // Recalculating the list by hand does not touch the shop button, which is reported on only
    // after the shop's own delays.
    EXPECT_TRUE(shopButtonStates.empty());
    // The extra 0.05 s is three frames, enough to get past both delays despite rounding.
    RunSeconds(shop::ShopSistem::StartDelay + shop::ShopSistem::ReadyDelay + 0.05f);
    // The one entry is false, which means that the button was asked to be enabled, once.
    EXPECT_EQ(shopButtonStates, std::vector<bool>{false});
    EXPECT_TRUE(hud.animShopButton->GetBool("ShopNot"));
    EXPECT_EQ(hud.txButtonShopNotification->text, "1");
    EXPECT_EQ(shopSistem->cardShopPrincipal.Get(), &Card(2));
    EXPECT_EQ(Badge(2), "Shake");
}

TEST_F(ShopTest, ABalanceBelowAPendingPriceDropsItsNotification) {
    data::Valores& record = Saved(100);
    OpenShop({0, 100});
    // 100 coins equal the price of skin 1, so its notification is raised here and has something to
    // lose below.
    shopSistem->ActiveAnimLoja();
    // The record can change without the shop being told; the card notices at its next
    // NotificationSkin.
    record.actualCoins = 40;
    Card(1).NotificationSkin();
    EXPECT_FALSE(record.IsCardActive(1));
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(hud.animShopButton->GetBool("ShopNot"));
    EXPECT_EQ(hud.animShopButton->CurrentState(), "LevelComecoFase");
}

TEST_F(ShopTest, TappingACardDropsItsNotificationAndClosingTheShopSettlesTheButton) {
    data::Valores& record = Saved(99);
    OpenShop({0, 100, 100});
    record.actualCoins = 100;
    // Both skins cost 100, so both are listed, and dropping one must leave the other.
    shopSistem->ActiveAnimLoja();
    Card(1).SellectButton();
    EXPECT_EQ(Listed(), std::vector<int>{2});
    // The first tap has no earlier chosen card to put back, so card 2 has not moved. Tapping card
    // 2 afterwards plays the exit on card 1.
    EXPECT_EQ(Card(2).myAnim->CurrentState(), "Idle");
    // Closing the shop keeps the button's notification while a skin is still listed, and settles
    // it only when the list is empty, as at the second close below.
    shopSistem->DesabledNotficationX_ButtonShop();
    EXPECT_TRUE(hud.animShopButton->GetBool("ShopNot")) << "skin 2 still waits";
    Card(2).SellectButton();
    EXPECT_EQ(Card(1).myAnim->CurrentState(), "CardClickExit");
    shopSistem->DesabledNotficationX_ButtonShop();
    EXPECT_FALSE(hud.animShopButton->GetBool("ShopNot"));
    EXPECT_FALSE(record.valorCoinsEqualPriceSkin);
    EXPECT_EQ(hud.animShopButton->CurrentState(), "LevelComecoFase");
}

TEST_F(ShopTest, HoldingAnArrowScrollsTheStripToItsEndAndDisablesThatArrow) {
    Saved(0);
    OpenShop({0, 100});
    eng::Scrollbar& strip = *hud.scrollMySkins.Get();
    shopSistem->MoveScrollBar(0.05f);
    shopSistem->MoveScrollBar(0.05f); // a second press while held scrolls no faster
    RunSeconds(0.2f);
    // The range lies around the middle of the strip; its upper bound is there to catch a second
    // press that adds movement of its own.
    EXPECT_GT(strip.value(), 0.3f);
    EXPECT_LT(strip.value(), 0.7f);
    EXPECT_TRUE(hud.btMoveScrollLeft->interactable);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(strip.value(), 1);
    EXPECT_FALSE(hud.btMoveScrollRight->interactable);
    // Scrolling stops by itself at the end, without EndMoveScrollBar having been called.
    EXPECT_FALSE(shopSistem->activeScrollBar);

    shopSistem->MoveScrollBar(-0.05f);
    RunSeconds(0.05f);
    shopSistem->EndMoveScrollBar();
    // Time goes on after the release: a strip that was still moving would keep sliding away from
    // the end.
    RunSeconds(0.1f);
    EXPECT_LT(strip.value(), shop::ShopSistem::ScrollEndAt);
    EXPECT_GT(strip.value(), 0.8f);
    // The right arrow works again as soon as the strip has left its end.
    EXPECT_TRUE(hud.btMoveScrollRight->interactable);
}

TEST_F(ShopTest, OpeningTheShopScrollsToTheWornSkin) {
    Saved(0).actualSkin = 1;
    OpenShop({0, 100, 200});
    shopSistem->ActiveShopAjustScrollBar();
    // 0.1 is the strip position that the fixture gives card 1.
    EXPECT_FLOAT_EQ(hud.scrollMySkins->value(), 0.1f);
}

// The menu carries a shop for its skin choice but no level HUD.
TEST_F(ShopTest, AShopWithoutALevelHudLeavesTheHudAlone) {
    data::Valores& record = Saved(99);
    // A pending card makes the delayed start-up work handle a notification too, with no button to
    // show it on.
    record.SetCardActive(1, true);
    OpenShop({0, 100}, false);
    RunSeconds(0.5f);
    record.actualCoins = 100;
    shopSistem->ActiveAnimLoja();
    shopSistem->MoveScrollBar(0.1f);
    RunSeconds(0.1f);
    Card(1).BuySkin(true);
    Card(1).ChoseSkin();
    EXPECT_TRUE(record.IsSkinPurchased(1));
    EXPECT_EQ(record.actualSkin, 1);
    EXPECT_TRUE(shopButtonStates.empty());
    // The purchase and the choice are saved in the record, but no callbacks were handed over, so
    // nothing is reported and no reload is asked for.
    EXPECT_EQ(reloads, 0);
}

} // namespace
} // namespace test
