#pragma once
// The counters kept as stored preferences beside the game-data file: integer values under these
// keys, 0 for a key never written.
#include <array>
#include <string_view>

namespace data {

struct PreferenceKeys {
    // History levels opened on the level screen, counted from 1.
    static constexpr std::string_view Levels = "Levels";
    // Challenge levels opened on the level screen, counted from 1.
    static constexpr std::string_view LevelsChallenger = "LevelsChallenger";
    // Progress of the menu's mission line, shown against 4.
    static constexpr std::string_view Block = "Block";
    // A coin count of the skin menu's developer keys, apart from the saved coin balance.
    static constexpr std::string_view Coins = "Coins";
    // Per animal, bought (not 0) or not.
    static constexpr std::string_view BuyChiken = "BuyChiken";
    static constexpr std::string_view BuyLittleChick = "BuyLittleChick";
    static constexpr std::string_view BuyCow = "BuyCow";
    // Per animal, the chosen skin.
    static constexpr std::string_view SkinPig = "SkinPig";
    static constexpr std::string_view SkinLittleChick = "SkinLittleChick";
    static constexpr std::string_view SkinChick = "SkinChick";
    static constexpr std::string_view SkinCow = "SkinCow";
    // Deaths in sub-levels A, B and C.
    static constexpr std::string_view CDeathA = "CDeathA";
    static constexpr std::string_view CDeathB = "CDeathB";
    static constexpr std::string_view CDeathC = "CDeathC";
    // The menu's music switch: 0 (also never written) on, 1 off.
    static constexpr std::string_view Music = "Music";
    // The publisher kit's sign-in: 100 signed in, 0 signed out.
    static constexpr std::string_view Logo = "Logo";

    static constexpr std::array<std::string_view, 16> All{
        Levels,   Block,          Coins,   BuyChiken, BuyLittleChick, BuyCow,  SkinPig, SkinLittleChick,
        SkinChick, SkinCow,       CDeathA, CDeathB,   CDeathC,        Music,   Logo,    LevelsChallenger};
};

} // namespace data
