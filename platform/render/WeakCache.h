#pragma once

#include <memory>
#include <unordered_map>

// One shared object per key while somebody holds it; what nobody holds is made again on the next ask.
template <typename Key, typename T>
class WeakCache {
public:
    // `make` runs when nothing live is cached under `key`; its result is cached only when not null.
    template <typename Make>
    std::shared_ptr<T> Get(const Key& key, Make&& make) {
        if (std::shared_ptr<T> live = byKey[key].lock()) return live;
        // Forgetting the dead keys here keeps the map as large as what is held, not as what was ever made.
        std::erase_if(byKey, [](const auto& entry) { return entry.second.expired(); });
        std::shared_ptr<T> made = make();
        if (made) byKey[key] = made;
        return made;
    }

private:
    std::unordered_map<Key, std::weak_ptr<T>> byKey;
};
