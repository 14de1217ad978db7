// FontLibrary: the game's fonts, found through fontconfig ("sans" with its bold and italic
// faces, the colour emoji family "emoji") and opened by SDL_ttf at the sizes drawn.
// Process-wide and main-thread only, like all drawing (FindFacesInBackground's thread is
// waited for before any face is used).
#pragma once

#include <string>
#include <thread>

#include "platform/render/lru_cache.h"
#include "platform/render/sdl_types.h"
#include "platform/ui/draw_context.h"

namespace platform {

class FontLibrary {
public:
    static FontLibrary& Instance();

    // The font file fontconfig picks for a pattern ("sans:bold"); empty when none.
    // matchedBold / matchedItalic say whether the face itself has that style.
    static std::string FindFontFile(const std::string& pattern, bool* matchedBold = nullptr,
                                    bool* matchedItalic = nullptr);

    // The text font of a style at a pixel size (1..512); null when no font is found (logged once).
    _TTF_Font* Text(FontStyle style, int pixelSize);
    // The colour emoji font at its one fixed bitmap size; null when it is not installed.
    _TTF_Font* Emoji();
    // Height of a line of the emoji font in its own pixels (128 for Noto Color Emoji).
    int emojiHeight();
    // The regular text font at one fixed size, held apart from the size cache, for asking
    // which code points the text font covers.
    _TTF_Font* Probe();

    // Asks fontconfig for the regular and the bold face on a thread of its own (loading its
    // configuration takes milliseconds), while a window opens; the first font asked for waits
    // for it. Call it before anything else uses the library.
    void FindFacesInBackground();

private:
    FontLibrary();
    ~FontLibrary();
    struct Face {
        bool looked = false;
        std::string file;
        int syntheticStyle = 0;  // TTF_STYLE_* the face lacks and SDL_ttf must fake
    };
    Face& FaceFor(FontStyle style);
    static void LookUp(Face& face, FontStyle style);
    void AwaitFinder();

    Face _faces[4];
    LruCache<FontPtr> _fonts;
    bool _emojiLooked = false;
    FontPtr _emoji;
    bool _probeLooked = false;
    FontPtr _probe;
    int _emojiHeight = 0;
    bool _loggedMissing = false;
    std::thread _finder;
};

}  // namespace platform
