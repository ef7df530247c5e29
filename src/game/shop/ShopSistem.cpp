#include "game/shop/ShopSistem.h"

#include "engine/core/TypeRegistry.h"

namespace shop {

MUD_COMPONENT(ShopSistem) {
    t.Field("cardShop", &ShopSistem::cardShop)
        .Op("ActiveAnimLoja", &ShopSistem::ActiveAnimLoja).Op("Start_SkinModify", &ShopSistem::Start_SkinModify);
}

void ShopSistem::Awake() {
    if (!instance) instance = this;
}

// The catalogue and its cards come with the shop; until then no skin becomes affordable and the
// chosen skin record stays as the scene set it.
void ShopSistem::ActiveAnimLoja() {}
void ShopSistem::Start_SkinModify() {}

} // namespace shop
