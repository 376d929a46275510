#pragma once

#include "core/utils/CollectionExtensions.h"

// A list whose indexer wraps. On an empty list a read gives the default value and a write does nothing.
template <class T>
class CircularList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T operator[](int index) const { return CollectionExtensions::Get(*this, index); }
    T& operator[](int index) {
        if (this->empty()) return discarded = T{};
        return this->at(CollectionExtensions::WrapIndex(index, static_cast<int>(this->size())));
    }

private:
    T discarded{};
};
