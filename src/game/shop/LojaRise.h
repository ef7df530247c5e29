#pragma once
// One character's carousel of its four skin styles in the skin menu. Let go, it glides to the
// nearest style; the style in view grows and shows its name and phrase. Switched off (another
// character is chosen) it runs no frame step.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class RectTransform;
class Scrollbar;
class Text;
} // namespace eng

namespace shop {

class LojaRise : public eng::Component {
public:
    static constexpr float GrownScale = 1.3f;
    static constexpr float GrowStep = 0.01f;

    eng::Handle<eng::Scrollbar> scrollBar;
    std::vector<eng::Handle<eng::RectTransform>> skinsRect;
    std::vector<float> valorPosSkins;
    std::vector<float> valorbetweenSkins;
    float speedReturn = 0.01f;
    // Per item its name and phrase: one each, or six each (the languages in code order, item by
    // item) to show the saved language's.
    std::vector<std::string> nameSkins;
    std::vector<std::string> frasesSkins;
    eng::Handle<eng::Text> textName;
    eng::Handle<eng::Text> textFrase;
    bool selectAnimal = false;
    int selectedSkin = 1;
    bool activeTouch = true;

    void Start() override;
    void Update() override;

    void BoolTouchActive(bool touch) { activeTouch = touch; }
    void ActiveSelection(bool) {}
    void ScaleImagesShop(int skinScale);
    void ScaleText(int skinText);
    // Live or not, as the skin menu switches characters; only the live carousel is shown.
    void SetLive(bool live);
};

} // namespace shop
