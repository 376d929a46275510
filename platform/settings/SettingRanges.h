#pragma once

#include <optional>
#include <string>

#include "platform/records/Json.h"

// The values a setting may take beyond its type: seconds above 0 and up to a day, or one of a few words. A setting
// of neither kind may take any value of its type.
namespace SettingRanges {

// What a value of the setting's type must be and this one is not ("one of info, warning, error"); nothing when it fits.
std::optional<std::string> Problem(const std::string& key, const Json& value);

}  // namespace SettingRanges
