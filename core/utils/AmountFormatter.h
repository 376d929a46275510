#pragma once

#include <string>

namespace Dravik::Toolkit {

// Writes an amount into a format text such as "x{0}" or "{0:N0}".
class AmountFormatter {
public:
    explicit AmountFormatter(std::string format = "{0}") : format(std::move(format)) {}
    virtual ~AmountFormatter() = default;

    virtual std::string Format(int amount) const;

    std::string format;
};

}  // namespace Dravik::Toolkit
