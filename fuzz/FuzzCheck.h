#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target defines: one input, checked against what its reader must hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzz {

std::string_view Text(const uint8_t* data, size_t size);
// Stops the run with the broken rule, so that libFuzzer or the replay reports the input.
void Expect(bool holds, const std::string& rule);

}  // namespace Fuzz
