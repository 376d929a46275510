#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A parsed JSON value.
struct Json {
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;  // in the order of the text

    std::variant<std::monostate, bool, double, std::string, Array, Object> Value;

    // Nothing when the text is not JSON; `reason` then says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* reason = nullptr);
    // The text as a JSON string, with bytes that are not UTF-8 replaced.
    static std::string Quote(std::string_view text);

    template <class T>
    const T* If() const {
        return std::get_if<T>(&Value);
    }
    bool IsNull() const { return If<std::monostate>() != nullptr; }
    // An object's member; nothing when it is absent or this is no object.
    const Json* Find(std::string_view name) const;
};

struct Json::Member {
    std::string Name;
    Json Value;
};
