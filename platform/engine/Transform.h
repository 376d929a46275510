#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Matrix.h"

// An object's place in the hierarchy and in space. Euler angles are degrees and read within [0, 360).
class Transform : public Component {
public:
    Transform* Parent() const { return parent; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // Reparenting or destroying a child changes the list at once: walk a copy when doing either.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws outside the list.
    Transform& GetChild(int index) const;
    // The first descendant of that name in hierarchy order, active or not, or null.
    Transform* FindDescendant(std::string_view name) const;
    // True for this transform itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 value);
    Vector3 LocalEulerAngles() const { return localEulerAngles; }
    void SetLocalEulerAngles(Vector3 value);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld().translation; }
    void SetPosition(Vector3 value);
    // The sum of the angles up the hierarchy, which is exact while they turn about one axis.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 value);
    // The product of the scales up the hierarchy.
    Vector3 LossyScale() const;

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // This transform if it is a UI rectangle, else null.
    virtual RectTransform* AsRect() { return nullptr; }

protected:
    void Clone(SceneObject& copy) const override;
    // Drops the cached world matrices of this subtree.
    void Invalidate();

private:
    friend class SceneObject;
    friend class World;

    std::vector<Transform*>& Siblings() const;
    void Link(Transform* newParent);
    void Unlink();

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One();
    mutable Matrix localToWorld;
    mutable bool isMatrixStale = true;
};
