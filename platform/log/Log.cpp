#include "platform/log/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/log/QuotedText.h"
#include "platform/text.h"
#include "platform/ui/text/RichText.h"

namespace Log {
namespace {

// Belongs to the process, not to a run: lines are also written before an engine exists and after it has gone.
Redirect::Receiver& CurrentReceiver() {
    static Redirect::Receiver receiver = WriteToConsole;
    return receiver;
}

constexpr std::string_view LevelNames[] = {"info", "warning", "error"};
// Of a quoted name or value in a message, and of a whole message.
constexpr size_t MaxQuotedBytes = 200;
constexpr size_t MaxMessageBytes = 2000;

LogLevel& LowestShown() {
    static LogLevel lowest = LogLevel::Warning;
    return lowest;
}

int Channel(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); }

// The length of the valid UTF-8 sequence at the start of `text`; 0 when it starts with a byte that begins none.
size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    // No overlong form, no surrogate half, nothing past U+10FFFF.
    const unsigned char second = byte(1);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0)) return 0;
    if ((lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90)) return 0;
    return length;
}

// A NUL would cut the line short and a newline or an escape would forge another: control bytes, and bytes that are
// not UTF-8, are written as text.
std::string Escaped(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (size_t at = 0; at < message.size();) {
        const char c = message[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            if (const size_t length = Utf8SequenceLength(message.substr(at))) {
                text.append(message.substr(at, length));
                at += length;
                continue;
            }
        }
        ++at;
        if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            constexpr char Digits[] = "0123456789ABCDEF";
            text += "\\x";
            text += Digits[byte >> 4];
            text += Digits[byte & 0xf];
        }
    }
    return text;
}

// At most `bytes` of the text, not ending inside a UTF-8 sequence, and a note of the cut when it was longer.
std::string CutAt(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    return Format("{0}… (cut at {1} of {2} bytes)", text.substr(0, end), bytes, text.size());
}

// Outside text reaches a line quoted, as a name or a value; a long one is cut, and so is a long line.
std::string Shortened(std::string_view message) {
    std::string text;
    size_t at = 0;
    for (std::optional<QuotedText> quoted; (quoted = QuotedText::Find(message, at)); at = quoted->close) {
        text.append(message.substr(at, quoted->open + 1 - at));
        text += CutAt(message.substr(quoted->open + 1, quoted->close - quoted->open - 1), MaxQuotedBytes);
    }
    text.append(message.substr(at));
    return CutAt(text, MaxMessageBytes);
}

std::string Line(LogLevel level, std::string_view escapedMessage) {
    return Format("[{0}] {1}\n", LevelNames[static_cast<int>(level)], escapedMessage);
}

}  // namespace

void Info(std::string_view message) { CurrentReceiver()(LogLevel::Info, message); }

void Warning(std::string_view message) { CurrentReceiver()(LogLevel::Warning, message); }

void Error(std::string_view message) { CurrentReceiver()(LogLevel::Error, message); }

void Exception(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Error(exception.what());
    } catch (...) {
        Error("Unknown failure");
    }
}

Redirect::Redirect(Receiver receiver) : previous(std::exchange(CurrentReceiver(), std::move(receiver))) {}

Redirect::~Redirect() { CurrentReceiver() = std::move(previous); }

std::string FormatLine(LogLevel level, std::string_view message) { return Line(level, Escaped(Shortened(message))); }

void SetConsoleLevel(LogLevel lowest) { LowestShown() = lowest; }

LogLevel ConsoleLevel() { return LowestShown(); }

void WriteToConsole(LogLevel level, std::string_view message) {
    if (level < ConsoleLevel()) return;
    static const bool isTerminal = isatty(fileno(stderr)) == 1;
    // The terminal's colours are control bytes of our own, added once the message's are escaped.
    const std::string line =
        isTerminal ? Line(level, ForTerminal(Escaped(Shortened(message)))) : FormatLine(level, message);
    std::fputs(line.c_str(), stderr);
}

std::optional<LogLevel> LevelNamed(std::string_view name) {
    const auto found = std::ranges::find(LevelNames, name);
    if (found == std::end(LevelNames)) return std::nullopt;
    return static_cast<LogLevel>(found - std::begin(LevelNames));
}

std::string ForTerminal(std::string_view message) {
    constexpr std::string_view Reset = "\x1b[0m";
    std::string text;
    for (const TextSpan& span : RichText::Parse(message, 0, false)) {
        const bool isStyled = span.Bold || span.OwnColor;
        if (span.Bold) text += "\x1b[1m";
        if (const auto& color = span.OwnColor) {
            text += Format("\x1b[38;2;{0};{1};{2}m", Channel(color->r), Channel(color->g), Channel(color->b));
        }
        text += span.Text;
        if (isStyled) text += Reset;
    }
    return text;
}

}  // namespace Log
