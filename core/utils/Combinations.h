#pragma once

#include <iterator>
#include <vector>

// The k-element combinations of a list, made one at a time in lexicographic order of their indices. Walked once.
template <class T>
class Combinations {
public:
    struct Iterator {
        Combinations* source;

        std::vector<T> operator*() const { return source->Current(); }
        void operator++() { source->Advance(); }
        bool operator==(std::default_sentinel_t) const { return source->isDone; }
    };

    Combinations(std::vector<T> list, int k) : list(std::move(list)), isDone(k < 0 || k > std::ssize(this->list)) {
        for (int i = 0; !isDone && i < k; ++i) indices.push_back(i);
    }

    Iterator begin() { return {this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T> Current() const {
        std::vector<T> combination;
        for (const size_t index : indices) combination.push_back(list[index]);
        return combination;
    }

    // Moves on the last index that still can, and lines the later ones up behind it.
    void Advance() {
        size_t slot = indices.size();
        while (slot > 0 && indices[slot - 1] == list.size() - indices.size() + slot - 1) --slot;
        isDone = slot == 0;
        if (isDone) return;
        ++indices[slot - 1];
        for (; slot < indices.size(); ++slot) indices[slot] = indices[slot - 1] + 1;
    }

    std::vector<T> list;
    bool isDone;
    std::vector<size_t> indices;
};
