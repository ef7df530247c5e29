// Every level scene takes its retry and skip prices from one rule of its level number, so that a
// new level cannot drift from the economy content/README.md works out; and the shop's skins stay
// within reach of what the levels pay.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LevelBoards.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace levels {
namespace {

namespace fs = std::filesystem;

constexpr int StoryLevels = 30;
// A challenge costs what the last story level does.
constexpr int ChallengePriceLevel = StoryLevels;
constexpr int CoinsPerSubLevel = 3;

struct Prices {
    int reviveB, reviveC, reviveDimond, nextLevelDimond;
    bool operator==(const Prices&) const = default;
};

Prices RuleFor(int level) {
    const int retry = 2 + level / 3;
    const int coins = 4 + level / 2;
    return {coins, coins + 3, retry, 2 * retry};
}

eng::Json ManagerOf(const eng::Json& scene) {
    for (const eng::Json& object : scene.at("objects"))
        if (object.value("name", "") == "GameManager") return object.at("components").at("GameManager");
    return eng::Json::object();
}

// "FasesOficiais - 12B" or "FasesAdventure - 3": the prefix, a number, then one of the letters if
// any are given.
bool NamedLike(const std::string& name, const std::string& prefix, const std::string& letters) {
    if (!name.starts_with(prefix)) return false;
    std::string rest = name.substr(prefix.size());
    if (!letters.empty()) {
        if (rest.empty() || letters.find(rest.back()) == std::string::npos) return false;
        rest.pop_back();
    }
    return !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<fs::path> LevelScenes() {
    std::vector<fs::path> scenes;
    for (const auto& file : fs::directory_iterator(test::ContentDir() / "scenes")) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        if (NamedLike(name, "FasesOficiais - ", "ABC") || NamedLike(name, "FasesAdventure - ", "")) scenes.push_back(file.path());
    }
    return scenes;
}

// Every "priceSkin" in the file, in the order they stand.
void CollectSkinPrices(const eng::Json& node, std::vector<int>& prices) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "priceSkin") prices.push_back(value.get<int>());
            else CollectSkinPrices(value, prices);
        }
    } else if (node.is_array()) {
        for (const eng::Json& item : node) CollectSkinPrices(item, prices);
    }
}

TEST(LevelPrices, EveryLevelSceneFollowsTheRuleOfItsLevelNumber) {
    const std::vector<fs::path> scenes = LevelScenes();
    ASSERT_GE(scenes.size(), 40u);
    for (const fs::path& file : scenes) {
        SCOPED_TRACE(file.filename().string());
        const eng::Json manager = ManagerOf(eng::Json::parse(eng::files::ReadText(file).value_or("{}")));
        ASSERT_TRUE(manager.contains("actualLevel"));
        const int level = manager.value("challenge", false) ? ChallengePriceLevel : manager.at("actualLevel").get<int>();
        const Prices prices{manager.value("valorReviveB", -1), manager.value("valorReviveC", -1),
                            manager.value("valorReviveDimond", -1), manager.value("valorNextLevelDimond", -1)};
        EXPECT_EQ(prices, RuleFor(level)) << "level " << level;
    }
}

// A sub-level pays one diamond, once: a paid retry costs at least two sub-levels' diamonds, and
// more as the levels grow, never less than the level before.
TEST(LevelPrices, APaidRetryCostsMoreThanASubLevelPaysAndClimbs) {
    for (int level = 1; level <= StoryLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GE(RuleFor(level).reviveDimond, 2);
        EXPECT_GT(RuleFor(level).nextLevelDimond, RuleFor(level).reviveDimond) << "skipping costs more than a retry";
        if (level > 1) {
            EXPECT_GE(RuleFor(level).reviveDimond, RuleFor(level - 1).reviveDimond);
        }
    }
}

// The skins' prices rise along the catalogue, and a player who takes every coin and no doubled
// reward pays each next skin with at most five levels of coins.
TEST(LevelPrices, EachSkinIsAFewLevelsOfCoinsAway) {
    const eng::Json base = eng::Json::parse(eng::files::ReadText(test::ContentDir() / "scenes/base/level.json").value_or("{}"));
    std::vector<int> prices;
    CollectSkinPrices(base, prices);
    ASSERT_EQ(prices.size(), 16u);
    EXPECT_EQ(prices.front(), 0) << "the skin everyone owns";
    const int levelCoins = 3 * CoinsPerSubLevel;
    for (size_t skin = 1; skin < prices.size(); ++skin) {
        SCOPED_TRACE(skin);
        EXPECT_GT(prices[skin], prices[skin - 1]);
    }
    int levels = 0, coins = 0;
    for (size_t skin = 1; skin < prices.size(); ++skin) {
        int forThisSkin = 0;
        while (coins < prices[skin]) coins += levelCoins, ++forThisSkin;
        coins -= prices[skin];
        levels += forThisSkin;
        if (levels <= StoryLevels) {
            EXPECT_LE(forThisSkin, 5) << "skin " << skin << " after level " << levels;
        }
    }
}

} // namespace
} // namespace levels
