#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Where a message quotes a name or a value: the first pair of ' or " from `from` on, the opening one not inside a
// word and the closing one not followed by one, so that the apostrophe of "can't" quotes nothing.
struct QuotedText {
    size_t open;   // the opening quote
    size_t close;  // the closing one

    static std::optional<QuotedText> Find(std::string_view text, size_t from);
};
