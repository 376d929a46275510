/*
 * Turns text or a file into a Json value and sends the reason for a failure to the error log, so
 * that callers need only test for an empty result.
 */
#include "platform/records/Records.h"

#include "platform/files.h"
#include "platform/log.h"

std::optional<Json> Records::Parse(std::string_view text, const std::string& name) {
    std::string reason;
    std::optional<Json> json = Json::Parse(text, &reason);
    if (!json) Log::Error(name + " is not valid JSON: " + reason);
    return json;
}

std::optional<Json> Records::ParseFile(const std::string& path) {
    // Parse logs its own failure, so the line below covers only a file that gave no text.
    if (const std::optional<std::string> text = Files::Read(path)) return Parse(*text, path);
    Log::Error("Cannot read " + path);
    return std::nullopt;
}

void Records::LogProblems(const RecordSource& source) {
    for (const std::string& problem : source.Problems) Log::Error(source.Name + ": " + problem);
}
