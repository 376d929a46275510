#pragma once

#include <compare>
#include <map>
#include <vector>

#include "platform/math.h"
#include "platform/render/backend/Sdl.h"

struct GlyphKey {
    char32_t Character;
    bool Bold;
    int Size;  // in pixels
    int Outline;

    auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
    SDL_Texture* Page = nullptr;  // null for a blank glyph
    Rect Bounds;                  // in ems from the pen, y up
    Rect Uv;
};

// Rendered glyphs packed into shared textures, so that a label is one batch.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer(renderer) {}

    // The size glyphs are kept at for text drawn `pixels` high.
    static int SizeFor(float pixels);

    const AtlasGlyph& Get(const GlyphKey& key);
    // Starts afresh when the atlas has grown too large.
    void EndFrame();

private:
    AtlasGlyph Add(const GlyphKey& key);
    SDL_Point Reserve(int width, int height);

    SDL_Renderer* renderer;
    std::map<GlyphKey, AtlasGlyph> glyphs;
    std::vector<SdlPtr<SDL_Texture>> pages;
    SDL_Point cursor{};
    int shelfHeight = 0;
};
