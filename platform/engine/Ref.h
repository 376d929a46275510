#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

// Base of what a Ref can point at: scene objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    // True from the call of Destroy on.
    bool IsDestroyed() const { return !*alive; }

protected:
    Referable() = default;
    ~Referable() { MarkDestroyed(); }
    void MarkDestroyed() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

// A weak handle that is empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? static_cast<const Referable*>(target)->alive : nullptr) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyReference(typeid(T*));
        return target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};
