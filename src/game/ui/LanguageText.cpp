#include "game/ui/LanguageText.h"

#include "engine/core/LoadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"

namespace ui {

MUD_COMPONENT(LanguageText) {
    t.Field("texts", &LanguageText::texts, [](LanguageText& self, eng::LoadContext& ctx) {
        if (self.texts.size() != data::LanguageTable::Count)
            ctx.Fail("one text per language: English, Portuguese, Spanish, French, German, Italian");
        for (const std::string& text : self.texts)
            if (text.empty()) ctx.Fail("a language's text is empty");
        if (!self.GetComponent<eng::Text>()) ctx.Fail("the object has no Text to write them in");
    });
}

namespace {

void ApplySaved(LanguageText& text) {
    if (const data::JsonLoad* load = data::JsonLoad::instance.Get()) text.Apply(load->valores.language);
}

} // namespace

// The record is read at the scene's creation, which may come after this object's: the start step
// applies it once every object is awake.
void LanguageText::OnEnable() { ApplySaved(*this); }
void LanguageText::Start() { ApplySaved(*this); }

void LanguageText::Apply(int language) {
    eng::Text* shown = GetComponent<eng::Text>();
    if (!shown || !data::LanguageTable::HasGroup(language) || language >= static_cast<int>(texts.size())) return;
    shown->text = texts[static_cast<size_t>(language)];
}

} // namespace ui
