#include "platform/render/backend/Svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "platform/render/backend/Sdl.h"

namespace {
constexpr float LargestSide = 16384;

std::string_view RootTag(std::string_view svg) {
    const auto start = svg.find("<svg");
    return start == svg.npos ? "" : svg.substr(start, svg.find('>', start) - start);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const auto quote = tag.find_first_not_of("= \t\r\n", at + name.size());
        if (quote == tag.npos || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

// Empty unless the text is only numbers of pixels.
std::vector<float> Numbers(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    std::vector<float> numbers;
    constexpr std::string_view Separators = ", \t\r\n";
    for (auto at = text.find_first_not_of(Separators); at != text.npos;) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{}) return {};
        at = text.find_first_not_of(Separators, end - text.data());
    }
    return numbers;
}

std::optional<Vector2> Checked(float width, float height) {
    if (width > 0 && height > 0 && std::max(width, height) <= LargestSide) return Vector2{width, height};
    return std::nullopt;
}
}  // namespace

std::optional<Vector2> Svg::ReadSize(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const auto width = Numbers(Attribute(tag, "width")), height = Numbers(Attribute(tag, "height"));
    if (width.size() == 1 && height.size() == 1) return Checked(width[0], height[0]);
    const auto box = Numbers(Attribute(tag, "viewBox"));
    return box.size() == 4 ? Checked(box[2], box[3]) : std::nullopt;
}

bool Svg::IsSoft(std::string_view svg) { return Attribute(RootTag(svg), "image-rendering") == "optimizeSpeed"; }

Picture Svg::Rasterize(std::string_view svg, int width, int height) {
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    return Sdl::ToPicture(SdlPtr<SDL_Surface>(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
}
