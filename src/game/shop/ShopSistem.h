#pragma once
// The skin shop of a level scene: its cards, the current-skin record the animal and the level
// audio read, the affordable-skin notification (the count on the shop button, shaking cards and
// the popup that features one skin), and the card strip with its arrows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/shop/CardShop.h"
#include "game/shop/SOPlayer.h"
#include "game/shop/ShopHud.h"

namespace data {
class Valores;
}

namespace shop {

class ShopSistem : public eng::Component {
public:
    static constexpr float StartDelay = 0.3f;
    static constexpr float ReadyDelay = 0.1f;
    static constexpr float ScrollStepSeconds = 0.02f;
    static constexpr float ScrollEndAt = 0.98f;

    static inline eng::Handle<ShopSistem> instance;

    std::shared_ptr<SOPlayer> soPlayer;
    std::vector<std::shared_ptr<SOPlayer>> soSkins;
    // The card of skin number i at index i.
    std::vector<eng::Handle<CardShop>> cardShop;
    eng::Handle<CardShop> cardShopPrincipal;
    bool activeScrollBar = false;
    // Buy-button pictures by language column, coloured and for the disabled look.
    std::vector<std::string> spriteButtonColor;
    std::vector<std::string> spriteButtonNoColor;

    void Awake() override;

    // The level HUD hands over its shop elements when it starts.
    void SetHud(ShopHud levelHud) { hud = std::move(levelHud); }
    const ShopHud* Hud() const { return hud ? &*hud : nullptr; }

    void Start_SkinModify();
    void ActiveAnimLoja();
    void SwitchTranslate();
    void ValorsInSkinForWhatValor();
    void IfBuyShopActiveAnim(CardShop& myCardShop);
    void BuySkin();
    void SelectedSkin();
    void X_PopUpShop();
    void DesabledNotficationX_ButtonShop();
    void MoveScrollBar(float valor);
    void EndMoveScrollBar();
    void ZeroValorScrollBar();
    void ActiveShopAjustScrollBar();
    void ResetLanguageTranslate();
    void ChosePlayer(std::shared_ptr<SOPlayer> so);
    static std::string PigName(const std::string& str);

    // Pairs the saved notification flags with the cards (none outside a level scene); with none
    // listed the shop button's notification is cleared.
    void RecalculedList();
    // The list's length on the shop button.
    void ShowNotificationCount();
    // The shop's coin text shows the balance.
    void ShowCoins();
    // The language column of the buy-button pictures, if the code has one.
    static std::optional<size_t> ButtonColumn(int language);

private:
    void CardShopForWhatValor();
    void SetShopNotification(bool pending);
    eng::Seq ShopStart();
    eng::Seq ScrollWhileHeld(float valor);

    std::optional<ShopHud> hud;
};

// The scene's saved record, or null when the scene has none.
data::Valores* Record();

} // namespace shop
