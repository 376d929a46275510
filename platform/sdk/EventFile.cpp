/*
 * Turns an event into one line of JSON and appends it to the run's event file. Write passes its
 * arguments to Line, which takes each value's type name and JSON text from Typed and quotes the
 * other strings itself. The finished line goes to the OpenFile held in the run's state.
 */
#include "platform/sdk/EventFile.h"

#include <charconv>
#include <cmath>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/records.h"
#include "platform/text.h"

namespace {

// `text` is finished JSON, with its quotes where it needs them, so Line inserts it as it is.
struct TypedText {
    const char* type;
    std::string text;
};

TypedText Typed(const EventValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return {"text", Json::Quote(*text)};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {"int64", std::to_string(*number)};
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // double, at most 24 characters. 3.0 comes out as 3, and only the type field tells it from an
    // integer.
    char digits[32];
    const double number = std::get<double>(value);
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    // JSON has no infinity or NaN; the text keeps what was sent.
    std::string text(digits, end);
    return {"double", std::isfinite(number) ? text : Json::Quote(text)};
}

// Opened on the first line of the run; buffered, and flushed once per frame so that a crash loses one frame at most.
class OpenFile {
public:
    OpenFile() : file(Application::DataFolder(), EventFile::FileName, EventFile::SecondFileName, EventFile::MaxBytes) {
        if (!file.IsOpen()) {
            Log::Error(Format("The event file {0}/{1} cannot be opened: events are not recorded",
                              Application::DataFolder(), EventFile::FileName));
        }
        // The callback captures `this`, so the object must stay at its address; the deleted copy
        // constructor also rules out a move.
        FrameLoop::Add(FramePhase::Present, [this] { file.Flush(); });
    }
    OpenFile(const OpenFile&) = delete;

    void Append(const std::string& line) { file.Append(line + '\n'); }

private:
    RotatingFile file;
};

std::string Line(std::string_view sink, std::string_view kind, std::string_view name,
                 std::span<const EventParameter> parameters) {
    std::string line = "{\"sink\":" + Json::Quote(sink) + ",\"kind\":" + Json::Quote(kind) +
                       ",\"name\":" + Json::Quote(name) + ",\"parameters\":[";
    for (const EventParameter& parameter : parameters) {
        // Only the first parameter directly follows the opening bracket; a later one follows a
        // closing brace and needs a comma.
        if (line.back() != '[') line += ',';
        const auto [type, text] = Typed(parameter.Value);
        line += "{\"name\":" + Json::Quote(parameter.Name) + ",\"type\":\"" + type + "\",\"value\":" + text + "}";
    }
    return line + "]}";
}

}  // namespace

namespace EventFile {

void Write(std::string_view sink, std::string_view kind, std::string_view name,
           std::span<const EventParameter> parameters) {
    RunState<OpenFile>().Append(Line(sink, kind, name, parameters));
}

}  // namespace EventFile
