/*
 * Finds pieces of an SVG's text by plain searching, without building a tree of elements. Attribute
 * searches a tag such as RootTag cuts out, and what either finds is a view into the caller's text,
 * valid only as long as that text.
 */
#include "platform/render/backend/SvgText.h"

#include <cctype>

std::string_view SvgText::RootTag(std::string_view svg) {
    const auto start = svg.find("<svg");
    return start == svg.npos ? "" : svg.substr(start, svg.find('>', start) - start);
}

std::optional<std::string_view> SvgText::Attribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        // White space must come before the name, so that "width" is not found inside
        // "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        auto next = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (next == tag.npos || tag[next] != '=') continue;
        next = tag.find_first_not_of(" \t\r\n", next + 1);
        if (next == tag.npos || (tag[next] != '"' && tag[next] != '\'')) continue;
        const auto end = tag.find(tag[next], next + 1);
        return tag.substr(next + 1, end == tag.npos ? tag.npos : end - next - 1);
    }
    return std::nullopt;
}

std::size_t SvgText::NumberCount(std::string_view text) {
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(at) && !(text[at] == '.' && isDigit(at + 1))) {
            ++at;
            continue;
        }
        ++count;
        bool hasPoint = false;
        // A second point ends the number and begins the next: "1.5.5" is 1.5 and .5.
        while (isDigit(at) || (at < text.size() && text[at] == '.' && !hasPoint)) {
            if (text[at] == '.') hasPoint = true;
            ++at;
        }
    }
    return count;
}
