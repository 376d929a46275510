#include "platform/sdk/EventFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/records.h"

namespace {

struct TypedText {
    const char* type;
    std::string text;
};

TypedText Typed(const EventValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return {"text", Json::Quote(*text)};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {"int64", std::to_string(*number)};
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
    OpenFile() {
        const std::string path = Application::DataFolder() + "/" + EventFile::FileName;
        file = std::fopen(path.c_str(), "a");
        if (!file) Log::Error("The event file " + path + " cannot be opened: events are not recorded");
        FrameLoop::Add(FramePhase::Present, [this] { Flush(); });
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (file) std::fclose(file);
    }

    void Append(const std::string& line) {
        if (!file) return;
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
    }

private:
    void Flush() {
        if (file) std::fflush(file);
    }

    std::FILE* file = nullptr;
};

std::string Line(std::string_view sink, std::string_view kind, std::string_view name,
                 std::span<const EventParameter> parameters) {
    std::string line = "{\"sink\":" + Json::Quote(sink) + ",\"kind\":" + Json::Quote(kind) +
                       ",\"name\":" + Json::Quote(name) + ",\"parameters\":[";
    for (const EventParameter& parameter : parameters) {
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
