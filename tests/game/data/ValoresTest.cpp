/*
 * Checks the plain save record Valores without an engine or a scene: its initial values, the two
 * reset methods, the flag accessors, array padding and range clamping. The flag arrays may be
 * shorter or longer than their standard sizes of 50 and 4, as a saved file can hold any length,
 * and most tests probe what happens at those edges. Reads outside an array give false, and writes
 * lengthen it only up to its standard size. The tables pair an input with the expected result, and
 * each row starts from a new record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/Valores.h"

namespace {

using data::Valores;

// Builds an array with the given positions true: Flags(4, {1, 2}) is false, true, true, false.
// Positions must be below length, as flags[i] is not bounds-checked.
std::vector<bool> Flags(size_t length, std::initializer_list<size_t> set) {
    std::vector<bool> flags(length, false);
    for (size_t i : set) flags[i] = true;
    return flags;
}

TEST(Valores, FreshRecordHoldsFullArraysOfFalse) {
    const Valores fresh;
    EXPECT_EQ(fresh.skinPurchase, std::vector<bool>(50, false));
    EXPECT_EQ(fresh.whatCardActiveInList, std::vector<bool>(50, false));
    EXPECT_EQ(fresh.socialMidias, std::vector<bool>(4, false));
    EXPECT_TRUE(fresh.cardShopList.empty());
    // Differs from ZeroAll, which leaves the level at 1.
    EXPECT_EQ(fresh.actualLevel, 0);
}

TEST(Valores, ZeroAllResetsProgressAndSettingsButKeepsSkinsAndLanguage) {
    Valores v;
    // Fields that ZeroAll resets get values other than their reset ones, so a field it forgot
    // would fail its check.
    v.sfxActive = v.vibrationActive = v.shadowActive = false;
    v.musicActive = true;
    v.actualLevel = 9;
    v.actualCoins = 120;
    v.actualSkin = 7;
    v.dificuty = 1;
    v.diamond = 3;
    v.language = 4;
    v.valorCoinsEqualPriceSkin = true;
    v.skinPurchase = Flags(50, {0, 7});
    v.whatCardActiveInList = Flags(50, {3});
    v.socialMidias = Flags(4, {1, 2});
    v.cardShopList.resize(2);

    v.ZeroAll();

    EXPECT_TRUE(v.sfxActive && v.vibrationActive && v.shadowActive);
    EXPECT_EQ(v.actualLevel, 1);
    EXPECT_EQ(v.actualCoins, 0);
    EXPECT_EQ(v.dificuty, 0);
    EXPECT_EQ(v.diamond, 0);
    EXPECT_FALSE(v.valorCoinsEqualPriceSkin);
    EXPECT_EQ(v.socialMidias, std::vector<bool>(4, false));
    EXPECT_TRUE(v.cardShopList.empty());
    // Left as they were:
    EXPECT_TRUE(v.musicActive);
    EXPECT_EQ(v.actualSkin, 7);
    EXPECT_EQ(v.language, 4);
    EXPECT_EQ(v.skinPurchase, Flags(50, {0, 7}));
    EXPECT_EQ(v.whatCardActiveInList, Flags(50, {3}));
}

TEST(Valores, ZeroArrayWhatCardActiveClearsEveryNotification) {
    Valores v;
    // 49 entries rather than 50 show that clearing keeps the array's length instead of replacing
    // it with a standard one.
    v.whatCardActiveInList = Flags(49, {0, 48});
    v.valorCoinsEqualPriceSkin = true;
    v.ZeroArrayWhatCardActive();
    EXPECT_EQ(v.whatCardActiveInList, std::vector<bool>(49, false));
    EXPECT_FALSE(v.valorCoinsEqualPriceSkin);
}

TEST(Valores, FlagsPastTheEndOfShortArraysReadAsFalse) {
    Valores v;
    v.skinPurchase = Flags(3, {2});
    v.whatCardActiveInList = Flags(1, {0});
    v.socialMidias = Flags(2, {1});
    // The arrays have lengths 3, 1 and 2, so index 2 lies inside the skins but past the cards and
    // the social flags.
    const struct {
        int index;
        bool skin, card, social;
    } cases[] = {
        {-1, false, false, false}, {0, false, true, false}, {1, false, false, true},
        {2, true, false, false},   {3, false, false, false}, {49, false, false, false},
        {50, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(v.IsSkinPurchased(c.index), c.skin) << c.index;
        EXPECT_EQ(v.IsCardActive(c.index), c.card) << c.index;
        EXPECT_EQ(v.IsSocialMidiaRewarded(c.index), c.social) << c.index;
    }
}

TEST(Valores, SettingAFlagLengthensAShortArrayToItsStandardSizeOnly) {
    // Index 20 in an array of 3 grows it to 50. Index 50 is refused there and the length stays 3,
    // while index 55 is accepted in an array of 60, which is neither grown nor cut.
    const struct {
        const char* what;
        size_t length;
        int index;
        size_t lengthAfter;
        bool set;
    } cases[] = {
        {"inside", 50, 10, 50, true},
        {"past the end of a short array", 3, 20, 50, true},
        {"last catalogue skin", 3, 49, 50, true},
        {"past the catalogue", 3, 50, 3, false},
        {"negative", 3, -1, 3, false},
        {"inside a longer file array", 60, 55, 60, true},
    };
    for (const auto& c : cases) {
        Valores v;
        v.skinPurchase = Flags(c.length, {0});
        v.SetSkinPurchased(c.index, true);
        EXPECT_EQ(v.skinPurchase.size(), c.lengthAfter) << c.what;
        EXPECT_EQ(v.IsSkinPurchased(c.index), c.set) << c.what;
        // Entry 0 was set before the call, so it proves that growing keeps the old entries.
        EXPECT_TRUE(v.IsSkinPurchased(0)) << c.what;
    }

    Valores v;
    v.socialMidias = Flags(1, {});
    v.SetSocialMidiaRewarded(3, true);
    // Index 3 is the last of the four social flags and grows the array from 1 to 4; index 4 lies
    // past the standard size, so the next call changes nothing.
    EXPECT_EQ(v.socialMidias, Flags(4, {3}));
    v.SetSocialMidiaRewarded(4, true);
    EXPECT_EQ(v.socialMidias, Flags(4, {3}));
    v.whatCardActiveInList = Flags(2, {1});
    v.SetCardActive(1, false);
    v.SetCardActive(30, true);
    EXPECT_EQ(v.whatCardActiveInList, Flags(50, {30}));
}

TEST(Valores, ShortSkinArraysArePaddedKeepingTheirEntries) {
    // Padding starts below 49 entries: 48 becomes 50, but 49 stays 49 and 55 is not cut.
    const struct {
        size_t length;
        size_t lengthAfter;
    } cases[] = {{0, 50}, {10, 50}, {48, 50}, {49, 49}, {50, 50}, {55, 55}};
    for (const auto& [length, lengthAfter] : cases) {
        Valores v;
        v.skinPurchase = Flags(length, {});
        v.whatCardActiveInList = Flags(length, {});
        if (length > 0) {
            v.skinPurchase[0] = true;
            // Marks the last old entry, so padding put anywhere but at the end would shift it and
            // fail.
            v.whatCardActiveInList[length - 1] = true;
        }
        v.PadSkinArrays();
        std::vector<bool> bought(lengthAfter, false), active(lengthAfter, false);
        if (length > 0) {
            bought[0] = true;
            active[length - 1] = true;
        }
        EXPECT_EQ(v.skinPurchase, bought) << length;
        EXPECT_EQ(v.whatCardActiveInList, active) << length;
    }
}

TEST(Valores, ValuesOutsideTheirRangesAreBroughtBack) {
    // The skin must lie in 0 to 49 and falls back to 0, so 50 and 1000 both become 0 rather than
    // 49. The level has a floor of 1, coins and diamonds a floor of 0. The smallest int is written
    // as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const struct {
        int skin, level, coins, diamond;
        int skinAfter, levelAfter, coinsAfter, diamondAfter;
    } cases[] = {
        {0, 1, 0, 0, 0, 1, 0, 0},
        {49, 12, 500, 9, 49, 12, 500, 9},
        {50, 0, -1, -4, 0, 1, 0, 0},
        {-1, -7, -2147483647 - 1, -1, 0, 1, 0, 0},
        {1000, 2, 3, 4, 0, 2, 3, 4},
    };
    for (const auto& c : cases) {
        Valores v;
        v.actualSkin = c.skin;
        v.actualLevel = c.level;
        v.actualCoins = c.coins;
        v.diamond = c.diamond;
        v.ClampToValidRanges();
        EXPECT_EQ(v.actualSkin, c.skinAfter) << c.skin;
        EXPECT_EQ(v.actualLevel, c.levelAfter) << c.level;
        EXPECT_EQ(v.actualCoins, c.coinsAfter) << c.coins;
        EXPECT_EQ(v.diamond, c.diamondAfter) << c.diamond;
    }
}

} // namespace
