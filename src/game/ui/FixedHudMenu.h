#pragma once
// Fits the menu's scrolling lists to the screen: the level list takes the screen's size, the
// character and skin lists its width, and their contents shrink by steps for shorter screens. It
// runs at start and again on F8 when the scene's developer keys are on; each run shrinks the
// contents again. Lists the scene leaves out are skipped. Also the press effects of menu buttons.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

namespace ui {

class FixedHudMenu : public eng::Component {
public:
    eng::Handle<eng::RectTransform> rectTrasnformFases;
    eng::Handle<eng::RectTransform> rectTransformContenteFases;
    eng::Handle<eng::RectTransform> rectTrasnformLojaAnimals;
    eng::Handle<eng::RectTransform> rectTransformContenteAnimals;
    eng::Handle<eng::RectTransform> rectTrasnformSkinVoviv;
    eng::Handle<eng::RectTransform> rectTrasnformSkinRizare;
    eng::Handle<eng::RectTransform> rectTrasnformSkinLili;
    eng::Handle<eng::RectTransform> rectTrasnformSkinVadazezi;
    eng::Handle<eng::RectTransform> ContentSkinVoviv;
    eng::Handle<eng::RectTransform> ContentSkinRizare;
    eng::Handle<eng::RectTransform> ContentSkinDezaz;
    eng::Handle<eng::RectTransform> ContentSkinVadazezi;
    eng::Vec2 resolution{0, 0};
    float valorSub = 0;
    bool developerKeys = false; // F8 fits the lists again

    void Start() override;
    void Update() override;

    // The fitting, for a screen of this many pixels.
    void FitLists(eng::Vec2 screen);

    // How much each content shrinks at this valorSub.
    static float LevelContentCut(float valorSub);
    static float CharacterContentCut(float valorSub);
    static float SkinContentCut(float valorSub);

    void RectTransformScaleUp(eng::GameObject* myRect);
    void RectTransformScaleUp1_2(eng::GameObject* myRect);
    void RectTransformScaleDown(eng::GameObject* myRect);
    void RectTransformScale_08(eng::GameObject* myRect);

private:
    void FitSkinList(eng::RectTransform* list, eng::RectTransform* content);
};

} // namespace ui
