/*
 * Derives a language code from a locale name, an override or the environment, falling back to "en"
 * where none gives a usable language. The override comes first, then LC_ALL, LC_MESSAGES and LANG.
 * The override is process-wide, so a test that sets it must also clear it.
 */
#include "engine/device/ScopedEnvironment.h"
#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

using eng::SystemLanguage;

TEST(SystemLanguage, LanguageIsTheFirstPartOfTheLocale) {
    // The language ends at an underscore, dot or at sign and comes out in lower case: "EN_us"
    // gives "en". A hyphen is no separator, so "pt-BR" falls back to "en" instead of giving "pt".
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt"},  {"es_ES", "es"},  {"fr", "fr"},       {"de_DE@euro", "de"},
        {"it_IT.ISO-8859-1", "it"}, {"EN_us", "en"}, {"ast_ES.UTF-8", "ast"}, {"C", "en"},
        {"C.UTF-8", "en"},      {"POSIX", "en"},  {"", "en"},         {"_BR", "en"},
        {"pt-BR", "en"},        {"1234", "en"},   {"zh_CN.GB18030", "zh"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(SystemLanguage::FromLocale(locale), language) << '"' << locale << '"';
    }
}

TEST(SystemLanguage, EnvironmentIsReadInTheOrderTheCLibraryHonoursIt) {
    const struct {
        // An empty variable is passed over like an absent one: with LC_ALL empty and LC_MESSAGES
        // "de_DE", the answer is "de".
        std::optional<std::string> all, messages, lang;
        const char* expected;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE", "it_IT", "fr"},
        {std::nullopt, "de_DE", "it_IT", "de"},
        {"", "de_DE", "it_IT", "de"},
        {std::nullopt, std::nullopt, "it_IT", "it"},
        {"", "", "pt_PT", "pt"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (const auto& [all, messages, lang, expected] : cases) {
        test::ScopedEnvironment environment;
        environment.Set("LC_ALL", all);
        environment.Set("LC_MESSAGES", messages);
        environment.Set("LANG", lang);
        EXPECT_EQ(SystemLanguage::FromEnvironment(), expected) << all.value_or("-") << " " << messages.value_or("-");
        // Current agrees with the environment here because no override is set.
        EXPECT_EQ(SystemLanguage::Current(), expected);
    }
}

TEST(SystemLanguage, OverrideWinsOverTheEnvironment) {
    test::ScopedEnvironment environment;
    environment.Set("LC_ALL", "de_DE.UTF-8");
    SystemLanguage::SetOverride("es_MX.UTF-8");
    EXPECT_EQ(SystemLanguage::Current(), "es");
    // Clearing the override lets LC_ALL show through again, and keeps "es" from reaching other
    // tests.
    SystemLanguage::SetOverride(std::nullopt);
    EXPECT_EQ(SystemLanguage::Current(), "de");
}

} // namespace
