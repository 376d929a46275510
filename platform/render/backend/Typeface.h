#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Picture.h"

struct _TTF_Font;

struct PlacedGlyph {
    char32_t Character;
    float X;  // in ems from the start of the line
};

struct GlyphLine {
    std::vector<PlacedGlyph> Glyphs;
    float Width = 0;  // in ems
};

struct GlyphPicture {
    Picture Image;    // white; empty for a blank glyph
    int OriginX = 0;  // the pen's place in the image, from its top left
    int OriginY = 0;
};

// One weight of the game's typeface. Without its file it logs an error once, and its text has no width and no glyphs.
class Typeface {
public:
    static Typeface& Get(bool bold);

    explicit Typeface(const char* fileName);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // In ems.
    float Ascent() const;
    float Descent() const;
    GlyphLine Lay(std::string_view text);
    // Fonts that render glyphs side by side, each on one thread at a time. Opens more, up to `count`, on the calling
    // thread, and gives how many there are: none without the typeface's file.
    int Renderers(int count);
    // The glyph at an em size in pixels, grown by `outline` pixels all round, by one of the renderers.
    GlyphPicture Render(char32_t character, int size, int outline, int renderer = 0);

private:
    // In ems, from the pen before `character` to the pen before `next` (0 for none).
    float Advance(char32_t character, char32_t next);

    std::string path;
    _TTF_Font* measuring = nullptr;
    std::vector<_TTF_Font*> renderers;
    std::unordered_map<std::uint64_t, float> advances;
};
