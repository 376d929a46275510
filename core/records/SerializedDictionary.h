#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/records.h"

// A dictionary, stored as the two parallel lists "keys" and "values". Entries keep the order in which they were
// added, and a reference to a value stays good until its entry is removed.
template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }
    SerializedDictionary(const SerializedDictionary& other) : entries(other.entries) { Index(); }
    SerializedDictionary(SerializedDictionary&&) noexcept = default;
    SerializedDictionary& operator=(const SerializedDictionary& other) {
        if (this != &other) {
            entries = other.entries;
            Index();
        }
        return *this;
    }
    SerializedDictionary& operator=(SerializedDictionary&&) noexcept = default;

    // Adds a default value when the key is absent.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        entries.emplace_back(key, V{});
        index.emplace(key, std::prev(entries.end()));
        return entries.back().second;
    }

    const V* Find(const K& key) const {
        const auto entry = index.find(key);
        return entry == index.end() ? nullptr : &entry->second->second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    V GetValueOrDefault(const K& key) const {
        const V* value = Find(key);
        return value ? *value : V{};
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    int Count() const { return static_cast<int>(entries.size()); }

    bool Remove(K key) {
        const auto entry = index.find(key);
        if (entry == index.end()) return false;
        entries.erase(entry->second);
        index.erase(entry);
        return true;
    }
    void Clear() {
        entries.clear();
        index.clear();
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    void Members(RecordWriter& write) const {
        std::vector<K> keys;
        std::vector<V> values;
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
        write("keys", keys);
        write("values", values);
    }

    // Of two equal keys the later wins. A key or a value that is unreadable or has no partner costs only its entry.
    void Members(const RecordReader& read) {
        std::vector<std::optional<K>> keys;
        std::vector<std::optional<V>> values;
        read("keys", keys);
        read("values", values);
        Clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (keys[i] && values[i]) (*this)[*keys[i]] = std::move(*values[i]);
        }
    }

private:
    void Index() {
        index.clear();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) index.emplace(entry->first, entry);
    }

    std::list<Entry> entries;
    // Where each key's entry is, so that a dictionary of any size is read and used key by key in one step.
    std::unordered_map<K, typename std::list<Entry>::iterator> index;
};

using IntByInt = SerializedDictionary<int, int>;
using BoolByInt = SerializedDictionary<int, bool>;
