/*
 * Draws an index by weight: one draw below the weights' sum is compared with a running total.
 */
#include "core/utils/CollectionExtensions.h"

#include <numeric>

int CollectionExtensions::GetWeightedRandomIndex(const std::vector<int>& probabilities) {
    const int count = static_cast<int>(probabilities.size());
    const int draw = Random::Range(0, std::accumulate(probabilities.begin(), probabilities.end(), 0));
    for (int i = 0, sum = 0; i < count; ++i) {
        sum += probabilities[i];
        // With weights {1, 3} a draw of 0 gives index 0, and 1 to 3 give index 1.
        if (draw < sum) return i;
    }
    // Reached when the weights add up to zero, as no draw is then below the sum.
    return Random::Range(0, count);
}
