#pragma once
// A model on show that wears a skin record: the menu's animal takes the look of the current skin,
// so a choice in the skin menu shows at once.
#include <memory>

#include "engine/core/Component.h"
#include "game/shop/SOPlayer.h"

namespace shop {

class SkinShowcase : public eng::Component {
public:
    std::shared_ptr<SOPlayer> skin;

    // After the frame's choices, so the change shows in the same frame.
    void LateUpdate() override;
};

} // namespace shop
