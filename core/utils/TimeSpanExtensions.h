#pragma once

#include <string>

#include "platform/datetime.h"

namespace TimeSpanExtensions {

// The countdown text: "05s", "01:05", "02:01:05" or "1d 2h".
std::string ToString_DH_HMS(TimeSpan duration);
std::string ToString_DH_HMS(int seconds);
// Truncates toward zero. Beyond an int: a result of 0 and false.
bool TryConvertToSeconds(TimeSpan duration, int& seconds);

}  // namespace TimeSpanExtensions
