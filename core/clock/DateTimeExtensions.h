#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime.h"

namespace DateTimeExtensions {

// A date the game can have met: from the start of 2000 to 20 years after this program was built. A stored or fetched
// date outside them is taken for text that does not parse, so that one bad date cannot stop the days for good.
bool IsPlausible(DateTime date);
// The plausible years, as "from 2000 to <the build's year + 20>", for the line that refuses a date.
std::string PlausibleRange();
// Reads what `DateTime::ToString` wrote; the minimum date for any other text and for a date that is not plausible.
DateTime ToDateTime(std::string_view text);
// The first such weekday strictly after `from`, at the same time of day.
DateTime Next(DateTime from, DayOfWeek weekday);

}  // namespace DateTimeExtensions
