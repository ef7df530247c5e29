// The level HUD's words fit the rectangles they are drawn in, on one line where two would not fit,
// measured with the window's own fonts, on every window shape the HUD is checked for: each text of
// every panel in every language, with the longest words the game puts into them (the level word,
// the exit question and the ad error reasons of each language, large balances).
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/UiCollector.h"
#include "engine/core/Input.h"
#include "engine/io/DataDir.h"
#include "engine/io/TempDir.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageTable.h"
#include "game/ui/LanguageText.h"
#include "game/ui/MissionManagerMenu.h"
#include "TreePaths.h"

namespace eng {
namespace {

constexpr float Slack = 1; // a pixel of rounding where the picture is placed

const Vec2 Screens[] = {{540, 960}, {720, 1280}, {1280, 720}, {1920, 1080}, {400, 900}};

// The words the game writes into texts at run time, longest first within each language.
struct RunTimeText {
    const char* path;
    std::vector<std::string> words;
};

std::vector<RunTimeText> RunTimeTexts() {
    const auto all = [](const data::InSixLanguages& phrase, const std::string& after = {}) {
        std::vector<std::string> words;
        for (const std::string_view word : phrase) words.push_back(std::string(word) + after);
        return words;
    };
    std::vector<std::string> reasons = all(data::LanguageTable::NoVideo);
    for (const std::string& reason : all(data::LanguageTable::VideoFailed)) reasons.push_back(reason);
    const std::vector<std::string> balance{"99999"}, count{"999"};
    std::vector<std::string> levels = all(data::LanguageTable::LevelWord, "60");
    for (const std::string& challenge : all(data::LanguageTable::ChallengeWord, "5")) levels.push_back(challenge);
    return {{"Canvas/HUD/txLevel", levels},
            {"Canvas/ExitScreen/Panel/txExitScreen", all(data::LanguageTable::ExitQuestion)},
            {"Canvas/PopUpAdError/Panel/txMessage", reasons},
            {"Canvas/HUD/Coins/txCoin", balance},
            {"Canvas/DeathHud/Panel/Balance/txCoins", balance},
            {"Canvas/DeathHud/Panel/Balance/txDimonds", count},
            {"Canvas/WinHud/txCoinsInLevel", count},
            {"Canvas/WinHud/Balance/txActualCoins", balance},
            {"Canvas/WinHud/Diamonds/txYouHaveDimond", count},
            {"Canvas/Shop/Panel/Box/txCoins", balance},
            {"Canvas/PopUpNextLevel/Panel/txPrice", count},
            {"Canvas/DeathHud/Panel/btCoinsRevive/txPrice", count},
            {"Canvas/DeathHud/Panel/btAdRessurection/txPrice", count}};
}

void ShowAll(Transform& object) {
    object.gameObject().SetActive(true);
    for (Transform* child : object.children()) ShowAll(*child);
}

class HudTextFit : public ::testing::Test {
protected:
    HudTextFit() { DataDir::SetOverride(data.Path()); }
    ~HudTextFit() override {
        Input::SetScreenSize({720, 1280});
        DataDir::SetOverride(std::nullopt);
    }
    void Load(const std::string& scene) {
        if (const std::optional<std::string> error = runner.LoadScene(scene)) ADD_FAILURE() << *error;
        runner.RunFrames(1);
        // Every panel and popup at once, and all of every strip: only the sizes matter here, not
        // what overlaps or is scrolled out of sight.
        ShowAll(runner.engine().Find("Canvas")->transform());
        for (RectMask2D* mask : runner.engine().FindObjectsOfType<RectMask2D>()) mask->SetEnabled(false);
    }
    Text& TextAt(const std::string& path) { return *runner.engine().Find(path)->GetComponent<Text>(); }

    void ExpectLabelsFit(const std::string& where) {
        for (const UiItem& item : collector.Collect(0)) {
            if (item.kind != UiItem::Kind::Label || item.text.empty()) continue;
            // A rectangle too low for two lines holds its text on one: a word the window would
            // carry over to a second line would not fit. A taller one may wrap (a card's name).
            // A label sized for best fit is measured at the size it is drawn at.
            const int size = texts.DrawnSize(item);
            const bool twoLines = item.rect.size.y >= TextCache::TwoLines * static_cast<float>(size);
            const int wrap = twoLines ? static_cast<int>(std::max(item.rect.size.x, 0.0f)) : 0;
            const Vec2 picture = texts.Measure(item.text, size, item.bold, wrap);
            ASSERT_GT(picture.y, 0) << "no font to measure \"" << item.text << "\" with";
            EXPECT_TRUE(picture.x <= item.rect.size.x + Slack && picture.y <= item.rect.size.y + Slack)
                << where << ": \"" << item.text << "\" at " << size << " px is " << picture.x << " x " << picture.y
                << ", its rectangle " << item.rect.size.x << " x " << item.rect.size.y;
            // A line may wrap between words, never inside one.
            std::istringstream words(item.text);
            for (std::string word; words >> word;)
                EXPECT_LE(texts.Measure(word, size, item.bold, 0).x, item.rect.size.x + Slack)
                    << where << ": \"" << word << "\" of \"" << item.text << "\" is broken at " << size << " px";
        }
    }

    // Every language's texts, each with the matching words of the texts the game fills.
    void ExpectEveryVariantFits(const std::vector<RunTimeText>& runTime) {
        size_t variants = data::LanguageTable::Count;
        for (const RunTimeText& t : runTime) variants = std::max(variants, t.words.size());
        for (size_t variant = 0; variant < variants; ++variant) {
            for (const RunTimeText& t : runTime) TextAt(t.path).text = t.words[std::min(variant, t.words.size() - 1)];
            for (ui::LanguageText* text : runner.engine().FindObjectsOfType<ui::LanguageText>(true))
                text->Apply(static_cast<int>(variant % data::LanguageTable::Count));
            for (const Vec2 size : Screens) {
                Input::SetScreenSize(size);
                std::ostringstream where;
                where << size.x << "x" << size.y;
                ExpectLabelsFit(where.str());
            }
        }
    }

    test::TempDir data;
    HeadlessRunner runner{test::SourceDir() / "content"};
    UiCollector collector;
    FontSet fonts;
    TextCache texts{fonts};
};

TEST_F(HudTextFit, EveryWordFitsItsRectangleOnEveryScreen) {
    Load("FasesOficiais - 1A");
    ExpectEveryVariantFits(RunTimeTexts());
}

TEST_F(HudTextFit, EveryWordOfTheMenuFitsItsRectangleOnEveryScreen) {
    Load("Menu");
    std::vector<std::string> lines;
    for (const std::string& wording :
         runner.engine().Find("Canvas/Main/Mission")->GetComponent<ui::MissionManagerMenu>()->textsForMissionBlock)
        lines.push_back(ui::MissionManagerMenu::MissionLine(wording, 999));
    ExpectEveryVariantFits({{"Canvas/Main/Mission/txMission", lines}});
}

} // namespace
} // namespace eng
