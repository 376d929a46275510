/*
 * Measures text in ems with one large font and draws glyph pictures with separate fonts that are
 * resized for each glyph. Lay places glyphs by summing advances, which are cached per pair of
 * characters, while Render touches only the renderer it is given. Fonts open in the constructor,
 * and Renderers may add more later.
 */
#include "platform/render/backend/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/backend/PictureFilters.h"
#include "platform/render/backend/Sdl.h"
#include "platform/text.h"
#include "platform/text/Utf8.h"

namespace {
constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";
// The font's own units per em: at this size its whole-pixel measures are exact.
constexpr int MeasuringSize = 2048;

struct Typefaces {
    Typeface Regular{"DejaVuSans.ttf"};
    Typeface Bold{"DejaVuSans-Bold.ttf"};
};

TTF_Font* Open(const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), MeasuringSize);
    // Glyphs are scaled and moved freely, so fitting them to a pixel grid would only distort them.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

float ToEms(int units) { return static_cast<float>(units) / MeasuringSize; }
}  // namespace

Typeface& Typeface::Get(bool bold) {
    auto& typefaces = RunState<Typefaces>();
    return bold ? typefaces.Bold : typefaces.Regular;
}

Typeface::Typeface(const char* fileName) : path(std::string(FontFolder) + fileName) {
    TTF_Init();
    measuring = Open(path);
    // One renderer is opened at once, because Render uses index 0 by default.
    if (measuring) Renderers(1);
    if (renderers.empty()) Log::Error(Format("Cannot open the font {0}: {1}", path, TTF_GetError()));
}

Typeface::~Typeface() {
    // The fonts must be closed before TTF_Quit shuts the library down.
    for (TTF_Font* renderer : renderers) TTF_CloseFont(renderer);
    TTF_CloseFont(measuring);
    TTF_Quit();
}

// The list only grows, and stops at the first font that fails to open, so the result may be below
// `count`. Growing can move the list, so no Render may run meanwhile.
int Typeface::Renderers(int count) {
    while (measuring && std::ssize(renderers) < count) {
        TTF_Font* renderer = Open(path);
        if (!renderer) break;
        renderers.push_back(renderer);
    }
    return static_cast<int>(renderers.size());
}

float Typeface::Ascent() const { return measuring ? ToEms(TTF_FontAscent(measuring)) : 1; }

// SDL_ttf gives the descent as negative below the baseline; the sign is turned, so -512 units
// become 0.25 ems.
float Typeface::Descent() const { return measuring ? -ToEms(TTF_FontDescent(measuring)) : 0; }

GlyphLine Typeface::Lay(std::string_view text) {
    GlyphLine line;
    if (!measuring || renderers.empty()) return line;
    const std::u32string characters = Utf8::Decode(text);
    line.Glyphs.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        line.Glyphs.push_back({characters[i], line.Width});
        // For the last character, `next` is the string's closing 0, so no kerning is added.
        line.Width += Advance(characters[i], characters.c_str()[i + 1]);
    }
    return line;
}

float Typeface::Advance(char32_t character, char32_t next) {
    // The key holds `character` in the upper 32 bits and `next` in the lower, so "AV" and "VA" are
    // kept apart.
    const auto [entry, isNew] = advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 1400 units with a kerning of -120 gives 1280 / 2048 = 0.625 ems.
        entry->second = ToEms(advance + (next ? TTF_GetFontKerningSizeGlyphs32(measuring, character, next) : 0));
    }
    return entry->second;
}

GlyphPicture Typeface::Render(char32_t character, int size, int outline, int renderer) {
    TTF_Font* const rendering = renderers.at(renderer);
    // The last call may have left an outline set, which would enter the measures below.
    TTF_SetFontOutline(rendering, 0);
    TTF_SetFontSize(rendering, size);
    int minX = 0, maxX = 0, maxY = 0;
    TTF_GlyphMetrics32(rendering, character, &minX, &maxX, nullptr, &maxY, nullptr);
    if (maxX <= minX) return {};
    // A glyph that rises above the font's ascent pushes the baseline down in its image. With an
    // ascent of 30, a maxY of 33 and an outline of 2, OriginY is 35.
    const int baseline = std::max(TTF_FontAscent(rendering), maxY);

    TTF_SetFontOutline(rendering, outline);
    SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(rendering, character, {255, 255, 255, 255}));
    GlyphPicture glyph{Sdl::ToPicture(std::move(surface)), std::max(0, -minX) + outline, baseline + outline};
    PictureFilters::MakeSilhouette(glyph.Image);
    return glyph;
}
