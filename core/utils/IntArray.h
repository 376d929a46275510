/*
 * Wraps a list of ints in a struct with one public field.
 */
#pragma once

#include <vector>

struct IntArray {
    std::vector<int> Array;
};
