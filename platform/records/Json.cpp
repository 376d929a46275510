#include "platform/records/Json.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <unordered_map>

namespace {

using Parsed = nlohmann::ordered_json;

constexpr std::size_t MaxDepth = 64;
constexpr std::size_t MembersSearchedInTurn = 16;

// The parser starts its messages with an error number in brackets.
std::string WithoutErrorNumber(std::string_view message) {
    if (message.starts_with('[')) message.remove_prefix(message.find(' ') + 1);
    return std::string(message);
}

// Builds the value as the parser reads the text, with no tree of the parser's own in between.
class Builder {
    // An object's members by the hash of their names.
    using Places = std::unordered_multimap<std::size_t, std::size_t>;

public:
    Json Root;
    std::string Reason;

    bool null() { return Put<std::monostate>(); }
    bool boolean(bool value) { return Put<bool>(value); }
    bool number_integer(Parsed::number_integer_t value) { return Put<double>(static_cast<double>(value)); }
    bool number_unsigned(Parsed::number_unsigned_t value) { return Put<double>(static_cast<double>(value)); }
    bool number_float(Parsed::number_float_t value, const std::string&) { return Put<double>(value); }
    bool string(std::string& value) { return Put<std::string>(std::move(value)); }
    bool binary(Parsed::binary_t&) { return false; }  // JSON text has none
    bool start_object(std::size_t) { return Put<Json::Object>() && Open(); }
    bool start_array(std::size_t) { return Put<Json::Array>() && Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // A repeated name keeps its first place and takes the last value, as the parser's own objects do.
    bool key(std::string& name) {
        if (IsTooDeep()) return false;
        auto& members = std::get<Json::Object>(open.back()->Value);
        const std::optional<std::size_t> found = FindOrNote(members, names.back(), name);
        member = found.value_or(members.size());
        if (!found) members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        Reason = WithoutErrorNumber(error.what());
        return false;
    }

private:
    template <class T, class... Arguments>
    bool Put(Arguments&&... arguments) {
        if (IsTooDeep()) return false;
        placed = &Slot();
        placed->Value.emplace<T>(std::forward<Arguments>(arguments)...);
        return true;
    }
    // Where the next value goes: the root, the end of the innermost array, or the member last named.
    Json& Slot() {
        if (open.empty()) return Root;
        if (auto* elements = std::get_if<Json::Array>(&open.back()->Value)) return elements->emplace_back();
        return std::get<Json::Object>(open.back()->Value)[member].Value;
    }
    // A few members are searched in turn; past them by the hash of their names, so that an object of any size is read
    // in one pass. A name not found is noted at the place that it is about to take.
    static std::optional<std::size_t> FindOrNote(const Json::Object& members, Places& places, const std::string& name) {
        if (members.size() < MembersSearchedInTurn) {
            const auto found = std::ranges::find(members, name, &Json::Member::Name);
            return found == members.end() ? std::nullopt : std::optional(found - members.begin());
        }
        if (places.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i)
                places.emplace(std::hash<std::string>{}(members[i].Name), i);
        }
        const std::size_t hash = std::hash<std::string>{}(name);
        for (auto [place, end] = places.equal_range(hash); place != end; ++place) {
            if (members[place->second].Name == name) return place->second;
        }
        places.emplace(hash, members.size());
        return std::nullopt;
    }
    bool Open() {
        open.push_back(placed);
        names.emplace_back();
        return true;
    }
    bool Close() {
        open.pop_back();
        names.pop_back();
        return true;
    }
    // Far deeper than any record, and shallow enough that no text can exhaust the stack.
    bool IsTooDeep() {
        if (open.size() <= MaxDepth) return false;
        Reason = "values are nested too deeply";
        return true;
    }

    // The containers being filled, outermost first; each stays in place while values go into the innermost.
    std::vector<Json*> open;
    std::vector<Places> names;  // of each open container; empty for arrays and small objects
    Json* placed = nullptr;
    std::size_t member = 0;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* reason) {
    Builder builder;
    if (Parsed::sax_parse(text, &builder)) return std::move(builder.Root);
    if (reason) *reason = builder.Reason;
    return std::nullopt;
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
