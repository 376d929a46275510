#pragma once

#include <string_view>

#include "platform/datetime.h"

namespace DateTimeExtensions {

// Reads what `DateTime::ToString` wrote; the minimum date for any other text.
DateTime ToDateTime(std::string_view text);
// The first such weekday strictly after `from`, at the same time of day.
DateTime Next(DateTime from, DayOfWeek weekday);

}  // namespace DateTimeExtensions
