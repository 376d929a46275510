#pragma once

#include <optional>
#include <string>

namespace WavLength {
// The seconds of plain PCM samples a WAV file holds, read from its header alone. Nothing for a file that is not a
// clean one of those: the caller then has the whole file read and checked.
std::optional<double> Read(const std::string& path);
}  // namespace WavLength
