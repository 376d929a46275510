/*
 * Sorts the square cells of a picture by what they hold and merges alike ones into larger boxes.
 * Judge classes one cell, Runs joins equal neighbours along a row, and the constructor carries
 * each run downwards while the next row has a run of the same place, width and look. Clear boxes
 * are left out of the result.
 */
#include "platform/render/backend/PictureCells.h"

#include <algorithm>

namespace {
struct Cell {
    CellLook Look;
    Pixel Color;
};

Cell Judge(const Picture& picture, const SDL_Rect& cell) {
    // The margin stops at the picture's edge. A cell at x = 32 that is 32 wide is judged on
    // columns 31 to 64.
    const int left = std::max(0, cell.x - 1), top = std::max(0, cell.y - 1);
    const int right = std::min(picture.Width(), cell.x + cell.w + 1);
    const int bottom = std::min(picture.Height(), cell.y + cell.h + 1);
    const Pixel first = picture.Pixels()[top * picture.Width() + left];
    bool flat = first.a > 0, clear = true, opaque = true;
    // Stops once all three are ruled out, since the cell can then only be mixed.
    for (int y = top; y < bottom && (flat || clear || opaque); ++y) {
        const Pixel* row = picture.Pixels().data() + y * picture.Width();
        for (int x = left; x < right; ++x) {
            flat = flat && row[x] == first;
            clear = clear && row[x].a == 0;
            opaque = opaque && row[x].a == 255;
        }
    }
    // Goes by alpha alone, so clear pixels of differing colours still make a clear cell.
    if (clear) return {CellLook::Clear, {}};
    if (flat) return {CellLook::Flat, first};
    return {opaque ? CellLook::Opaque : CellLook::Mixed, {}};
}

bool LooksAlike(const PictureCells::Box& box, const Cell& cell) {
    // Judge leaves the colour empty for all but flat cells, so comparing it separates only flat
    // ones.
    return box.Look == cell.Look && box.Color == cell.Color;
}

// The runs of alike cells along one row.
std::vector<PictureCells::Box> Runs(const Picture& picture, int top, int height, int cellSize) {
    std::vector<PictureCells::Box> runs;
    for (int x = 0; x < picture.Width(); x += cellSize) {
        // The last cell takes what remains: a width of 70 in cells of 32 gives 32, 32 and 6.
        const SDL_Rect area{x, top, std::min(cellSize, picture.Width() - x), height};
        const Cell cell = Judge(picture, area);
        if (!runs.empty() && LooksAlike(runs.back(), cell)) {
            runs.back().Area.w += area.w;
        } else {
            runs.push_back({area, cell.Look, cell.Color});
        }
    }
    return runs;
}
}  // namespace

PictureCells::PictureCells(const Picture& picture, int cellSize) {
    std::vector<Box> open;  // the boxes that reach down to the row at hand
    const auto close = [&](const Box& box) {
        if (box.Look != CellLook::Clear) boxes.push_back(box);
        if (box.Look == CellLook::Flat) flatShare += static_cast<float>(box.Area.w) * box.Area.h;
    };
    for (int top = 0; top < picture.Height(); top += cellSize) {
        std::vector<Box> reaching;
        for (const Box& run : Runs(picture, top, std::min(cellSize, picture.Height() - top), cellSize)) {
            const auto above = std::ranges::find_if(open, [&](const Box& box) {
                return box.Area.x == run.Area.x && box.Area.w == run.Area.w && LooksAlike(box, {run.Look, run.Color});
            });
            if (above == open.end()) {
                reaching.push_back(run);
                continue;
            }
            above->Area.h += run.Area.h;
            reaching.push_back(*above);
            // Taken out of the open boxes, so that what is left there after the row has found no
            // continuation and can be closed.
            open.erase(above);
        }
        for (const Box& box : open) close(box);
        open = std::move(reaching);
    }
    // Boxes that reach the bottom edge have no further row to close them.
    for (const Box& box : open) close(box);
    // Until here the share is a count of pixels; an empty picture keeps 0 and avoids dividing by
    // zero.
    if (!picture.Pixels().empty()) flatShare /= static_cast<float>(picture.Width()) * picture.Height();
}
