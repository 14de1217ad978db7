/*
 * Turns a text style and pixel size into an open SDL_ttf font. Text answers from its cache first;
 * on a miss FaceFor supplies the style's file, found by LookUp through FindFontFile, and the font
 * opened from it is cached. The emoji and probe fonts are held outside that cache and tried once.
 * The finder thread fills entries of _faces without a lock, so it must be joined through
 * AwaitFinder before other code reads them.
 */
#include "platform/render/font_library.h"

#include <SDL_ttf.h>
#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>

#include "platform/core/log.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while it parses its configuration, once per process; that is
// not ours to fix, and leak checks of every program that draws text would fail on it.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform {

namespace {

// The emoji font carries a single bitmap strike; any size opens it.
constexpr int kEmojiOpenSize = 109;
constexpr std::size_t kMaxOpenFonts = 24;

const char* PatternFor(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return "sans:bold";
        case FontStyle::Italic: return "sans:italic";
        case FontStyle::BoldAndItalic: return "sans:bold:italic";
        case FontStyle::Normal: break;
    }
    return "sans";
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : _fonts(~std::size_t{0}, kMaxOpenFonts) {}

// Destroying a std::thread that is still joinable terminates the process, and the finder may still
// be writing to _faces.
FontLibrary::~FontLibrary() { AwaitFinder(); }

void FontLibrary::FindFacesInBackground() {
#if !defined(__EMSCRIPTEN__)  // no threads there, and its fonts are at fixed paths
    // The order matters: looked is read only when no finder is joinable, so it never races with
    // the thread's writes.
    if (_finder.joinable() || _faces[static_cast<int>(FontStyle::Normal)].looked) return;
    _finder = std::thread([this] {
        for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) LookUp(_faces[static_cast<int>(style)], style);
    });
#endif
}

// The join also makes the finder's writes to _faces visible here; later calls find nothing
// joinable and return at once.
void FontLibrary::AwaitFinder() {
    if (_finder.joinable()) _finder.join();
}

#if defined(__EMSCRIPTEN__)
// The browser build has no fontconfig: the page ships its fonts at fixed paths (regular, bold
// and the colour emoji subset); italics are slanted by SDL_ttf.
std::string FontLibrary::FindFontFile(const std::string& pattern, bool* matchedBold, bool* matchedItalic) {
    // Reporting no italic makes LookUp request a slant: "sans:bold:italic" yields the bold file
    // plus TTF_STYLE_ITALIC.
    if (matchedItalic) *matchedItalic = false;
    const bool bold = pattern.find(":bold") != std::string::npos;
    if (matchedBold) *matchedBold = bold;
    if (pattern == "emoji") return "/fonts/emoji.ttf";
    return bold ? "/fonts/sans-bold.ttf" : "/fonts/sans.ttf";
}
#else
std::string FontLibrary::FindFontFile(const std::string& pattern, bool* matchedBold, bool* matchedItalic) {
    // Loaded once, on the first call from either thread; a failed load stays null, and later calls
    // then return an empty path.
    static FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    std::string file;
    if (match) {
        // The path points into match's memory, so it is copied before match is destroyed.
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        // These values stand when the match carries no weight or slant.
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        if (matchedBold) *matchedBold = weight >= FC_WEIGHT_DEMIBOLD;
        if (matchedItalic) *matchedItalic = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}
#endif

FontLibrary::Face& FontLibrary::FaceFor(FontStyle style) {
    AwaitFinder();
    Face& face = _faces[static_cast<int>(style)];
    if (!face.looked) LookUp(face, style);
    return face;
}

void FontLibrary::LookUp(Face& face, FontStyle style) {
    // Set even if no file turns up, so a style is searched for once.
    face.looked = true;
    bool bold = false, italic = false;
    face.file = FindFontFile(PatternFor(style), &bold, &italic);
    bool wantBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool wantItalic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    // Only what the face lacks is faked; bolding an already bold face would thicken it twice.
    if (wantBold && !bold) face.syntheticStyle |= TTF_STYLE_BOLD;
    if (wantItalic && !italic) face.syntheticStyle |= TTF_STYLE_ITALIC;
}

_TTF_Font* FontLibrary::Text(FontStyle style, int pixelSize) {
    if (!EnsureRenderLibraries()) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Style in the upper 32 bits, size in the lower: style value 1 at 24 pixels gives 0x100000018.
    std::uint64_t key = (static_cast<std::uint64_t>(style) << 32) | static_cast<std::uint32_t>(pixelSize);
    if (FontPtr* f = _fonts.Find(key)) return f->get();
    Face& face = FaceFor(style);
    TTF_Font* font = face.file.empty() ? nullptr : TTF_OpenFont(face.file.c_str(), pixelSize);
    // A failure is not cached, so the next call tries to open the file again, but the error is
    // logged once for all styles.
    if (!font) {
        if (!_loggedMissing) {
            _loggedMissing = true;
            Log::Error("No text font: fontconfig found no usable \"sans\" font" +
                       (face.file.empty() ? std::string() : " (" + face.file + ": " + TTF_GetError() + ")"));
        }
        return nullptr;
    }
    TTF_SetFontStyle(font, face.syntheticStyle);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The cache owns the font; callers must not close the returned pointer.
    return _fonts.Insert(key, FontPtr(font), 1).get();
}

_TTF_Font* FontLibrary::Emoji() {
    if (_emojiLooked) return _emoji.get();
    // Set before anything can fail, so a failed first attempt leaves the result null from then on.
    _emojiLooked = true;
    AwaitFinder();
    if (!EnsureRenderLibraries()) return nullptr;
    std::string file = FindFontFile("emoji");
    if (!file.empty()) _emoji.reset(TTF_OpenFont(file.c_str(), kEmojiOpenSize));
    if (!_emoji) {
        Log::Warning("No colour emoji font found (fontconfig family \"emoji\"); emoji are not drawn");
        return nullptr;
    }
    _emojiHeight = std::max(1, TTF_FontHeight(_emoji.get()));
    return _emoji.get();
}

_TTF_Font* FontLibrary::Probe() {
    if (_probeLooked) return _probe.get();
    _probeLooked = true;
    if (!EnsureRenderLibraries()) return nullptr;
    Face& face = FaceFor(FontStyle::Normal);
    if (!face.file.empty()) _probe.reset(TTF_OpenFont(face.file.c_str(), 32));
    return _probe.get();
}

int FontLibrary::emojiHeight() {
    // Opens the font if needed, since that fills _emojiHeight; without an emoji font the result is
    // 1.
    Emoji();
    return std::max(1, _emojiHeight);
}

}  // namespace platform
