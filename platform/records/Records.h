#pragma once

#include "platform/records/RecordReader.h"
#include "platform/records/RecordWriter.h"

// Plain structs to and from JSON. A record lists its members once, in the order they are written:
//
//     struct Door {
//         int Id = 0;
//         std::vector<int> Keys;
//         void Members(auto& visit) {
//             visit("Id", Id);
//             visit("Keys", Keys);
//         }
//     };
//
// Reading ignores unknown members and leaves missing ones as they are. A member of the wrong type is left as it is
// too, with one error line naming it. The readers give false, after one error line, when the whole is unusable.
namespace Records {

template <class T>
std::string ToJson(const T& record) {
    RecordWriter writer;
    writer.Write(record);
    return writer.TakeText();
}

// These two log the reason when they give nothing. `name` says in the log where the text came from.
std::optional<Json> Parse(std::string_view text, const std::string& name);
std::optional<Json> ParseFile(const std::string& path);

void LogProblems(const RecordSource& source);

template <class T>
bool Read(const Json& json, T& record, const std::string& name) {
    RecordSource source{name};
    const bool isRead = RecordReader(json, source).Read(record);
    LogProblems(source);
    return isRead;
}

template <class T>
bool FromJson(std::string_view text, T& record, const std::string& name) {
    const std::optional<Json> json = Parse(text, name);
    return json && Read(*json, record, name);
}

template <class T>
bool ReadFile(const std::string& path, T& record) {
    const std::optional<Json> json = ParseFile(path);
    return json && Read(*json, record, path);
}

}  // namespace Records
