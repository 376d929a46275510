#include "platform/records/Json.h"

#include <nlohmann/json.hpp>

namespace {

using Parsed = nlohmann::ordered_json;

// Far deeper than any record, and shallow enough that no text can exhaust the stack.
constexpr int MaxDepth = 64;

bool RefuseDeepNesting(int depth, Parsed::parse_event_t, Parsed&) {
    if (depth > MaxDepth) throw std::runtime_error("values are nested too deeply");
    return true;
}

Json Convert(const Parsed& parsed) {
    Json json;
    if (parsed.is_boolean()) {
        json.Value = parsed.get<bool>();
    } else if (parsed.is_number()) {
        json.Value = parsed.get<double>();
    } else if (parsed.is_string()) {
        json.Value = parsed.get<std::string>();
    } else if (parsed.is_array()) {
        auto& elements = json.Value.emplace<Json::Array>();
        for (const Parsed& element : parsed) elements.push_back(Convert(element));
    } else if (parsed.is_object()) {
        auto& members = json.Value.emplace<Json::Object>();
        for (const auto& member : parsed.items()) members.push_back({member.key(), Convert(member.value())});
    }
    return json;
}

// The parser starts its messages with an error number in brackets.
std::string WithoutErrorNumber(std::string_view message) {
    if (message.starts_with('[')) message.remove_prefix(message.find(' ') + 1);
    return std::string(message);
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* reason) {
    try {
        return Convert(Parsed::parse(text, RefuseDeepNesting));
    } catch (const std::exception& error) {
        if (reason) *reason = WithoutErrorNumber(error.what());
        return std::nullopt;
    }
}

std::string Json::Quote(std::string_view text) {
    return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    if (const Object* members = If<Object>()) {
        for (const Member& member : *members) {
            if (member.Name == name) return &member.Value;
        }
    }
    return nullptr;
}
