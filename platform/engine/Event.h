#pragma once

#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/engine/Ref.h"

using Action = std::function<void()>;

// One handler of an Event. Made from an object and a method, `{this, &View::Refresh}`, it equals any other made from
// the same pair, so it can be removed again, and it is skipped once a target that is a component has been destroyed.
template <class... Args>
class Delegate {
public:
    template <class Callable>
    requires(!std::is_same_v<Callable, Delegate> && std::is_invocable_v<Callable&, Args...>) Delegate(Callable callable)
        : call(std::move(callable)) {}

    template <class T, class Method>
    Delegate(T* target, Method method) : target(target), method(method), sameMethod(&SameMethod<Method>) {
        if constexpr (std::is_base_of_v<Referable, T>) {
            call = [owner = Ref<T>(target), method](Args... args) {
                if (owner) (owner.Get()->*method)(args...);
            };
        } else {
            call = [target, method](Args... args) { (target->*method)(args...); };
        }
    }

    void operator()(Args... args) const {
        if (call) call(args...);
    }
    bool operator==(const Delegate& other) const {
        return target && target == other.target && sameMethod(method, other.method);
    }

private:
    template <class Method>
    static bool SameMethod(const std::any& mine, const std::any& theirs) {
        const auto* other = std::any_cast<Method>(&theirs);
        return other && *other == std::any_cast<Method>(mine);
    }

    std::function<void(Args...)> call;
    const void* target = nullptr;
    std::any method;
    bool (*sameMethod)(const std::any&, const std::any&) = nullptr;
};

// A multicast list of handlers, called in the order they were added.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) { handlers.push_back(std::move(handler)); }
    // Removes the last occurrence, if any.
    void Remove(const Handler& handler) {
        for (auto at = handlers.end(); at != handlers.begin();) {
            if (*--at != handler) continue;
            handlers.erase(at);
            return;
        }
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    // Calls the handlers listed at this moment; a failure stops the rest and reaches the caller.
    void Invoke(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};
