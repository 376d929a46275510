/*
 * Keeps the parent and child links and the local position, angles and scale, from which world
 * values are worked out on demand. The world matrix is cached: a read rebuilds it through the
 * stale ancestors, and a local change marks the subtree stale. World setters convert to local
 * values and go through the local setters, so they drop the cache in the same way. A root has its
 * place in World's list of roots, which stands in for a list of children.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/engine/RunState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/log.h"
#include "platform/math/Mathf.h"
#include "platform/text.h"

namespace {

Vector3 WrapAngles(Vector3 angles) {
    return {Mathf::Repeat(angles.x, 360.0f), Mathf::Repeat(angles.y, 360.0f), Mathf::Repeat(angles.z, 360.0f)};
}

// Under a collapsed parent no scale gives the wanted one, so the present one is kept.
float ScaleWithin(float parentScale, float worldScale, float present) {
    // A world scale of 2 under a parent scale of 4 gives 0.5.
    return parentScale == 0.0f ? present : worldScale / parentScale;
}

}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || IsDestroyed()) return;
    // IsChildOf is true for the transform itself, so this also refuses to make it its own parent.
    // A cycle would make the walks up the hierarchy endless.
    if (newParent && (newParent->IsDestroyed() || newParent->IsChildOf(*this))) {
        Log::Error(Format("'{0}' cannot become a child of '{1}'", Object().Name(), newParent->Object().Name()));
        return;
    }
    // Read while the old parent is still linked, since all three depend on it.
    const Vector3 position = Position(), angles = EulerAngles(), scale = LossyScale();
    Unlink();
    Link(newParent);
    if (worldPositionStays) {
        const Vector3 outer = parent ? parent->LossyScale() : Vector3::One();
        SetLocalScale({ScaleWithin(outer.x, scale.x, localScale.x), ScaleWithin(outer.y, scale.y, localScale.y),
                       ScaleWithin(outer.z, scale.z, localScale.z)});
        SetEulerAngles(angles);
        SetPosition(position);
    }
    Object().RefreshActivity();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(Format("'{0}' has no child {1}", Object().Name(), index));
    return *children[index];
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : children) {
        if (child->Object().Name() == name) return child;
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The bound is the size after the removal: among three siblings an index of 5 becomes 2, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::SetLocalPosition(Vector3 value) {
    localPosition = value;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 value) {
    localEulerAngles = WrapAngles(value);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    localScale = value;
    Invalidate();
}

void Transform::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

Vector3 Transform::EulerAngles() const {
    // A parent at 350 and a local angle of 20 sum to 370, which reads as 10.
    return parent ? WrapAngles(parent->EulerAngles() + localEulerAngles) : localEulerAngles;
}

// The difference may be negative; the local setter wraps it, so 10 under a parent at 30 is stored
// as 340.
void Transform::SetEulerAngles(Vector3 value) { SetLocalEulerAngles(parent ? value - parent->EulerAngles() : value); }

Vector3 Transform::LossyScale() const { return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale; }

const Matrix& Transform::LocalToWorld() const {
    if (isMatrixStale) {
        // The position is read through the virtual getter, so a subclass can supply its own.
        const Matrix local = Matrix::TRS(LocalPosition(), localEulerAngles, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        isMatrixStale = false;
    }
    return localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return LocalToWorld().MultiplyPoint(localPoint); }

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return LocalToWorld().Inverse().MultiplyPoint(worldPoint);
}

void Transform::Clone(SceneObject& copy) const {
    copy.GetTransform().SetLocalPosition(LocalPosition());
    copy.GetTransform().SetLocalEulerAngles(localEulerAngles);
    copy.GetTransform().SetLocalScale(localScale);
}

void Transform::Invalidate() {
    // A fresh matrix implies fresh ancestors, so below a stale one everything is stale already.
    if (isMatrixStale) return;
    isMatrixStale = true;
    for (Transform* child : children) child->Invalidate();
}

std::vector<Transform*>& Transform::Siblings() const { return parent ? parent->children : RunState<World>().Roots(); }

// The parent is set first, because Siblings picks its list by it; null means the roots.
void Transform::Link(Transform* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    Invalidate();
}

// Looks in the present parent's list, so it must run before the parent changes.
void Transform::Unlink() { std::erase(Siblings(), this); }
