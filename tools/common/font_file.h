// Header-only helpers shared by the picture tools (contact sheets, news art, screen sheets).
#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

namespace lumiray_tools {

// The file of the font fontconfig picks for a family ("sans", "Noto Sans"), bold or regular;
// empty when none matches.
inline std::string FontFile(const char* family = "sans", bool bold = false) {
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (bold) FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

}  // namespace lumiray_tools
