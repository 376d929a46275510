/*
 * Builds, finds, switches and copies the nodes of the scene graph. An object holds plain pointers
 * to its components, while the run's World owns both, so creation hands ownership over to it and
 * destruction is passed on to it. Activity is cached as a flag on each object: a change settles
 * the flags from the top down, collects the components it touched and then runs their hooks.
 */
#include "platform/engine/SceneObject.h"

#include <stdexcept>

#include "platform/engine/BuildScope.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RunState.h"
#include "platform/engine/World.h"

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> ownTransform, Transform* parent)
    : name(std::move(name)), transform(ownTransform.get()), components{transform} {
    // Checked before the object is linked anywhere, so a throw leaves the hierarchy unchanged. The
    // parameter has been moved from, hence the member in the message.
    if (parent && parent->IsDestroyed()) throw std::runtime_error("The parent of '" + this->name + "' is destroyed");
    // Under an inactive parent the object starts inactive in the hierarchy, although its own flag
    // is true.
    if (parent) {
        layer = parent->Object().layer;
        activeInHierarchy = parent->Object().activeInHierarchy;
    }
    transform->object = this;
    transform->Link(parent);
    RunState<World>().Adopt(std::move(ownTransform));
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name), std::make_unique<Transform>(), parent);
    RunState<World>().Adopt(std::unique_ptr<SceneObject>(object));
    return *object;
}

SceneObject& SceneObject::CreateUI(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name), std::make_unique<RectTransform>(), parent);
    // Replaces the layer taken from the parent: under a parent on layer 0 the object still ends on
    // 5.
    object->layer = UILayer;
    RunState<World>().Adopt(std::unique_ptr<SceneObject>(object));
    return *object;
}

const std::vector<Transform*>& SceneObject::Roots() { return RunState<World>().Roots(); }

int SceneObject::LiveCount() { return RunState<World>().ObjectCount(); }

SceneObject* SceneObject::Find(std::string_view name) {
    for (const Transform* root : Roots()) {
        for (const Transform* node : root->Object().GetComponentsInChildren<Transform>()) {
            if (node->Object().name == name) return &node->Object();
        }
    }
    return nullptr;
}

RectTransform& SceneObject::GetRectTransform() const {
    if (!transform->AsRect()) throw std::runtime_error("'" + name + "' is not a UI object");
    return *transform->AsRect();
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) throw std::runtime_error("A component cannot be added to the destroyed object '" + name + "'");
    // Holds the hooks back until the component knows its object, is listed and has its owner.
    const BuildScope scope;
    component->object = this;
    components.push_back(component.get());
    RunState<World>().Adopt(std::move(component));
    BuildScope::Include(*this);
}

std::vector<Component*> SceneObject::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> list;
    AppendComponents(list, includeInactive);
    return list;
}

void SceneObject::AppendComponents(std::vector<Component*>& list, bool includeInactive) const {
    // Everything below an inactive object is inactive too, so the whole branch is skipped.
    if (!includeInactive && !activeInHierarchy) return;
    list.insert(list.end(), components.begin(), components.end());
    for (const Transform* child : transform->Children()) child->Object().AppendComponents(list, includeInactive);
}

void SceneObject::RefreshActivity() {
    // Every flag is settled before the first hook runs, because a hook may change the hierarchy again.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    RunActivationHooks(affected);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->Parent();
    const bool active = activeSelf && !IsDestroyed() && (!parent || parent->Object().activeInHierarchy);
    // The flags below depend on this one, so an unchanged result ends the walk. Switching off a
    // child whose parent is already off changes only its own flag and runs no hook.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (Component* component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (const Transform* child : transform->Children()) child->Object().PropagateActivity(affected);
}

void SceneObject::RunActivationHooks(const std::vector<Component*>& affected) {
    // All wake first, so that an OnEnable finds every singleton of its tree registered.
    for (Component* component : affected) component->SyncAwake();
    for (Component* component : affected) component->SyncEnabled();
}

SceneObject& SceneObject::CopyUnder(Transform* parent) const {
    // Taken before the copy exists: when parent is this very transform, the copy joins the
    // children and would otherwise be copied into itself.
    const std::vector<Transform*> children = transform->Children();
    SceneObject& copy = transform->AsRect() ? CreateUI(name, parent) : Create(name, parent);
    copy.layer = layer;
    copy.SetActive(activeSelf);
    for (const Component* component : components) component->Clone(copy);
    for (const Transform* child : children) child->Object().CopyUnder(copy.transform);
    return copy;
}

void Destroy(SceneObject& object) { RunState<World>().Destroy(object, false); }

void Destroy(Component& component) { RunState<World>().Destroy(component); }

void DestroyImmediate(SceneObject& object) { RunState<World>().Destroy(object, true); }

void DontDestroyOnLoad(SceneObject& object) {
    const Transform* root = object.transform;
    while (root->Parent()) root = root->Parent();
    // Unloading looks at this flag on roots only, so it is set at the top.
    root->Object().survivesLoads = true;
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    // Hooks wait until the whole tree is copied, so they do not run on a half-built one.
    const BuildScope scope;
    return original.CopyUnder(parent);
}
