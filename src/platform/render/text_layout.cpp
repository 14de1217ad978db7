#include "platform/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/font_library.h"
#include "platform/ui/utf8.h"

namespace platform {

namespace {

// One code point and the byte just after it; invalid bytes read as U+FFFD, one byte each.
std::uint32_t Decode(std::string_view s, std::size_t i, std::size_t& next) { return DecodeUtf8(s, i, next).value_or(0xFFFD); }

// Code points that belong to the emoji before them (joiners, variation selectors, skin tones, tags).
bool ContinuesEmoji(std::uint32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

bool IsSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t' || cp == '\r'; }

struct Token {
    std::uint32_t begin, end, spaceEnd;
    bool emoji;
    int width, spaceWidth;
};

struct Fonts {
    TTF_Font* text = nullptr;
    TTF_Font* emoji = nullptr;
    float emojiScale = 1;
};

int TextWidth(TTF_Font* font, std::string_view text, std::string& scratch) {
    if (text.empty() || !font) return 0;
    scratch.assign(text);
    int w = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &w, nullptr) != 0) return 0;
    return w;
}

int RunWidth(const Fonts& f, std::string_view text, bool emoji, std::string& scratch) {
    if (!emoji) return TextWidth(f.text, text, scratch);
    return static_cast<int>(std::lround(TextWidth(f.emoji, text, scratch) * f.emojiScale));
}

// Splits one paragraph (no '\n') into words and emoji clusters with their trailing spaces.
void Tokenize(std::string_view text, std::uint32_t begin, std::uint32_t end, const Fonts& f,
              std::vector<Token>& out, std::string& scratch) {
    std::size_t i = begin;
    auto spacesFrom = [&](std::size_t at) {
        std::size_t k = at, next = 0;
        while (k < end && IsSpace(Decode(text, k, next))) k = next;
        return k;
    };
    // Spaces that open the paragraph are kept as an empty word.
    if (std::size_t s = spacesFrom(i); s > i) {
        out.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(s),
                       false, 0, TextWidth(f.text, text.substr(i, s - i), scratch)});
        i = s;
    }
    while (i < end) {
        std::size_t next = 0;
        std::uint32_t cp = Decode(text, i, next);
        Token t{static_cast<std::uint32_t>(i), 0, 0, false, 0, 0};
        std::size_t k = next;
        if (f.emoji && IsEmojiCodePoint(cp)) {
            t.emoji = true;
            bool regional = cp >= 0x1F1E6 && cp <= 0x1F1FF;
            bool joined = false;
            while (k < end) {
                std::size_t n2 = 0;
                std::uint32_t c2 = Decode(text, k, n2);
                bool take = ContinuesEmoji(c2) || (joined && IsEmojiCodePoint(c2)) ||
                            (regional && c2 >= 0x1F1E6 && c2 <= 0x1F1FF);
                if (!take) break;
                regional = false;
                joined = c2 == 0x200D;
                k = n2;
            }
        } else {
            while (k < end) {
                std::size_t n2 = 0;
                std::uint32_t c2 = Decode(text, k, n2);
                if (IsSpace(c2) || (f.emoji && IsEmojiCodePoint(c2))) break;
                k = n2;
            }
        }
        t.end = static_cast<std::uint32_t>(k);
        t.spaceEnd = static_cast<std::uint32_t>(spacesFrom(k));
        t.width = RunWidth(f, text.substr(t.begin, t.end - t.begin), t.emoji, scratch);
        t.spaceWidth = TextWidth(f.text, text.substr(t.end, t.spaceEnd - t.end), scratch);
        out.push_back(t);
        i = t.spaceEnd;
    }
}

// Byte offset after count code points from begin.
std::uint32_t AdvanceCodePoints(std::string_view text, std::uint32_t begin, std::uint32_t end, int count) {
    std::size_t i = begin;
    for (int c = 0; c < count && i < end; ++c) {
        std::size_t next = 0;
        Decode(text, i, next);
        i = next;
    }
    return static_cast<std::uint32_t>(i);
}

// Adds one line made of tokens [from, to) to the layout.
void EmitLine(std::string_view text, const std::vector<Token>& tokens, std::size_t from, std::size_t to,
              const Fonts& f, TextLayout& out, std::string& scratch) {
    TextLine line;
    line.firstRun = static_cast<std::uint32_t>(out.runs.size());
    auto addPiece = [&](std::uint32_t b, std::uint32_t e, bool emoji) {
        if (e <= b) return;
        if (out.runs.size() > line.firstRun) {
            TextRun& last = out.runs.back();
            if (last.emoji == emoji && last.end == b) {
                last.end = e;
                return;
            }
        }
        out.runs.push_back({b, e, emoji, 0});
    };
    for (std::size_t k = from; k < to; ++k) {
        const Token& t = tokens[k];
        addPiece(t.begin, t.end, t.emoji);
        if (k + 1 < to) addPiece(t.end, t.spaceEnd, false);
    }
    line.runCount = static_cast<std::uint32_t>(out.runs.size()) - line.firstRun;
    for (std::uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
        TextRun& run = out.runs[r];
        run.width = RunWidth(f, text.substr(run.begin, run.end - run.begin), run.emoji, scratch);
        line.width += run.width;
    }
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
}

void WrapParagraph(std::string_view text, std::vector<Token>& tokens, int wrapWidth, const Fonts& f,
                   TextLayout& out, std::string& scratch) {
    if (tokens.empty()) {
        out.lines.push_back(TextLine{static_cast<std::uint32_t>(out.runs.size()), 0, 0});
        return;
    }
    std::size_t lineStart = 0;
    int lineWidth = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (wrapWidth > 0 && k > lineStart && lineWidth + tokens[k].width > wrapWidth) {
            EmitLine(text, tokens, lineStart, k, f, out, scratch);
            lineStart = k;
            lineWidth = 0;
        }
        // A word wider than the whole line is broken between letters.
        while (wrapWidth > 0 && k == lineStart && !tokens[k].emoji && tokens[k].width > wrapWidth &&
               tokens[k].end > tokens[k].begin) {
            Token& t = tokens[k];
            scratch.assign(text.substr(t.begin, t.end - t.begin));
            int extent = 0, count = 0;
            if (TTF_MeasureUTF8(f.text, scratch.c_str(), wrapWidth, &extent, &count) != 0) break;
            count = std::max(count, 1);
            std::uint32_t cut = AdvanceCodePoints(text, t.begin, t.end, count);
            if (cut >= t.end) break;
            Token head{t.begin, cut, cut, false, 0, 0};
            std::vector<Token> one{head};
            EmitLine(text, one, 0, 1, f, out, scratch);
            t.begin = cut;
            t.width = RunWidth(f, text.substr(t.begin, t.end - t.begin), false, scratch);
        }
        lineWidth += tokens[k].width + tokens[k].spaceWidth;
    }
    EmitLine(text, tokens, lineStart, tokens.size(), f, out, scratch);
}

SurfacePtr NewSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888));
}

// Scales an ARGB surface, halving first so a large shrink does not skip pixels.
SurfacePtr ScaleSurface(SDL_Surface* src, int w, int h) {
    SurfacePtr owned;
    SDL_Surface* cur = src;
    while (cur->w >= 2 * w && cur->h >= 2 * h && cur->w > 1 && cur->h > 1) {
        SurfacePtr half = NewSurface(cur->w / 2, cur->h / 2);
        if (!half || SDL_SoftStretchLinear(cur, nullptr, half.get(), nullptr) != 0) break;
        owned = std::move(half);
        cur = owned.get();
    }
    SurfacePtr out = NewSurface(w, h);
    if (!out || SDL_SoftStretchLinear(cur, nullptr, out.get(), nullptr) != 0) return nullptr;
    return out;
}

}  // namespace

// Only text beyond ASCII can hold an emoji: plain text never opens the (large) emoji font.
bool MayHoldEmoji(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool IsEmojiCodePoint(std::uint32_t cp) {
    if (cp < 0x80) return false;
    auto& fonts = FontLibrary::Instance();
    TTF_Font* emoji = fonts.Emoji();
    TTF_Font* text = fonts.Probe();
    if (!emoji) return false;
    if (text && TTF_GlyphIsProvided32(text, cp)) return false;
    return TTF_GlyphIsProvided32(emoji, cp) != 0;
}

bool LayoutText(std::string_view text, FontStyle style, int pixelSize, float lineSpacing, int wrapWidth,
                TextLayout& out) {
    out = TextLayout{};
    auto& fonts = FontLibrary::Instance();
    Fonts f;
    f.text = fonts.Text(style, pixelSize);
    if (!f.text) return false;
    f.emoji = MayHoldEmoji(text) ? fonts.Emoji() : nullptr;
    // The text font may be evicted by the lookups above; fetch it again last.
    f.text = fonts.Text(style, pixelSize);
    out.pixelSize = pixelSize;
    out.style = style;
    out.lineHeight = std::max(1, TTF_FontHeight(f.text));
    if (f.emoji) f.emojiScale = static_cast<float>(out.lineHeight) / static_cast<float>(fonts.emojiHeight());
    if (!(lineSpacing > 0)) lineSpacing = 1;
    lineSpacing = std::min(lineSpacing, 100.f);
    out.lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f.text) * lineSpacing)));

    std::string scratch;
    std::vector<Token> tokens;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::size_t stop = nl == std::string_view::npos ? text.size() : nl;
        tokens.clear();
        Tokenize(text, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(stop), f, tokens, scratch);
        WrapParagraph(text, tokens, wrapWidth, f, out, scratch);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    int n = static_cast<int>(out.lines.size());
    out.height = n == 0 ? 0 : (n - 1) * out.lineStep + out.lineHeight;
    return true;
}

SurfacePtr RasterizeText(std::string_view text, const TextLayout& layout, LineAlign align, std::uint8_t r,
                         std::uint8_t g, std::uint8_t b) {
    if (layout.width <= 0 || layout.height <= 0) return nullptr;
    auto& fonts = FontLibrary::Instance();
    TTF_Font* emoji = MayHoldEmoji(text) ? fonts.Emoji() : nullptr;
    float emojiScale = emoji ? static_cast<float>(layout.lineHeight) / static_cast<float>(fonts.emojiHeight()) : 1.f;
    TTF_Font* font = fonts.Text(layout.style, layout.pixelSize);
    if (!font) return nullptr;
    SurfacePtr block = NewSurface(layout.width, layout.height);
    if (!block) return nullptr;
    // Transparent pixels carry the text colour, so blended glyph edges keep it too.
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, r, g, b, 0));
    std::string scratch;
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        int x = align == LineAlign::Left ? 0
              : align == LineAlign::Center ? (layout.width - line.width) / 2
                                           : layout.width - line.width;
        int y = static_cast<int>(li) * layout.lineStep;
        for (std::uint32_t ri = line.firstRun; ri < line.firstRun + line.runCount; ++ri) {
            const TextRun& run = layout.runs[ri];
            scratch.assign(text.substr(run.begin, run.end - run.begin));
            if (!run.emoji) {
                SurfacePtr s(TTF_RenderUTF8_Blended(font, scratch.c_str(), SDL_Color{r, g, b, 255}));
                if (s) {
                    SDL_Rect at{x, y, s->w, s->h};
                    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(s.get(), nullptr, block.get(), &at);
                }
            } else if (emoji) {
                SurfacePtr s(TTF_RenderUTF8_Blended(emoji, scratch.c_str(), SDL_Color{255, 255, 255, 255}));
                if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
                    s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                if (s) {
                    int h = std::max(1, static_cast<int>(std::lround(s->h * emojiScale)));
                    SurfacePtr scaled = ScaleSurface(s.get(), std::max(1, run.width), h);
                    if (scaled) {
                        SDL_Rect at{x, y, scaled->w, scaled->h};
                        SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
                        SDL_BlitSurface(scaled.get(), nullptr, block.get(), &at);
                    }
                }
            }
            x += run.width;
        }
    }
    return block;
}

}  // namespace platform
