#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime.h"

namespace DateTimeExtensions {

// The counted years: from the start of 2000 to 20 years after this program was built. While the clock in use reads a
// date inside them, a stored date outside them is taken for text that does not parse, so that one bad date cannot
// stop the days for good. A clock that reads outside them wrote such dates itself, and they are kept.
DateTime EarliestPlausible();
DateTime LatestPlausible();
bool IsPlausible(DateTime date);
// The plausible years, as "from 2000 to <the build's year + 20>", for the line that refuses a date.
std::string PlausibleRange();
// Whether a date read back from a record is refused: one outside the counted years while `clock` reads inside them.
bool IsRefused(DateTime date, DateTime clock);
// Reads what `DateTime::ToString` wrote; the minimum date for any other text and for a date that is refused.
DateTime ToDateTime(std::string_view text, DateTime clock);
// The first such weekday strictly after `from`, at the same time of day.
DateTime Next(DateTime from, DayOfWeek weekday);

}  // namespace DateTimeExtensions
