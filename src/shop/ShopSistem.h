#pragma once
// The skin shop of a level scene.
#include "engine/core/Component.h"

namespace shop {

class ShopSistem : public eng::Component {
public:
    static inline eng::Handle<ShopSistem> instance;

    void Awake() override;

    void ActiveAnimLoja();
    void Start_SkinModify();
};

} // namespace shop
