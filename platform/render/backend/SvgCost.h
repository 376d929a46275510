#pragma once

#include <string_view>

// What drawing an SVG picture costs, read from its text without drawing it. Drawing costs every element the area it
// covers, and every point of an outline the rows it spans: a few elements over the whole picture, or one outline that
// zigzags over its whole height, cost as much as hundreds of small ones. Each element counts its bounds, widened by
// half the widest stroke of the picture, moved by its transforms and cut to the view box. One whose transform or
// outline cannot be read counts as the whole picture, with all its points.
struct SvgCost {
    double PaintedArea = 0;  // in pictures' worth
    double OutlineSpan = 0;  // points of the outlines, each times the share of the picture's height that it spans

    static SvgCost Of(std::string_view svg);
};
