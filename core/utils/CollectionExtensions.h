#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/utils/Combinations.h"
#include "platform/random.h"

namespace CollectionExtensions {

// Any index taken round into [0, count); count must be positive.
constexpr int WrapIndex(int index, int count) { return (index % count + count) % count; }

template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    return collection.empty();
}

template <class Collection>
bool IsNullOrEmpty(Collection* collection) {
    return !collection || collection->empty();
}

// The element at the wrapped index; the default value on an empty list.
template <class T>
T Get(const std::vector<T>& list, int index) {
    return list.empty() ? T{} : list[WrapIndex(index, static_cast<int>(list.size()))];
}

// Stores at the wrapped index; nothing on an empty list.
template <class T>
void Set(std::vector<T>& list, int index, std::type_identity_t<T> value) {
    if (!list.empty()) list[WrapIndex(index, static_cast<int>(list.size()))] = std::move(value);
}

// No wrapping: throws outside the list.
template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

// Both ends are inclusive. Each call has a generator of its own, so the shared sequence is left alone.
template <class T>
void ShuffleRange(std::vector<T>& list, int startIndex, int endIndex) {
    RandomGenerator generator = Random::NewGenerator();
    for (int end = endIndex; startIndex < end; --end) Swap(list, generator.Range(startIndex, end + 1), end);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    ShuffleRange(list, 0, static_cast<int>(list.size()) - 1);
}

// An index drawn from the shared generator in proportion to its weight; evenly when all weights are zero.
int GetWeightedRandomIndex(const std::vector<int>& probabilities);

// Moves every element `position` places to the right, round the end.
template <class T>
void Rotate(std::vector<T>& list, int position) {
    if (!list.empty()) std::ranges::rotate(list, list.end() - WrapIndex(position, static_cast<int>(list.size())));
}

template <class T>
Combinations<T> GetCombinationsEnumerable(const std::vector<T>& list, int k) {
    return {list, k};
}

template <class T>
std::vector<std::vector<T>> GetCombinations(const std::vector<T>& list, int k) {
    std::vector<std::vector<T>> all;
    for (auto combination : GetCombinationsEnumerable(list, k)) all.push_back(std::move(combination));
    return all;
}

}  // namespace CollectionExtensions
