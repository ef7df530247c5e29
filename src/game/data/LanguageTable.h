#pragma once
// The language codes of the saved record and the texts the code picks by them. A code from 0 to
// 5 has a group of its own (texts and pictures authored in that language); any other code has
// none, and whatever shows a code-picked text keeps what it shows.
#include <array>
#include <optional>
#include <string_view>

namespace data {

// One phrase in every language with a group, in code order: English (the default group),
// Portuguese, Spanish, French, German, Italian.
using InSixLanguages = std::array<std::string_view, 6>;

class LanguageTable {
public:
    static constexpr int Count = 6;

    static bool HasGroup(int code) { return code >= 0 && code < Count; }
    // The phrase in the code's language; nothing for a code without a group.
    static std::optional<std::string_view> Pick(const InSixLanguages& phrase, int code);
    // "IN", "PT", "ES", "FR", "AL", "IT": how a group's objects are told apart by name.
    static std::string_view GroupSuffix(int code);

    // The exit question of the level HUD.
    static const InSixLanguages ExitQuestion;
    // The word before the level number of the level label: a story level's, and a challenge's
    // (as the challenge cards of the level screen caption them).
    static const InSixLanguages LevelWord;
    static const InSixLanguages ChallengeWord;
    // A shop card's label for an owned skin, and for the skin being worn.
    static const InSixLanguages Unlocked;
    static const InSixLanguages Selected;
    // The advertisement error popup's reasons.
    static const InSixLanguages NoVideo;
    static const InSixLanguages VideoFailed;
};

} // namespace data
