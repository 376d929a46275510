/*
 * Delays component hooks until a tree is whole. Nested scopes share one OpenBuild and count
 * themselves in its depth; the destructor that brings it to 0 gathers the new components,
 * validates them all, runs their activation hooks and only then deactivates the objects listed for
 * it.
 */
#include "platform/engine/BuildScope.h"

#include <utility>

#include "platform/engine/RunState.h"
#include "platform/engine/SceneObject.h"
#include "platform/log.h"

namespace {

struct OpenBuild {
    int depth = 0;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<SceneObject>> startInactive;
};

}  // namespace

BuildScope::BuildScope() { ++RunState<OpenBuild>().depth; }

BuildScope::~BuildScope() {
    if (--RunState<OpenBuild>().depth > 0) return;
    // Emptied before any hook runs, so a hook that opens a scope of its own starts a fresh build.
    const OpenBuild build = std::exchange(RunState<OpenBuild>(), {});

    std::vector<Component*> built;
    const auto collect = [&built](const SceneObject& object, const auto& collectParent) -> void {
        // A builder often adds the root's component last, yet a parent wakes before its children.
        if (const Transform* parent = object.transform->Parent()) collectParent(parent->Object(), collectParent);
        for (Component* component : object.components) {
            // The flag doubles as a visited mark: a parent reached again through a second child
            // adds nothing.
            if (!std::exchange(component->isBuilt, true)) built.push_back(component);
        }
    };
    for (const auto& object : build.objects) {
        if (object) collect(*object, collect);
    }

    for (Component* component : built) Log::Guarded([component] { component->OnValidate(); });
    SceneObject::RunActivationHooks(built);
    for (const auto& object : build.startInactive) {
        // A hook may have destroyed the object by now, which empties its Ref.
        if (object) object->SetActive(false);
    }
}

void BuildScope::StartInactive(SceneObject& object) {
    // With no build open, this scope's end deactivates the object at once; otherwise the outermost
    // scope does.
    const BuildScope scope;
    RunState<OpenBuild>().startInactive.emplace_back(&object);
}

void BuildScope::Include(SceneObject& object) { RunState<OpenBuild>().objects.emplace_back(&object); }
