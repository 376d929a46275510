#include "tests/support/EventLines.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/files.h"
#include "platform/records.h"
#include "platform/sdk/EventFile.h"

namespace {

// Null when the member is absent or is not a string. The pointer leads into the object and must
// not outlive it.
const std::string* Text(const Json& object, std::string_view member) {
    const Json* value = object.Find(member);
    return value ? value->If<std::string>() : nullptr;
}

std::string ValueText(const Json& value) {
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* number = value.If<double>()) {
        char digits[32];
        // Writes the shortest digits that read back as the same number, whatever the locale, so
        // 1.0 becomes "1".
        return {digits, std::to_chars(std::begin(digits), std::end(digits), *number).ptr};
    }
    // Booleans, nulls, arrays and objects all end up here.
    return "?";
}

std::string Short(const std::string& line) {
    const std::optional<Json> json = Json::Parse(line);
    const std::string* sink = json ? Text(*json, "sink") : nullptr;
    const std::string* kind = json ? Text(*json, "kind") : nullptr;
    const std::string* name = json ? Text(*json, "name") : nullptr;
    const Json* parameters = json ? json->Find("parameters") : nullptr;
    const auto* list = parameters ? parameters->If<Json::Array>() : nullptr;
    // One missing or mistyped member is enough to give the whole line back unread. An empty
    // parameter list is fine.
    if (!sink || !kind || !name || !list) return "unreadable: " + line;

    std::string text = *sink + " " + *kind + " " + *name;
    for (const Json& parameter : *list) {
        const std::string* parameterName = Text(parameter, "name");
        const std::string* type = Text(parameter, "type");
        const Json* value = parameter.Find("value");
        // Drops the text built so far, so a half-read event never passes for a shorter one.
        if (!parameterName || !type || !value) return "unreadable: " + line;
        text += " " + *parameterName + ":" + *type + "=" + ValueText(*value);
    }
    return text;
}

}  // namespace

std::vector<std::string> EventLines(const std::string& dataFolder) {
    std::vector<std::string> lines;
    // A missing file reads as empty and gives no lines.
    std::istringstream file(Files::Read(dataFolder + "/" + EventFile::FileName).value_or(""));
    for (std::string line; std::getline(file, line);) lines.push_back(Short(line));
    return lines;
}

std::vector<std::string> EventLinesNamed(const std::string& dataFolder, const std::vector<std::string>& names) {
    std::vector<std::string> named;
    for (const std::string& line : EventLines(dataFolder)) {
        std::istringstream words(line);
        std::string sink, kind, name;
        // The name is the third word, so a name containing a space would be compared by its first
        // part only.
        words >> sink >> kind >> name;
        if (std::ranges::find(names, name) != names.end()) named.push_back(line);
    }
    return named;
}
