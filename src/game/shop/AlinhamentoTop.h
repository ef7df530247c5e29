#pragma once
// The skin menu's carousel of the four characters: let go, it glides to the nearest one, and the
// character whose segment it passes becomes the one in view.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Scrollbar;
}

namespace shop {

class SkinMenuManager;

class AlinhamentoTop : public eng::Component {
public:
    eng::Handle<eng::Scrollbar> scrollBar;
    std::vector<float> valorbetweenSkins;
    std::vector<float> valorPosSkins;
    float speedReturn = 0.01f;
    eng::Handle<SkinMenuManager> skinMenu;
    bool active = true;

    void Update() override;
    void BoolActive(bool activeB) { active = activeB; }
};

} // namespace shop
