/*
 * Finds a component by type on an object, and adds one when there is none.
 */
#pragma once

#include "platform/engine.h"

namespace SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

}  // namespace SceneObjectExtensions
