#pragma once

#include <vector>

#include "platform/ui/text/RichText.h"

struct TextRun {
    TextSpan Span;
    float X = 0;  // from the start of its line
};

struct TextLine {
    std::vector<TextRun> Runs;
    float Width = 0;
    float Baseline = 0;  // down from the top of the text
};

// Text broken into lines.
struct TextLayout {
    // Lines end at line breaks and, when longer than `maxWidth`, between words. `scale` multiplies every size.
    static TextLayout Build(const std::vector<TextSpan>& spans, float maxWidth, float scale);

    bool Fits(Vector2 box) const;

    std::vector<TextLine> Lines;
    Vector2 Size;
};
