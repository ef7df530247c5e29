#pragma once
// The main menu's skin choice: a carousel of the four characters (1 Voviv, 2 Vadazezi, 3 Rizare,
// 4 Dezaz) and one carousel of four styles per character (1 Tradicional, 2 Break, 3 Zumbi, 4 Ninja).
// The choose control copies the style in view into the shared current-skin record, which the menu
// shows; a level's start puts the saved skin back into it.
#include <memory>

#include "engine/core/Component.h"
#include "game/shop/LojaRise.h"
#include "game/shop/SOPlayer.h"
#include "game/shop/ShopSistem.h"

namespace shop {

class SkinMenuManager : public eng::Component {
public:
    static constexpr int DeveloperCoins = 1000;

    int numberAnimal = 1;
    int valorSkinActual = 1;
    eng::Handle<LojaRise> lgVoviv;
    eng::Handle<LojaRise> lgVadazezi;
    eng::Handle<LojaRise> lgRizare;
    eng::Handle<LojaRise> lgDezaz;
    std::shared_ptr<SOPlayer> So_Player;
    std::shared_ptr<SOPlayer> so_vovivTradicional, so_vovivBreak, so_VovivZumbi, so_VovivNinja;
    std::shared_ptr<SOPlayer> so_ThompTradicional, so_ThompBreak, so_ThompZumbi, so_ThompNinja;
    std::shared_ptr<SOPlayer> so_RizareTradicional, so_RizareBreak, so_RizareZumbi, so_RizareNinja;
    std::shared_ptr<SOPlayer> so_DezazTradicional, so_DezazBreak, so_DezazZumbi, so_DezazNinja;
    eng::Handle<ShopSistem> shopSistem;
    // The scene's developer setting: the developer keys act only while it is on.
    bool developerKeys = false;

    void Start() override;
    void Update() override;

    void SwitchValorSkin(int skinValor);
    void SelectedSkin();
    void SetValorPersona(int valorAnimal) { numberAnimal = valorAnimal; }
    // F1 adds 1000 to the stored "Coins", F2 sets it to 0, F3 sets the animals bought to 0.
    void InputsCodigos();

    // The style carousel of a character (1 to 4); null for any other number.
    LojaRise* Carousel(int animal) const;
    // The skin record of a character and style, each 1 to 4; null for any other numbers.
    std::shared_ptr<SOPlayer> SkinOf(int animal, int style) const;
};

} // namespace shop
