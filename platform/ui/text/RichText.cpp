/*
 * Splits tagged text into spans that each have one style. Parse scans the characters and hands
 * whatever stands between angle brackets to OpenTags, which keeps a stack of values for each
 * property; when a tag is accepted, a new span starts with the values now on top. A tag that is
 * refused changes no stack and appears as ordinary text.
 */
#include "platform/ui/text/RichText.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, unsigned> NamedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},   {"cyan", 0x00FFFF}, {"gray", 0x808080},  {"green", 0x008000},
    {"grey", 0x808080},  {"orange", 0xFFA500}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

// The whole text must be one number: empty input, a sign, trailing characters and values too big
// for an unsigned all give nothing.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::optional<unsigned> value = ParseNumber(digits, 16);
    // The length is checked as well as the value, so three-digit colours are refused.
    if (value && digits.size() == 6) return Color::Hex(*value);
    // The last two digits are alpha: #FF000080 is red with 128 / 255, about 0.5.
    if (value && digits.size() == 8) return Color::Hex(*value >> 8, static_cast<float>(*value & 0xFF) / 255);
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isPercent = text.ends_with('%');
    const std::optional<unsigned> value = ParseNumber(text.substr(0, text.size() - (isPercent ? 1 : 0)), 10);
    if (!value || *value == 0) return std::nullopt;
    // At a base size of 36, 150% gives 54 while a plain 24 stays 24.
    return static_cast<float>(*value) * (isPercent ? baseSize / 100 : 1);
}

// One property of the style: the label's own value with those of the open tags on top.
template <typename T>
class TagStack {
public:
    // The base value is never popped, so Top and Base can rely on a non-empty stack.
    explicit TagStack(T base) : values{base} {}

    T Base() const { return values.front(); }
    T Top() const { return values.back(); }

    // Value is separate from T because the tint stack holds optionals itself, while ParseColor
    // yields a plain colour.
    template <typename Value>
    bool Open(const std::optional<Value>& value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        // A closing tag with nothing open is refused, and so gets printed.
        if (values.size() == 1) return false;
        values.pop_back();
        return true;
    }

private:
    std::vector<T> values;
};

// With a stack for each property, tags may overlap: bold can end before a colour that was opened
// inside it.
struct OpenTags {
    TagStack<float> Size;
    TagStack<bool> Bold;
    // No tint means that the label's own colour is used.
    TagStack<std::optional<Color>> Tint{std::nullopt};

    // False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        constexpr std::string_view SizeTag = "size=";
        if (tag == "b") return Bold.Open(std::optional(true));
        if (tag == "/b") return Bold.Close();
        if (tag.starts_with(ColorTag)) return Tint.Open(ParseColor(tag.substr(ColorTag.size())));
        if (tag == "/color") return Tint.Close();
        // Percentages go by the base size, not the enclosing tag's, so 50% inside 200% is half the
        // label's size.
        if (tag.starts_with(SizeTag)) return Size.Open(ParseSize(tag.substr(SizeTag.size()), Size.Base()));
        return tag == "/size" && Size.Close();
    }

    TextSpan NewSpan() const { return {"", Size.Top(), Bold.Top(), Tint.Top()}; }
};

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text, float size, bool bold) {
    OpenTags tags{TagStack(size), TagStack(bold)};
    // The first span exists before any tag, so spans.back() is always valid.
    std::vector<TextSpan> spans{tags.NewSpan()};
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
        const std::string_view tag = close == text.npos ? std::string_view() : text.substr(at + 1, close - at - 1);
        if (tag == "br") {
            spans.back().Text += '\n';
            // The loop's own increment then steps past the closing bracket.
            at = close;
        } else if (!tag.empty() && tags.Apply(tag)) {
            spans.push_back(tags.NewSpan());
            at = close;
        } else {
            // Only this one character is taken, so a real tag further on, even before the same
            // closing bracket, is still found.
            spans.back().Text += text[at];
        }
    }
    // Adjacent tags leave spans without text; an empty text ends up with no spans at all.
    std::erase_if(spans, [](const TextSpan& span) { return span.Text.empty(); });
    return spans;
}
