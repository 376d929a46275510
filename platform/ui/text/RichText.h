#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

// A stretch of text in one style.
struct TextSpan {
    std::string Text;
    float Size = 0;
    bool Bold = false;
    std::optional<Color> OwnColor;
};

namespace RichText {

// Splits text at <b>, <color=name>, <color=#RRGGBB[AA]>, <size=N>, <size=N%> and their closing tags, and turns <br>
// into a line break. Anything else between angle brackets stays as it is written.
std::vector<TextSpan> Parse(std::string_view text, float size, bool bold);

}  // namespace RichText
