#pragma once

#include <memory>

#include "core/Pool.h"

// Base of a component whose copies are reused. The pool lives with the template and is shared by all its copies.
template <class T>
class PooledComponent : public Component {
public:
    static T& GetInstance(const Prefab<T>& prefab, Transform* parent, bool setParent = false) {
        const auto pool = prefab.template Attached<Pool<T>>();
        T& instance = pool->GetInstance(prefab, parent, setParent);
        static_cast<PooledComponent&>(instance).pool = pool;
        return instance;
    }

    // Back to its pool, under root when one is given. One that never came from a pool is destroyed.
    void Recycle(Transform* root = nullptr) {
        if (pool) {
            pool->Recycle(static_cast<T&>(*this), root);
        } else {
            ::Destroy(Object());
        }
    }

private:
    std::shared_ptr<Pool<T>> pool;
};
