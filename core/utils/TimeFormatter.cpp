/*
 * Turns seconds into a countdown text first, then puts that text into the inherited format.
 */
#include "core/utils/TimeFormatter.h"

#include "core/utils/TimeSpanExtensions.h"
#include "platform/text.h"

std::string Dravik::Toolkit::TimeFormatter::Format(int seconds) const {
    return ::Format(format, TimeSpanExtensions::ToString_DH_HMS(seconds));
}
