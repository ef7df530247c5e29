#pragma once
// The device's language as a lower-case language code ("pt", "en"), taken from the locale
// variables in the order the C library honours them: LC_ALL, then LC_MESSAGES, then LANG.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class SystemLanguage {
public:
    // The override when one is set, else the environment's.
    static std::string Current();
    static std::string FromEnvironment();
    // "pt_BR.UTF-8" -> "pt"; "C", "POSIX", empty or malformed -> "en".
    static std::string FromLocale(std::string_view locale);
    // A locale to use instead of the environment's (tests, tools); nothing restores the environment.
    static void SetOverride(std::optional<std::string> locale);
};

} // namespace eng
