/*
 * Settles on one font file by trying candidates in order: the setting, then fontconfig patterns
 * that must cover Chinese and Japanese, then whatever sans-serif exists. Match answers one pattern
 * and FindFont takes the first non-empty answer; an empty path means failure at both levels.
 */
#include "platform/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "platform/engine/Log.h"

namespace engine::sdl {
namespace {

// fontconfig returns the nearest font even when it lacks the requested glyphs, so with needCjk the
// coverage is checked again on the match.
std::string Match(const char* pattern, bool needCjk) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    if (needCjk) {
        // Ask for the glyphs we draw most: a Hanzi, kana and Latin.
        FcCharSet* cs = FcCharSetCreate();
        for (FcChar32 c : {0x4E2Du, 0x6587u, 0x3042u, 0x30A2u, 0x0041u}) FcCharSetAddChar(cs, c);
        FcPatternAddCharSet(pat, FC_CHARSET, cs);
        FcCharSetDestroy(cs);
    }
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string out;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            FcCharSet* have = nullptr;
            // Stays true when the match lists no character set, so such a font is accepted.
            bool covers = true;
            if (needCjk && FcPatternGetCharSet(match, FC_CHARSET, 0, &have) == FcResultMatch && have)
                covers = FcCharSetHasChar(have, 0x4E2D) && FcCharSetHasChar(have, 0x3042);
            // The path belongs to the match, so it is copied out before the pattern is destroyed.
            if (covers) out = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

}  // namespace

std::string FindFont(const std::string& setting) {
    std::error_code ec;
    if (!setting.empty()) {
        if (std::filesystem::is_regular_file(setting, ec)) return setting;
        Log::Warning("font: " + setting + " not found, looking for a system font");
    }
    // Reached only when the setting is empty or names no regular file.
    if (!FcInit()) return {};
    for (const char* p : {"WenQuanYi Micro Hei", "sans-serif:lang=zh-cn", "sans-serif:lang=ja", "sans-serif"}) {
        std::string f = Match(p, true);
        if (!f.empty()) return f;
    }
    std::string any = Match("sans-serif", false);
    if (any.empty()) Log::Warning("font: no system font found, texts are not drawn");
    else Log::Warning("font: no font covers Chinese and Japanese, using " + any);
    return any;
}

}  // namespace engine::sdl
