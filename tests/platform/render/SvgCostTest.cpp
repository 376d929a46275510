/*
 * Checks the estimate of how costly an SVG is to draw, made from its text. PaintedArea adds up the
 * bounds of the elements, clipped to the picture, and OutlineSpan weighs the points of each
 * outline by the height it covers. Both are relative to the picture, here 100 x 100. What cannot
 * be read is expected to count as the whole picture rather than as nothing.
 */
#include "platform/render/backend/SvgCost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Elements of a 100 x 100 picture, and the figure they cost.
struct Case {
    const char* elements;
    double cost;
};

SvgCost CostOf(const char* elements) {
    return SvgCost::Of(std::string("<svg width='100' height='100'>") + elements + "</svg>");
}

}  // namespace

// In pictures' worth of a 100 x 100 picture, each element's bounds widened by half a stroke of 1 unless said.
TEST(SvgCost, CountsWhatEachElementCoversOfThePicture) {
    // A square of 50 grows to 51 x 51, or 0.26. Curves count by their control points. After z the
    // path goes on from its start: the second triangle stays within the first, 40.5 x 40.5 or
    // 0.164, where going on from (40, 40) would reach 50. In the arc, "1110" is the flags 1 and 1
    // and then the number 10. The turned square of 21 gets bounds of 29.7 a side, about 0.09.
    const Case cases[] = {
        {"<rect width='100' height='100'/>", 1},
        {"<rect x='-500' y='-500' width='1000' height='1000'/><circle cx='50' cy='50' r='500'/>", 2},
        {"<rect x='25' y='25' width='50' height='50'/>", 0.26},
        {"<path d='M10 10l80 0l0 80l-80 0z'/>", 0.66},
        {"<path d='M0 0C100 0 100 100 0 100'/>", 1},
        {"<path d='m0 0 40 0 0 40z m0 0h10v10'/>", 0.164},
        {"<path d='M10 10a5 5 0 1110 0'/>", 0.023},
        {"<g transform='translate(200 0)'><rect width='100' height='100'/></g><rect width='1' height='1'/>", 0},
        {"<g transform='scale(2)'><rect width='50' height='50'/></g>", 1},
        {"<g transform='rotate(45 50 50)'><rect x='40' y='40' width='20' height='20'/></g>", 0.09},
        {"<g transform='wobble(3)'><rect width='1' height='1'/></g>", 1},
        {"<path d='M10 10L?'/>", 1},
        {"<path d='M-inf -inf L0 0'/>", 1},
        {"<!-- <rect width='100' height='100'/> --><g fill='red'></g>", 0},
        {"<circle cx='50' cy='50' r='0' stroke-width='40'/>", 0.16},
    };
    for (const Case& c : cases) EXPECT_NEAR(CostOf(c.elements).PaintedArea, c.cost, 0.005) << c.elements;
}

// Points times the share of the picture's height that their outline spans.
TEST(SvgCost, CountsThePointsOfEachOutlineByTheRowsItSpans) {
    // A circle counts as 12 points and a rectangle as 4. A height of 50 from the top edge gains
    // half a stroke below and is clipped above, giving 0.505; scaled by 0.5, the stroke shrinks
    // too, giving 0.5025. A path that breaks off still counts the points read before the break.
    const Case cases[] = {
        {"<path d='M0 0L100 0L100 100L0 100Z'/>", 4},
        {"<path d='M0 0L10 100L20 0L30 100L40 0'/><path d='M0 0L100 0'/>", 5 + 2 * 0.01},
        {"<path d='M0 0C0 50 100 50 100 100'/>", 4},
        {"<polygon points='0 0 50 50 0 50'/>", 3 * 0.505},
        {"<circle cx='50' cy='50' r='50'/><rect width='100' height='50'/>", 12 + 4 * 0.505},
        {"<g transform='scale(1 0.5)'><path d='M0 0L0 100L1 0'/></g>", 3 * 0.5025},
        {"<path d='M0 0L0 100L?'/>", 2},
    };
    for (const Case& c : cases) EXPECT_NEAR(CostOf(c.elements).OutlineSpan, c.cost, 0.02) << c.elements;
}
