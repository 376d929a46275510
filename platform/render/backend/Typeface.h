#pragma once

#include <cstdint>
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
    // The glyph at an em size in pixels, grown by `outline` pixels all round.
    GlyphPicture Render(char32_t character, int size, int outline);

private:
    // In ems, from the pen before `character` to the pen before `next` (0 for none).
    float Advance(char32_t character, char32_t next);

    _TTF_Font* measuring = nullptr;
    _TTF_Font* rendering = nullptr;
    std::unordered_map<std::uint64_t, float> advances;
};
