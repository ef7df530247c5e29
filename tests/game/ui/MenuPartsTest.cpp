// The menu's small parts: list fitting, the title mirror, the tip, the mission line and links.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/device/WebAddress.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AdsTips.h"
#include "game/ui/ButtonURLRedirect.h"
#include "game/ui/FixedHudMenu.h"
#include "game/ui/MissionManagerMenu.h"
#include "game/ui/TextBordDouble.h"

namespace test {
namespace {

// Runs each part on a bare engine with no scene loaded. A test builds just the objects it needs
// and sets the part's references by hand, so references it leaves unset also show how the part
// copes without them.
class MenuParts : public ::testing::Test {
protected:
    eng::RectTransform& Rect(const std::string& name, eng::Vec2 size) {
        auto& rect = runner.engine().CreateObject(name).AddComponent<eng::RectTransform>();
        rect.sizeDelta = size;
        return rect;
    }
    eng::Text& TextOf(const std::string& name, const std::string& words) {
        auto& text = runner.engine().CreateObject(name).AddComponent<eng::Text>();
        text.text = words;
        return text;
    }

    eng::HeadlessRunner runner;
};

// One screen size with the valorSub and the cuts it leads to. The cuts are what a single run takes
// off: levelCut from the height of the level content, characterCut and skinCut from the width of
// theirs.
struct FitCase {
    const char* name;
    eng::Vec2 screen;
    float valorSub;
    float levelCut, characterCut, skinCut;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class ListFitting : public MenuParts, public ::testing::WithParamInterface<FitCase> {};

// The lists are given sizes made from the screen, whereas the contents lose a fixed amount picked
// by valorSub. That difference is why a second run leaves the contents smaller still.
TEST_P(ListFitting, ListsTakeTheScreenAndContentsShrinkByItsHeight) {
    const FitCase& c = GetParam();
    auto& fit = runner.engine().CreateObject("Fit").AddComponent<ui::FixedHudMenu>();
    fit.rectTrasnformFases = &Rect("levels", {10, 10});
    fit.rectTransformContenteFases = &Rect("levelContent", {600, 3000});
    fit.rectTrasnformLojaAnimals = &Rect("characters", {10, 10});
    fit.rectTransformContenteAnimals = &Rect("characterContent", {4000, 400});
    fit.rectTrasnformSkinVoviv = &Rect("skins", {10, 300});
    fit.ContentSkinVoviv = &Rect("skinContent", {3000, 300});
    // With rectTrasnformSkinDezaz unset, the content must still shrink by skinCut, so a missing
    // list does not hold back its content.
    fit.ContentSkinDezaz = &Rect("lastSkinContent", {3000, 300}); // its list left out of the scene
    fit.FitLists(c.screen);
    EXPECT_NEAR(fit.valorSub, c.valorSub, 1e-6);
    EXPECT_EQ(fit.rectTrasnformFases->sizeDelta, c.screen + eng::Vec2(50, 35));
    EXPECT_EQ(fit.rectTransformContenteFases->sizeDelta, eng::Vec2(600, 3000 - c.levelCut));
    // The character list starts at 10 by 10 and takes its height of 400 from its content, unlike
    // the skin list below, which keeps the 300 it had.
    EXPECT_EQ(fit.rectTrasnformLojaAnimals->sizeDelta, eng::Vec2(c.screen.x, 400)) << "the width, and the content's height";
    EXPECT_EQ(fit.rectTransformContenteAnimals->sizeDelta, eng::Vec2(4000 - c.characterCut, 400));
    EXPECT_EQ(fit.rectTrasnformSkinVoviv->sizeDelta, eng::Vec2(c.screen.x, 300)) << "keeps its height";
    EXPECT_EQ(fit.ContentSkinVoviv->sizeDelta.x, 3000 - c.skinCut);
    EXPECT_EQ(fit.ContentSkinDezaz->sizeDelta.x, 3000 - c.skinCut);
    fit.FitLists(c.screen);
    // For ExactlyOne the content goes from 3000 to 1800 and then to 600. FitLists works on the
    // current size and does not remember the first one, so an extra call changes the layout.
    EXPECT_EQ(fit.rectTransformContenteFases->sizeDelta.y, 3000 - 2 * c.levelCut) << "each run shrinks again";
}

// In all these cases valorSub is (height + 35) / 1000, whatever the width: 1920 gives 1.955 and
// 720 gives 0.755. The cuts get smaller as it grows. Values of 0.755 and 1 share the largest cuts,
// 1.035 already falls in the next band, 1.935 and 1.955 share a third, and 2.435 cuts nothing.
// ExactlyOne pins the edge: 1 itself belongs to the lower band.
INSTANTIATE_TEST_SUITE_P(Menu, ListFitting,
                         ::testing::Values(FitCase{"TallPhone", {1080, 1920}, 1.955f, 0, 1000, 600},
                                           FitCase{"ExactlyOne", {540, 965}, 1, 1200, 2700, 1600},
                                           FitCase{"Landscape", {1280, 720}, 0.755f, 1200, 2700, 1600},
                                           FitCase{"JustAboveOne", {720, 1000}, 1.035f, 700, 1900, 1200},
                                           FitCase{"Tablet", {1536, 1900}, 1.935f, 0, 1000, 600},
                                           FitCase{"AboveEveryBand", {1440, 2400}, 2.435f, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuParts, ListsAreFittedAgainOnF8OnlyWithDeveloperKeys) {
    // The screen size is held statically and outlives this test's engine, so the old value is kept
    // here and put back on the last line for the tests that follow.
    const eng::Vec2 screen = eng::Input::screenSize();
    eng::Input::SetScreenSize({540, 965});
    auto& fit = runner.engine().CreateObject("Fit").AddComponent<ui::FixedHudMenu>();
    // Only the level content is set. The fit at start and the later ones must pass over the other
    // references, which are left unset.
    fit.rectTransformContenteFases = &Rect("levelContent", {600, 5000});
    runner.RunFrames(1);
    EXPECT_EQ(fit.rectTransformContenteFases->sizeDelta.y, 3800) << "fitted at start";
    // At 540 by 965 one fit takes 1200 off: 5000 becomes 3800 at start. F8 without developerKeys
    // must leave that alone, and with them it takes another 1200, giving 2600.
    runner.QueueKey(eng::Key::F8);
    runner.RunFrames(1);
    EXPECT_EQ(fit.rectTransformContenteFases->sizeDelta.y, 3800);
    fit.developerKeys = true;
    runner.QueueKey(eng::Key::F8);
    runner.RunFrames(1);
    EXPECT_EQ(fit.rectTransformContenteFases->sizeDelta.y, 2600);
    eng::Input::SetScreenSize(screen);
}

TEST_F(MenuParts, PressEffectsScaleTheElement) {
    auto& fit = runner.engine().CreateObject("Fit").AddComponent<ui::FixedHudMenu>();
    eng::GameObject& button = Rect("bt", {10, 10}).gameObject();
    // The effects run one after another on the same button, which shows that each sets the scale
    // outright: after 1.05 the next gives 1.15, not 1.2075. The last one brings the button back to
    // its normal size.
    const struct {
        void (ui::FixedHudMenu::*effect)(eng::GameObject*);
        float scale;
    } cases[] = {{&ui::FixedHudMenu::RectTransformScaleUp, 1.05f},
                 {&ui::FixedHudMenu::RectTransformScaleUp1_2, 1.15f},
                 {&ui::FixedHudMenu::RectTransformScale_08, 0.95f},
                 {&ui::FixedHudMenu::RectTransformScaleDown, 1}};
    for (const auto& c : cases) {
        (fit.*c.effect)(&button);
        EXPECT_EQ(button.transform().localScale(), eng::Vec3(c.scale)) << c.scale;
    }
}

TEST_F(MenuParts, TheTitleMirrorCopiesIntoTheCopiesThereAre) {
    auto& mirror = runner.engine().CreateObject("Title").AddComponent<ui::TextBordDouble>();
    eng::Text& leader = TextOf("leader", "MUDSLIDE");
    eng::Text& first = TextOf("first", "");
    mirror.leaderText = &leader;
    mirror.firstLeaderText = &first;
    // secondLeaderText is still unset during this frame, so the mirror has to skip a missing copy
    // and still fill the first.
    runner.RunFrames(1);
    EXPECT_EQ(first.text, "MUDSLIDE");
    eng::Text& second = TextOf("second", "");
    mirror.secondLeaderText = &second;
    // The second copy is attached and the leader changed after the first frame, so copying once at
    // start would not be enough to pass.
    leader.text = "LAMA";
    runner.RunFrames(1);
    EXPECT_EQ(first.text, "LAMA");
    EXPECT_EQ(second.text, "LAMA");
}

TEST_F(MenuParts, TheTipShowsForTwoSeconds) {
    // Frames of a tenth of a second turn frame counts into times: 19 frames are 1.9 s and two more
    // make 2.1 s. The checks stay clear of exactly 2 s, where float rounding could decide.
    runner.SetFrameTime(0.1f);
    eng::GameObject& tip = runner.engine().CreateObject("tip");
    tip.SetActive(false);
    auto& tips = runner.engine().CreateObject("Tips").AddComponent<ui::AdsTips>();
    tips.adsTips = &tip;
    // One frame passes first, after which the shared instance must point to this component.
    runner.RunFrames(1);
    EXPECT_EQ(ui::AdsTips::instance.Get(), &tips);
    tips.show();
    EXPECT_TRUE(tip.activeSelf());
    runner.RunFrames(19);
    EXPECT_TRUE(tip.activeSelf()) << "1.9 s";
    runner.RunFrames(2);
    EXPECT_FALSE(tip.activeSelf()) << "2.1 s";
    tips.show();
    runner.RunFrames(10);
    tips.show();
    // By now 2.5 s have passed since the earlier show but only 1.5 s since the later one, so a
    // timer left over from the first would already have hidden the tip.
    runner.RunFrames(15);
    EXPECT_TRUE(tip.activeSelf()) << "a second show starts the two seconds again";
}

TEST_F(MenuParts, TheMissionLineShowsItsWordingAndProgressOnlyWhenItIsOn) {
    // The 4 in the brackets is not read from the wording, as "Win" below gets it too; the argument
    // is the second number. The trailing space is part of the result.
    EXPECT_EQ(ui::MissionManagerMenu::MissionLine("Mission: 4 wins in a row", 3), "Mission: 4 wins in a row (4/3) ");
    for (const bool on : {false, true}) {
        auto& mission = runner.engine().CreateObject("Mission").AddComponent<ui::MissionManagerMenu>();
        eng::Text& line = TextOf("line", "as the scene set it");
        mission.missionBlock = on;
        mission.textMissionBlock = &line;
        mission.textForMissionBlock = "Win";
        runner.RunFrames(1);
        EXPECT_EQ(line.text, on ? "Win (4/0) " : "as the scene set it") << on;
    }
}

TEST_F(MenuParts, TheMissionIsWordedInTheSavedLanguageWhenAllSixAreGiven) {
    auto& mission = runner.engine().CreateObject("Mission").AddComponent<ui::MissionManagerMenu>();
    mission.textForMissionBlock = "as the scene set it";
    // The position in the list is the language code, so 0 is the first entry and 4 the fifth.
    mission.textsForMissionBlock = {"EN", "PT", "ES", "FR", "DE", "IT"};
    EXPECT_EQ(mission.Wording(0), "EN");
    EXPECT_EQ(mission.Wording(4), "DE");
    EXPECT_EQ(mission.Wording(6), "as the scene set it") << "a code without a group";
    EXPECT_EQ(mission.Wording(-1), "as the scene set it");
    // With five entries left, code 1 still has a wording of its own, yet the single text is used:
    // the list counts only when it is complete.
    mission.textsForMissionBlock.pop_back();
    EXPECT_EQ(mission.Wording(1), "as the scene set it") << "not every language given";
}

TEST_F(MenuParts, LinksOpenOnlyWebAddresses) {
    // The list of opened addresses is shared by the whole process, so entries from earlier tests
    // are dropped before the comparison.
    eng::WebAddress::ClearOpened();
    auto& link = runner.engine().CreateObject("Link").AddComponent<ui::ButtonURLRedirect>();
    for (const char* site : {"https://example.com/mudslide", "http://example.com/a?b=c", "file:///etc/passwd",
                             "javascript:alert(1)", "https://example.com/a b", "https://example.com/\nx", ""})
        link.RedirectURL(site);
    // Compares the whole list, so it checks the order and that nothing else was opened: other
    // schemes and addresses with a blank or a line break are refused.
    EXPECT_EQ(eng::WebAddress::Opened(),
              (std::vector<std::string>{"https://example.com/mudslide", "http://example.com/a?b=c"}));
}

} // namespace
} // namespace test
