#pragma once

#include <string>

#include "platform/engine.h"

// A new object with a T on it, under the object that `parent` is on.
template <class T>
T& AddChild(Component& parent, std::string name) {
    return SceneObject::Create(std::move(name), &parent.GetTransform()).AddComponent<T>();
}
