#include "platform/text/Utf8.h"

#include <bit>

namespace {
constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr int LongestSequence = 4;

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const int length = LeadingOnes(text[at]);
        char32_t character = static_cast<unsigned char>(text[at++]) & (0x7F >> length);
        int read = 1;
        for (; read < length && at < text.size() && LeadingOnes(text[at]) == 1; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool isWhole = length == 0 || (length > 1 && length <= LongestSequence && read == length);
        characters.push_back(isWhole && character <= LastCharacter ? character : Replacement);
    }
    return characters;
}
