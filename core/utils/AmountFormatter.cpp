/*
 * Fills the stored format text with an amount; the leading :: picks the free Format, as the bare
 * name would find this method.
 */
#include "core/utils/AmountFormatter.h"

#include "platform/text.h"

std::string Dravik::Toolkit::AmountFormatter::Format(int amount) const { return ::Format(format, amount); }
