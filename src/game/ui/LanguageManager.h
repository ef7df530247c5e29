#pragma once
// The language list of the settings panel: shows the group of objects of the current language and
// hides the others, has every text written in all languages (LanguageText) show the current one,
// locks the button of the current language, and scrolls the list with its arrows. The language
// buttons are the level HUD's (UIManager.btLanguage, one per code); a scene without the HUD (the
// menu) may hold the list for its groups and texts alone.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Scrollbar;
} // namespace eng

namespace ui {

class LanguageManager : public eng::Component {
public:
    static constexpr float LeftArrowAbove = 0.05f, RightArrowBelow = 0.95f;
    static constexpr float ScrollRightUpTo = 0.975f, ScrollLeftFrom = 0.025f;

    static inline eng::Handle<LanguageManager> instance;

    std::vector<eng::Handle<eng::GameObject>> languages_IN;
    std::vector<eng::Handle<eng::GameObject>> languages_PT;
    std::vector<eng::Handle<eng::GameObject>> language_ES;
    std::vector<eng::Handle<eng::GameObject>> language_FR;
    std::vector<eng::Handle<eng::GameObject>> language_AL;
    std::vector<eng::Handle<eng::GameObject>> language_IT;
    eng::Handle<eng::Scrollbar> scrollBar;
    float valueScroll = 0;
    eng::Handle<eng::Button> btRightScroll;
    eng::Handle<eng::Button> btLeftScroll;
    bool rightButton = false;
    bool leftButton = false;

    void Start() override;
    void Update() override;

    void SelectLanguage(int language);
    void SwitchLanguage(int intLanguage);
    void FirstSwitch();
    void VerifyLanguageOpenSettings();
    void DesabledInteractableButton();
    void ButtonRightSetScrollbar(bool active) { rightButton = active; }
    void ButtonLeftSetScrollbar(bool active) { leftButton = active; }

private:
    // The group of a code; null for a code without one.
    std::vector<eng::Handle<eng::GameObject>>* Group(int code);
    void ShowGroup(int code, bool shown);
    // Exactly the current language's button is locked: the one chosen before opens again. A code
    // without a button changes none.
    void LockOnly(int code);
    float ScrollPosition() const;
    void SetScrollPosition(float position);

    // The group on screen: the default one until another is switched to.
    int shownGroup_ = 0;
};

} // namespace ui
