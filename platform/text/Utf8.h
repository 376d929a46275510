#pragma once

#include <string>
#include <string_view>

namespace Utf8 {
// Each broken sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
}  // namespace Utf8
