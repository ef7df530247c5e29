/*
 * Works out a lower-case language code from a locale string, taken from the override if one is set
 * and otherwise from the environment. Both routes end in FromLocale, which falls back to the
 * default for anything malformed.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace eng {
namespace {

std::mutex overrideMutex;
std::optional<std::string> overrideLocale;

constexpr const char* DefaultLanguage = "en";

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::string SystemLanguage::Current() {
    {
        std::lock_guard lock(overrideMutex);
        if (overrideLocale) {
            return FromLocale(*overrideLocale);
        }
    }
    return FromEnvironment();
}

std::string SystemLanguage::FromEnvironment() {
    // An empty variable counts as unset, as it does for the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            // The first variable that is set decides, even if malformed: LC_ALL=C gives "en"
            // whatever LANG says.
            return FromLocale(value);
        }
    }
    return DefaultLanguage;
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // "pt_BR.UTF-8" is cut at the underscore to "pt" and passes.
    const bool wellFormed = language.size() >= 2 && language.size() <= 3 && std::ranges::all_of(language, IsAsciiLetter);
    if (!wellFormed) {
        return DefaultLanguage; // also "C" and "POSIX"
    }
    std::string code(language);
    // Setting bit 0x20 lowers an ASCII letter, which the check above guarantees.
    std::ranges::transform(code, code.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return code;
}

void SystemLanguage::SetOverride(std::optional<std::string> locale) {
    std::lock_guard lock(overrideMutex);
    // Passing nullopt brings the environment back into use.
    overrideLocale = std::move(locale);
}

} // namespace eng
