/*
 * Turns the screen size in pixels into list and content sizes. FitLists stores a padded resolution
 * and valorSub, the padded height in thousands of pixels; FitSkinList reads both, so they must be
 * set before it is called. The three cut functions map valorSub to the amount taken off a content,
 * down to nothing on tall screens. List sizes are assigned but cuts are subtracted from the
 * present size, so only the contents depend on how often the fitting has run.
 */
#include "game/ui/FixedHudMenu.h"

#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace ui {

MUD_COMPONENT(FixedHudMenu) {
    t.Field("rectTrasnformFases", &FixedHudMenu::rectTrasnformFases)
        .Field("rectTransformContenteFases", &FixedHudMenu::rectTransformContenteFases)
        .Field("rectTrasnformLojaAnimals", &FixedHudMenu::rectTrasnformLojaAnimals)
        .Field("rectTransformContenteAnimals", &FixedHudMenu::rectTransformContenteAnimals)
        .Field("rectTrasnformSkinVoviv", &FixedHudMenu::rectTrasnformSkinVoviv)
        .Field("rectTrasnformSkinRizare", &FixedHudMenu::rectTrasnformSkinRizare)
        .Field("rectTrasnformSkinLili", &FixedHudMenu::rectTrasnformSkinLili)
        .Field("rectTrasnformSkinVadazezi", &FixedHudMenu::rectTrasnformSkinVadazezi)
        .Field("ContentSkinVoviv", &FixedHudMenu::ContentSkinVoviv)
        .Field("ContentSkinRizare", &FixedHudMenu::ContentSkinRizare)
        .Field("ContentSkinDezaz", &FixedHudMenu::ContentSkinDezaz)
        .Field("ContentSkinVadazezi", &FixedHudMenu::ContentSkinVadazezi)
        .Field("developerKeys", &FixedHudMenu::developerKeys)
        .Op("RectTransformScaleUp", &FixedHudMenu::RectTransformScaleUp)
        .Op("RectTransformScaleUp1_2", &FixedHudMenu::RectTransformScaleUp1_2)
        .Op("RectTransformScaleDown", &FixedHudMenu::RectTransformScaleDown)
        .Op("RectTransformScale_08", &FixedHudMenu::RectTransformScale_08);
}

// The middle step excludes its upper bound: a 1080 pixel high screen has valorSub 1.115 and loses
// 700, while 1465 pixels give exactly 1.5 and lose nothing.
float FixedHudMenu::LevelContentCut(float valorSub) {
    if (valorSub <= 1) return 1200;
    if (valorSub < 1.5f) return 700;
    return 0;
}

// The bounds belong to the lower step here: 2160 pixels give 2.195, still within 2.2, so the cut
// is 1000.
float FixedHudMenu::CharacterContentCut(float valorSub) {
    if (valorSub <= 1) return 2700;
    if (valorSub <= 1.4f) return 1900;
    if (valorSub <= 2.2f) return 1000;
    return 0;
}

// Shares its bounds with CharacterContentCut, so both kinds of list change step at the same screen
// height; at 1.115 this one gives 1200 where the other gives 1900.
float FixedHudMenu::SkinContentCut(float valorSub) {
    if (valorSub <= 1) return 1600;
    if (valorSub <= 1.4f) return 1200;
    if (valorSub <= 2.2f) return 600;
    return 0;
}

void FixedHudMenu::Start() { FitLists(eng::Input::screenSize()); }

void FixedHudMenu::Update() {
    if (developerKeys && eng::Input::GetKeyDown(eng::Key::F8)) FitLists(eng::Input::screenSize());
}

void FixedHudMenu::FitLists(eng::Vec2 screen) {
    // A 1920 x 1080 screen becomes 1970 x 1115, and valorSub 1.115.
    resolution = {screen.x + 50, screen.y + 35};
    valorSub = resolution.y / 1000;
    if (eng::RectTransform* list = rectTrasnformFases.Get()) list->sizeDelta = resolution;
    if (eng::RectTransform* content = rectTransformContenteFases.Get()) content->sizeDelta.y -= LevelContentCut(valorSub);
    eng::RectTransform* characters = rectTrasnformLojaAnimals.Get();
    eng::RectTransform* characterContent = rectTransformContenteAnimals.Get();
    // Taking 50 off again undoes the padding, so the list is as wide as the screen. Its height
    // follows the content's, or stays as it was when there is no content.
    if (characters)
        characters->sizeDelta = {resolution.x - 50, characterContent ? characterContent->sizeDelta.y : characters->sizeDelta.y};
    if (characterContent) characterContent->sizeDelta.x -= CharacterContentCut(valorSub);
    FitSkinList(rectTrasnformSkinVoviv.Get(), ContentSkinVoviv.Get());
    FitSkinList(rectTrasnformSkinVadazezi.Get(), ContentSkinVadazezi.Get());
    FitSkinList(rectTrasnformSkinRizare.Get(), ContentSkinRizare.Get());
    FitSkinList(rectTrasnformSkinLili.Get(), ContentSkinDezaz.Get());
}

void FixedHudMenu::FitSkinList(eng::RectTransform* list, eng::RectTransform* content) {
    // Only the widths change here; the heights of a skin list and its content stay as they are.
    if (list) list->sizeDelta.x = resolution.x - 50;
    if (content) content->sizeDelta.x -= SkinContentCut(valorSub);
}

namespace {

// Sets the scale outright instead of multiplying it, so repeated calls do not add up and a scale
// of 1 restores the normal size from any other.
void ScaleTo(eng::GameObject* target, float scale) {
    if (target) target->transform().SetLocalScale({scale, scale, scale});
}

} // namespace

void FixedHudMenu::RectTransformScaleUp(eng::GameObject* myRect) { ScaleTo(myRect, 1.05f); }
void FixedHudMenu::RectTransformScaleUp1_2(eng::GameObject* myRect) { ScaleTo(myRect, 1.15f); }
void FixedHudMenu::RectTransformScaleDown(eng::GameObject* myRect) { ScaleTo(myRect, 1); }
void FixedHudMenu::RectTransformScale_08(eng::GameObject* myRect) { ScaleTo(myRect, 0.95f); }

} // namespace ui
