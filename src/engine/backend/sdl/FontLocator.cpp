/*
 * Turns a fontconfig pattern into the path of a font file. Match lets fontconfig choose the
 * nearest font and drops the choice if it lacks the wanted language; Latin and Cjk try fixed paths
 * once Match has come back empty. An empty path is how each step reports that it found nothing.
 */
#include "engine/backend/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <system_error>

namespace eng {

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// FcFontMatch hands back the nearest font even when it lacks the language asked for, so the match
// is checked here. Just the first language of the pattern counts, and a font that lists that
// language for another territory still passes.
bool CoversLanguage(FcPattern* wanted, FcPattern* found) {
    FcChar8* language = nullptr;
    if (FcPatternGetString(wanted, FC_LANG, 0, &language) != FcResultMatch) return true;
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(found, FC_LANG, 0, &languages) != FcResultMatch) return false;
    return FcLangSetHasLang(languages, language) != FcLangDifferentLang;
}

std::filesystem::path FirstExisting(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        // With the error_code overload, a path that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

} // namespace

std::filesystem::path FontLocator::Match(const std::string& pattern) {
    if (!FcInit()) return {};
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!wanted) return {};
    // Both substitutions have to come before FcFontMatch, which expects a pattern already
    // completed by the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    if (!found || result != FcResultMatch || !CoversLanguage(wanted.get(), found.get())) return {};
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The string belongs to the found pattern, so it is copied into the path before that pattern
    // is destroyed on return.
    return reinterpret_cast<const char*>(file);
}

std::filesystem::path FontLocator::Latin(bool bold) {
    std::filesystem::path found = Match(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
    if (!found.empty()) return found;
    return bold ? FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
                : FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}

std::filesystem::path FontLocator::Cjk() {
    std::filesystem::path found = Match("WenQuanYi Micro Hei:lang=zh-cn");
    if (!found.empty()) return found;
    return FirstExisting({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
}

} // namespace eng
