#pragma once

#include <compare>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "platform/math.h"
#include "platform/render/backend/Sdl.h"
#include "platform/render/backend/Typeface.h"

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
    // Notes a glyph that a coming Get will ask for, when the atlas does not have it yet.
    void Want(const GlyphKey& key);
    // Starts rendering what was wanted on other threads while the caller goes on; FinishWanted puts it into the
    // atlas.
    void StartWanted();
    void FinishWanted();
    // Starts afresh when the atlas has grown too large.
    void EndFrame();

private:
    struct Rendered {
        GlyphKey Key;
        GlyphPicture Picture;
    };

    static GlyphPicture Render(const GlyphKey& key, int renderer = 0);
    AtlasGlyph Add(const GlyphKey& key, const GlyphPicture& rendered);
    SDL_Point Reserve(int width, int height);

    SDL_Renderer* renderer;
    std::map<GlyphKey, AtlasGlyph> glyphs;
    std::set<GlyphKey> wanted;
    std::vector<std::future<std::vector<Rendered>>> rendering;
    std::vector<SdlPtr<SDL_Texture>> pages;
    SDL_Point cursor{};
    int shelfHeight = 0;
};
