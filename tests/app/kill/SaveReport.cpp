/*
 * Turns the stored records into side file lines, and reads those lines back as the states the
 * store may be in after a kill. Writing and parsing share one form, a word, a space and a JSON
 * object, so they must change together.
 */
#include "tests/app/kill/SaveReport.h"

#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/records.h"
#include "tests/support/StoredRecords.h"

SaveReport::Records SaveReport::InStore() {
    Records records;
    ForEachStoredRecord([&]<class T>() {
        records[T::FullName] = Prefs::HasKey(T::FullName) ? std::optional(Prefs::GetString(T::FullName)) : std::nullopt;
    });
    return records;
}

std::string SaveReport::Line(const char* kind, const Records& records) {
    std::string line = std::string(kind) + " {";
    for (const auto& [key, text] : records) {
        if (line.back() != '{') line += ',';
        line += Json::Quote(key) + ":" + (text ? Json::Quote(*text) : "null");
    }
    return line + "}\n";
}

SaveReport::Records SaveReport::None() {
    Records none;
    ForEachStoredRecord([&]<class T>() { none[T::FullName] = std::nullopt; });
    return none;
}

std::vector<SaveReport::Records> SaveReport::Candidates(const std::string& sideFile) {
    std::vector<Records> candidates{None()};
    const std::string text = Files::Read(sideFile).value_or("");
    // A line that the kill cut short was never followed by a write of the store.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        const size_t space = line.find(' ');
        const std::optional<Json> json = Json::Parse(line.substr(space + 1));
        // With no space, npos + 1 wraps to 0, so the parse above took the whole line instead of
        // throwing.
        if (space == std::string::npos || !json || !json->If<Json::Object>()) continue;
        Records records;
        for (const Json::Member& member : *json->If<Json::Object>()) {
            const auto* value = member.Value.If<std::string>();
            records[member.Name] = value ? std::optional(*value) : std::nullopt;
        }
        // A made line drops all earlier states, None included, while a making line only adds one:
        // making A, made A, making B goes from {None, A} to {A} to {A, B}.
        if (line.starts_with("made ")) candidates.clear();
        candidates.push_back(std::move(records));
    }
    return candidates;
}
