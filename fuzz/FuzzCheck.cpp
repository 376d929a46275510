/*
 * Gives targets a text view of the raw bytes, valid only as long as those bytes, and aborts on a
 * broken rule.
 */
#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

std::string_view Fuzz::Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

void Fuzz::Expect(bool holds, const std::string& rule) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", rule.c_str());
    std::abort();
}
