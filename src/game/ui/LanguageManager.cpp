/*
 * Turns one language code into what the scene shows. At the start the code comes from the saved
 * record through FirstSwitch; later SelectLanguage stores a new one. SwitchLanguage then shows the
 * group, remembers it in shownGroup_, passes the code to the texts and locks its button, but it
 * does not hide the former group, so both callers here do that first. Independently of this,
 * Update moves the scrollbar while an arrow's flag is set and refreshes the arrows after each
 * step.
 */
#include "game/ui/LanguageManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/HudParts.h"
#include "game/ui/LanguageText.h"
#include "game/ui/UIManager.h"

namespace ui {

MUD_COMPONENT(LanguageManager) {
    t.Field("languages_IN", &LanguageManager::languages_IN)
        .Field("languages_PT", &LanguageManager::languages_PT)
        .Field("language_ES", &LanguageManager::language_ES)
        .Field("language_FR", &LanguageManager::language_FR)
        .Field("language_AL", &LanguageManager::language_AL)
        .Field("language_IT", &LanguageManager::language_IT)
        .Field("scrollBar", &LanguageManager::scrollBar)
        .Field("valueScroll", &LanguageManager::valueScroll)
        .Field("btRightScroll", &LanguageManager::btRightScroll)
        .Field("btLeftScroll", &LanguageManager::btLeftScroll)
        .Field("rightButton", &LanguageManager::rightButton)
        .Field("leftButton", &LanguageManager::leftButton)
        .Op("SelectLanguage", &LanguageManager::SelectLanguage)
        .Op("SwitchLanguage", &LanguageManager::SwitchLanguage)
        .Op("FirstSwitch", &LanguageManager::FirstSwitch)
        .Op("VerifyLanguageOpenSettings", &LanguageManager::VerifyLanguageOpenSettings)
        .Op("DesabledInteractableButton", &LanguageManager::DesabledInteractableButton)
        .Op("ButtonRightSetScrollbar", &LanguageManager::ButtonRightSetScrollbar)
        .Op("ButtonLeftSetScrollbar", &LanguageManager::ButtonLeftSetScrollbar);
}

namespace {

// Without a record the language is code 0, the same as a saved 0.
int SavedLanguage() {
    const data::Valores* record = data::JsonLoad::CurrentRecord();
    return record ? record->language : 0;
}

// The HUD's language buttons, one per code; none outside a level scene.
std::vector<eng::Handle<eng::Button>>* LanguageButtons() {
    UIManager* hud = Hud();
    return hud ? &hud->btLanguage : nullptr;
}

void SetButtonOn(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->SetEnabled(on);
}

} // namespace

void LanguageManager::Start() {
    // The first manager to start keeps the shared handle; a later one leaves it alone but still
    // does its own setup below.
    if (!instance) instance = this;
    FirstSwitch();
    // The bar is placed before the arrows are refreshed, because they are derived from its
    // position.
    VerifyLanguageOpenSettings();
    DesabledInteractableButton();
}

// The step is per frame, as the arrows are held.
void LanguageManager::Update() {
    // The limit is tested before the step, so a step starting at 0.97 is still requested in full.
    if (ScrollPosition() <= ScrollRightUpTo && rightButton) {
        SetScrollPosition(ScrollPosition() + valueScroll);
        DesabledInteractableButton();
    }
    // Reads the position again after the step to the right. With both flags set and a step of 0.1,
    // 0.5 goes to 0.6 and back to 0.5.
    if (ScrollPosition() >= ScrollLeftFrom && leftButton) {
        SetScrollPosition(ScrollPosition() - valueScroll);
        DesabledInteractableButton();
    }
}

// A code without a group (a button may pass one) is stored, but what is on screen stays.
void LanguageManager::SelectLanguage(int language) {
    // Must come before SwitchLanguage, which overwrites shownGroup_. Choosing the language already
    // on screen hides its group and shows it again.
    if (data::LanguageTable::HasGroup(language)) ShowGroup(shownGroup_, false);
    if (data::Valores* record = data::JsonLoad::CurrentRecord()) record->language = language;
    SwitchLanguage(language);
    // For a code with a group SwitchLanguage has already made this call; for one without, this is
    // the only one.
    if (shop::ShopSistem* shop = shop::ShopSistem::instance.Get()) shop->SwitchTranslate();
}

void LanguageManager::SwitchLanguage(int intLanguage) {
    if (data::LanguageTable::HasGroup(intLanguage)) {
        ShowGroup(intLanguage, true);
        shownGroup_ = intLanguage;
        for (LanguageText* text : eng::Engine::Get().FindObjectsOfType<LanguageText>(true)) text->Apply(intLanguage);
        if (shop::ShopSistem* skins = shop::ShopSistem::instance.Get()) skins->SwitchTranslate();
    }
    // Outside the group test, so a code without a group can still have its button locked.
    LockOnly(intLanguage);
}

void LanguageManager::FirstSwitch() {
    const int saved = SavedLanguage();
    // The default group is taken to be on screen already, so only the button changes. A negative
    // code is treated as 0.
    if (saved <= 0) {
        LockOnly(0);
        return;
    }
    if (!data::LanguageTable::HasGroup(saved)) {
        LockOnly(saved); // a button past the six may stand for it
        return;
    }
    // Group 0 is hidden by its code because nothing else has been switched to yet.
    ShowGroup(0, false);
    SwitchLanguage(saved);
}

// Codes 0 to 2 put the bar at one end and codes 3 and up at the other. The arrows are not
// refreshed here.
void LanguageManager::VerifyLanguageOpenSettings() { SetScrollPosition(SavedLanguage() > 2 ? 1.0f : 0.0f); }

// At 0.5 both arrows are on, at 0 only the right one and at 1 only the left one. Without a
// scrollbar the position reads as 0.
void LanguageManager::DesabledInteractableButton() {
    const float position = ScrollPosition();
    SetButtonOn(btLeftScroll, position > LeftArrowAbove);
    SetButtonOn(btRightScroll, position < RightArrowBelow);
}

std::vector<eng::Handle<eng::GameObject>>* LanguageManager::Group(int code) {
    switch (code) {
    case 0: return &languages_IN;
    case 1: return &languages_PT;
    case 2: return &language_ES;
    case 3: return &language_FR;
    case 4: return &language_AL;
    case 5: return &language_IT;
    default: return nullptr;
    }
}

void LanguageManager::ShowGroup(int code, bool shown) {
    if (std::vector<eng::Handle<eng::GameObject>>* group = Group(code))
        for (const eng::Handle<eng::GameObject>& object : *group) SetActive(object, shown);
}

void LanguageManager::LockOnly(int code) {
    std::vector<eng::Handle<eng::Button>>* buttons = LanguageButtons();
    // The range is checked before the loop, since a code matching no index would otherwise unlock
    // the whole list.
    if (!buttons || code < 0 || code >= static_cast<int>(buttons->size())) return;
    for (size_t index = 0; index < buttons->size(); ++index)
        SetInteractable((*buttons)[index], static_cast<int>(index) != code);
}

float LanguageManager::ScrollPosition() const {
    const eng::Scrollbar* bar = scrollBar.Get();
    return bar ? bar->value() : 0.0f;
}

void LanguageManager::SetScrollPosition(float position) {
    if (eng::Scrollbar* bar = scrollBar.Get()) bar->SetValue(position);
}

} // namespace ui
