#pragma once

#include <array>

#include "core/utils/EnumExtensions.h"

// Why an attempt failed. The analytics send it by name.
enum class LoseType { out_of_time, kill_app, back_home };

constexpr auto MembersOf(LoseType) {
    return std::array{EnumMember<LoseType>{LoseType::out_of_time, "out_of_time"},
                      EnumMember<LoseType>{LoseType::kill_app, "kill_app"},
                      EnumMember<LoseType>{LoseType::back_home, "back_home"}};
}
