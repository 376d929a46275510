#pragma once

#include <string_view>

#include "platform/math.h"

struct TextStyle {
    float Size = 36;  // the em size, in the units the text is drawn in
    bool Bold = false;
    Color FillColor{1, 1, 1, 1};
    float OutlineWidth = 0;          // grows outwards and takes no room
    Color OutlineColor{0, 0, 0, 1};  // its alpha is multiplied by the fill's
};

// Measures of the game's typeface, DejaVu Sans. They are proportional to the size and need no renderer.
namespace Font {
// The advance of one line of UTF-8 text.
float Width(std::string_view text, float size, bool bold = false);
float Ascent(float size);      // from the baseline up to the top of a line
float Descent(float size);     // from the baseline down to the bottom of a line; positive
float LineHeight(float size);  // from one baseline to the next
}  // namespace Font
