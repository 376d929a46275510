#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

// A named node of the scene that carries components. Its Transform holds its place in the hierarchy.
class SceneObject final : public Referable {
public:
    static constexpr int DefaultLayer = 0;
    static constexpr int UILayer = 5;

    // A new active object at its parent's origin and on its parent's layer, or a new root.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform, on the UI layer.
    static SceneObject& CreateUI(std::string name, Transform* parent = nullptr);
    // The objects without a parent, in order.
    static const std::vector<Transform*>& Roots();
    // Objects made and not yet freed, active or not, so tests can see that nothing piles up.
    static int LiveCount();
    // The first active object of that name in hierarchy order, or null.
    static SceneObject* Find(std::string_view name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    Transform& GetTransform() const { return *transform; }
    // Throws on an object that is not a UI object.
    RectTransform& GetRectTransform() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Awake and OnEnable run at once on an active object, unless a BuildScope is open.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    // The first component that is a T, which may be an interface, or null.
    template <class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        if (T* match = GetComponent<T>()) return match;
        return transform->Parent() ? transform->Parent()->Object().GetComponentInParent<T>() : nullptr;
    }

    // Searches this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const auto matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // In the order they were added, the transform first. Adding or destroying one changes the list.
    const std::vector<Component*>& Components() const { return components; }

private:
    friend class BuildScope;
    friend class Transform;
    friend class World;
    friend void DontDestroyOnLoad(SceneObject&);
    friend SceneObject& Instantiate(const SceneObject&, Transform*);

    SceneObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void AppendComponents(std::vector<Component*>& list, bool includeInactive) const;
    // Follows a change of the active flag or of the parent, with the hooks that it makes due.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    static void RunActivationHooks(const std::vector<Component*>& affected);
    SceneObject& CopyUnder(Transform* parent) const;

    std::string name;
    int layer = DefaultLayer;
    Transform* transform;
    std::vector<Component*> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool survivesLoads = false;
};

// The target counts as destroyed from now on and leaves its parent or object; its hooks run at the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Also runs the hooks now. For tests and teardown.
void DestroyImmediate(SceneObject& object);
// The root above this object, with all its children, outlives scene loads.
void DontDestroyOnLoad(SceneObject& object);
// A deep copy of a live object; each of its components must implement Clone.
SceneObject& Instantiate(const SceneObject& original, Transform* parent);
