#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reading an SVG picture's text without drawing it: what its size, its bounds and its cost are counted from.
namespace SvgText {

// The root element's start tag, without its '>'; empty when there is none.
std::string_view RootTag(std::string_view svg);
// The value of an attribute of the tag, or nothing when it has none.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name);
// Every number of the text as the drawing reads them, where ".5.5" is two; an exponent counts as a number of its own.
std::size_t NumberCount(std::string_view text);

}  // namespace SvgText
