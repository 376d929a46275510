#pragma once

#include "core/utils/AmountFormatter.h"

namespace Dravik::Toolkit {

// Writes an amount of seconds into the format as a countdown text.
class TimeFormatter final : public AmountFormatter {
public:
    using AmountFormatter::AmountFormatter;

    std::string Format(int seconds) const override;
};

}  // namespace Dravik::Toolkit
