/*
 * Finds a quoted stretch by pairing each possible opening quote with a later one of the same
 * character.
 */
#include "platform/log/QuotedText.h"

#include <cctype>

namespace {

bool IsWordByte(std::string_view text, size_t at) {
    return at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
}

}  // namespace

std::optional<QuotedText> QuotedText::Find(std::string_view text, size_t from) {
    for (size_t open = text.find_first_of("'\"", from); open != std::string_view::npos;
         open = text.find_first_of("'\"", open + 1)) {
        if (open > 0 && IsWordByte(text, open - 1)) continue;
        for (size_t close = text.find(text[open], open + 1); close != std::string_view::npos;
             close = text.find(text[open], close + 1)) {
            // In 'Bob's map' the middle quote is passed over because an s follows it; the last one
            // closes.
            if (!IsWordByte(text, close + 1)) return QuotedText{open, close};
        }
    }
    return std::nullopt;
}
