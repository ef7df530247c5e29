#pragma once
// The skin shop of a level scene.
#include <vector>

#include "engine/core/Component.h"
#include "game/shop/CardShop.h"

namespace shop {

class ShopSistem : public eng::Component {
public:
    static inline eng::Handle<ShopSistem> instance;

    // The card of skin number i at index i.
    std::vector<eng::Handle<CardShop>> cardShop;

    void Awake() override;

    void ActiveAnimLoja();
    void Start_SkinModify();
};

} // namespace shop
