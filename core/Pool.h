#pragma once

#include <algorithm>
#include <deque>

#include "core/PoolBase.h"
#include "platform/engine.h"

// Reuses copies of one template, oldest first. A copy is active while in use and inactive while queued.
template <class T>
class Pool final : public PoolBase {
public:
    Pool() = default;

    // A reused copy stays under its old parent unless setParent is true; a fresh one is always made under parent.
    T& GetInstance(const Prefab<T>& prefab, Transform* parent, bool setParent = false) {
        hasHandedOut = true;
        if (!pool.empty() && !pool.front()) pool.clear();
        if (pool.empty()) return Instantiate(prefab, parent);

        T& instance = *pool.front();
        pool.pop_front();
        instance.Object().SetActive(true);
        if (setParent && parent) instance.GetTransform().SetParent(parent);
        return instance;
    }

    // Queues the copy, under root when one is given. A pool that never handed anything out destroys it instead.
    void Recycle(T& instance, Transform* root = nullptr) {
        if (!hasHandedOut) return Destroy(instance.Object());
        if (std::find(pool.begin(), pool.end(), &instance) != pool.end()) return;
        instance.Object().SetActive(false);
        if (root) instance.GetTransform().SetParent(root);
        pool.emplace_back(&instance);
    }

private:
    int Queued() const override {
        return static_cast<int>(std::ranges::count_if(pool, [](const Ref<T>& instance) { return bool(instance); }));
    }

    std::deque<Ref<T>> pool;
    bool hasHandedOut = false;
};
