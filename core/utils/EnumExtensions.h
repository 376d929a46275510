#pragma once

#include <string>
#include <string_view>

// One member of an enumeration. An enumeration lists them with a function beside it: `auto MembersOf(TheEnum)`.
template <class Enum>
struct EnumMember {
    Enum Value;
    std::string_view Name;
    std::string_view Description = {};
};

namespace EnumExtensions {

// The member's description, else its name, else the number of a value that names no member.
template <class Enum>
std::string GetDescription(Enum value) {
    for (const EnumMember<Enum>& member : MembersOf(value)) {
        if (member.Value == value) return std::string(member.Description.empty() ? member.Name : member.Description);
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace EnumExtensions
