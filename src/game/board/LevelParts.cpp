#include "game/board/LevelParts.h"

#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace board {

ui::UIManager* Hud() { return ui::UIManager::instance.Get(); }

data::Valores* Record() {
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    return load ? &load->valores : nullptr;
}

void SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

bool IsShown(const eng::Handle<eng::GameObject>& object) {
    const eng::GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

void SetText(const eng::Handle<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->text = value;
}

void Play(const eng::Handle<eng::Animator>& animator, const std::string& state) {
    if (eng::Animator* a = animator.Get()) a->Play(state);
}

} // namespace board
