#include "core/utils/PrimitiveExtensions.h"

#include <cmath>

#include "platform/log.h"

namespace PrimitiveExtensions {

std::string ToOrdinal(int number) {
    const std::string digits = std::to_string(number);
    if (number <= 0) return digits;
    if (InRange3(number % 100, 11, 13)) return digits + "th";
    switch (number % 10) {
        case 1: return digits + "st";
        case 2: return digits + "nd";
        case 3: return digits + "rd";
        default: return digits + "th";
    }
}

bool TryConvertToInt32(double number, int& result) {
    const bool fits = FitsInt32(number);
    if (!fits) Log::Error("Convert double to int32 failed");
    result = fits ? static_cast<int>(std::lrint(number)) : 0;
    return fits;
}

}  // namespace PrimitiveExtensions
