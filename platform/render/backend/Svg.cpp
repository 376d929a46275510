/*
 * Reads an SVG picture's size, its limits and its softness from the text alone, and draws it
 * through SDL_image. The text functions lean on the SvgText helpers, while PassedBound also asks
 * SvgCost to weigh the elements. Nothing is kept between calls, and Rasterize applies none of the
 * limits itself: they hold only where a caller asks PassedBound first.
 */
#include "platform/render/backend/Svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/render/backend/Sdl.h"
#include "platform/render/backend/SvgCost.h"
#include "platform/render/backend/SvgText.h"
#include "platform/text.h"

namespace {
using SvgText::Attribute;
using SvgText::NumberCount;
using SvgText::RootTag;

constexpr float LargestSide = 16384;

// Empty unless the text is only numbers of pixels.
std::vector<float> Numbers(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    std::vector<float> numbers;
    constexpr std::string_view Separators = ", \t\r\n";
    for (auto at = text.find_first_not_of(Separators); at != text.npos;) {
        // Any unreadable part drops the whole list: "50%" gives 50, then fails at "%", and the
        // empty result sends ReadSize on to the view box.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{}) return {};
        at = text.find_first_not_of(Separators, end - text.data());
    }
    return numbers;
}

// Every start tag, those inside comments too.
std::size_t ElementCount(std::string_view svg) {
    std::size_t count = 0;
    for (auto at = svg.find('<'); at != svg.npos && at + 1 < svg.size(); at = svg.find('<', at + 1)) {
        // A letter must follow, which leaves out "</", "<!" and "<?": "<g><path/></g>" counts as
        // 2.
        if (std::isalpha(static_cast<unsigned char>(svg[at + 1]))) ++count;
    }
    return count;
}

std::optional<Vector2> Checked(float width, float height) {
    // from_chars also reads "nan" and "inf": the first fails the comparison with zero, the second
    // the upper limit.
    if (width > 0 && height > 0 && std::max(width, height) <= LargestSide) return Vector2{width, height};
    return std::nullopt;
}
}  // namespace

std::optional<Vector2> Svg::ReadSize(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const auto width = Numbers(Attribute(tag, "width").value_or("")),
               height = Numbers(Attribute(tag, "height").value_or(""));
    // Both sides must be one plain number each to be used. A pair that Checked then refuses gives
    // nothing, without trying the view box.
    if (width.size() == 1 && height.size() == 1) return Checked(width[0], height[0]);
    const auto box = Numbers(Attribute(tag, "viewBox").value_or(""));
    return box.size() == 4 ? Checked(box[2], box[3]) : std::nullopt;
}

std::optional<std::string> Svg::PassedBound(std::string_view svg) {
    if (const std::size_t elements = ElementCount(svg); elements > MaxElements)
        return Format("{0} elements, more than the {1} one picture may hold", elements, MaxElements);
    // An odd number left over counts as a point, so 60000 numbers still pass and 60001 make 30001
    // points.
    if (const std::size_t points = (NumberCount(svg) + 1) / 2; points > MaxPoints)
        return Format("{0} points, more than the {1} one picture may hold", points, MaxPoints);
    const SvgCost cost = SvgCost::Of(svg);
    if (cost.PaintedArea > MaxPaintedArea) {
        // Rounded up so that the message stays true: 30.2 is told as 31, not as 30, more than 30.
        return Format("elements that paint {0} times its area, more than the {1} one picture may hold",
                      static_cast<int>(std::ceil(cost.PaintedArea)), static_cast<int>(MaxPaintedArea));
    }
    if (cost.OutlineSpan > MaxOutlineSpan) {
        return Format("outlines whose points span its height {0} times, more than the {1} one picture may hold",
                      static_cast<int>(std::ceil(cost.OutlineSpan)), static_cast<int>(MaxOutlineSpan));
    }
    return std::nullopt;
}

bool Svg::IsSoft(std::string_view svg) { return Attribute(RootTag(svg), "image-rendering") == "optimizeSpeed"; }

Picture Svg::Rasterize(std::string_view svg, int width, int height) {
    // The stream reads the text in place, and the loader leaves closing it to its owner here.
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    return Sdl::ToPicture(SdlPtr<SDL_Surface>(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
}
