/*
 * Runs one character's style carousel while it is live. Each frame the scroll bar may glide a
 * step, and its position then decides the item in view, which in turn drives the picture sizes and
 * the two texts.
 */
#include "game/shop/LojaRise.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"
#include "game/shop/CarouselGlide.h"

namespace shop {

MUD_COMPONENT(LojaRise) {
    t.Field("scrollBar", &LojaRise::scrollBar)
        .Field("skinsRect", &LojaRise::skinsRect)
        .Field("valorPosSkins", &LojaRise::valorPosSkins)
        .Field("valorbetweenSkins", &LojaRise::valorbetweenSkins)
        .Field("speedReturn", &LojaRise::speedReturn)
        .Field("nameSkins", &LojaRise::nameSkins)
        .Field("frasesSkins", &LojaRise::frasesSkins)
        .Field("textName", &LojaRise::textName)
        .Field("textFrase", &LojaRise::textFrase)
        .Field("selectAnimal", &LojaRise::selectAnimal)
        .Field("activeTouch", &LojaRise::activeTouch)
        .Op("BoolTouchActive", &LojaRise::BoolTouchActive)
        .Op("ActiveSelection", &LojaRise::ActiveSelection);
}

void LojaRise::Start() { ScaleImagesShop(0); }

// The flag, the component and the game object change together; Update also checks the flag itself,
// so a frame step on a carousel that is not live does nothing.
void LojaRise::SetLive(bool live) {
    selectAnimal = live;
    SetEnabled(live);
    gameObject().SetActive(live);
}

void LojaRise::Update() {
    if (!selectAnimal) return;
    eng::Scrollbar* bar = scrollBar.Get();
    if (!bar) return;
    // With activeTouch false the glide pauses, but the item, sizes and texts below still follow
    // the bar.
    if (activeTouch) bar->SetValue(CarouselGlide::Step(bar->value(), valorbetweenSkins, valorPosSkins, speedReturn));
    const int item = CarouselGlide::ItemAt(bar->value(), valorbetweenSkins);
    // Items count from 0 and selectedSkin from 1, so item 2 is stored as 3.
    selectedSkin = item + 1;
    ScaleImagesShop(item);
    ScaleText(item);
}

// The style in view grows a little each frame up to its full size; the others are at rest.
void LojaRise::ScaleImagesShop(int skinScale) {
    for (size_t i = 0; i < skinsRect.size(); ++i) {
        eng::RectTransform* rect = skinsRect[i].Get();
        if (!rect) continue;
        eng::Transform& t = rect->transform();
        if (static_cast<int>(i) != skinScale) {
            t.SetLocalScale({1, 1, 1});
            continue;
        }
        const eng::Vec3 scale = t.localScale();
        // From 1 the picture needs about 30 frames to reach 1.3. Only x is tested, as x and y grow
        // together.
        if (scale.x < GrownScale) t.SetLocalScale({scale.x + GrowStep, scale.y + GrowStep, GrownScale});
    }
}

namespace {

// The item's words in the saved language when they are given in all six, else its only words.
const std::string* WordsOf(const std::vector<std::string>& words, int item) {
    const data::JsonLoad* load = data::JsonLoad::instance.Get();
    const int language = load ? load->valores.language : 0;
    const int count = data::LanguageTable::Count;
    if (words.size() >= static_cast<size_t>(CarouselGlide::Items * count)) {
        // A language outside the table gives no words, and ScaleText then leaves the text as it
        // is.
        if (!data::LanguageTable::HasGroup(language)) return nullptr;
        // Words are grouped by item: with six languages, item 2 in language 3 is at 2 * 6 + 3 =
        // 15.
        return &words[static_cast<size_t>(item * count + language)];
    }
    return static_cast<size_t>(item) < words.size() ? &words[static_cast<size_t>(item)] : nullptr;
}

} // namespace

void LojaRise::ScaleText(int skinText) {
    if (skinText < 0 || skinText >= CarouselGlide::Items) return;
    // Names and phrases are looked up separately, so one list can be translated while the other
    // has a single wording.
    if (const std::string* name = WordsOf(nameSkins, skinText)) eng::SetText(textName, *name);
    if (const std::string* phrase = WordsOf(frasesSkins, skinText)) eng::SetText(textFrase, *phrase);
}

} // namespace shop
