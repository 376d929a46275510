#include "platform/log/TerminalEcho.h"

#include <cctype>

#include "platform/log/QuotedText.h"
#include "platform/text.h"

namespace {

// Past this many kinds a run is saying too many different things to count them; the rest is shown.
constexpr size_t MaxKinds = 1000;

// The message with its quoted names and its numbers left out, so that lines about other files or levels match.
std::string ShapeOf(LogLevel level, std::string_view message) {
    std::string shape(1, static_cast<char>('0' + static_cast<int>(level)));
    std::optional<QuotedText> quoted = QuotedText::Find(message, 0);
    for (size_t at = 0; at < message.size(); ++at) {
        if (quoted && at == quoted->open + 1) {
            at = quoted->close;
            quoted = QuotedText::Find(message, at + 1);
        }
        const char c = message[at];
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            shape += c;
        } else if (shape.back() != '#') {
            shape += '#';
        }
    }
    return shape;
}

}  // namespace

TerminalEcho::TerminalEcho(std::string fileName) : fileName(std::move(fileName)) {}

TerminalEcho::~TerminalEcho() {
    for (const Kind& kind : kinds) {
        if (kind.more == 0) continue;
        Log::WriteToConsole(kind.level, Format("{0} ... and {1} more like it in {2}", kind.last, kind.more, fileName));
    }
}

void TerminalEcho::Write(LogLevel level, std::string_view message) {
    if (fileName.empty() || level < Log::ConsoleLevel()) return Log::WriteToConsole(level, message);
    const std::string shape = ShapeOf(level, message);
    auto found = kindByShape.find(shape);
    if (found == kindByShape.end()) {
        if (kinds.size() == MaxKinds) return Log::WriteToConsole(level, message);
        found = kindByShape.emplace(shape, kinds.size()).first;
        kinds.push_back({level});
    }
    Kind& kind = kinds[found->second];
    if (kind.shown == ShownOfAKind) {
        ++kind.more;
        return;
    }
    ++kind.shown;
    kind.last = message;
    Log::WriteToConsole(level, message);
}
