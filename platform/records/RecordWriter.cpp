#include "platform/records/RecordWriter.h"

#include <charconv>
#include <cmath>

#include "platform/records/Json.h"

void RecordWriter::Write(bool value) { text += value ? "true" : "false"; }

void RecordWriter::Write(int value) { text += std::to_string(value); }

void RecordWriter::Write(float value) {
    // JSON has no infinity and no NaN, and one of them would make the whole record unreadable.
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : 0.0f).ptr);
}

void RecordWriter::Write(const std::string& value) { text += Json::Quote(value); }

void RecordWriter::Separate() {
    if (text.back() != '{' && text.back() != '[') text += ',';
}

void RecordWriter::WriteName(const char* name) {
    Separate();
    text.append("\"").append(name).append("\":");
}
