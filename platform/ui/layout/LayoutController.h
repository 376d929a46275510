#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/ui/layout/Layout.h"

// Base of the components that place or size rectangles: layout groups and the size fitter.
class LayoutController : public Component {
public:
    virtual void ApplyLayout(Axis axis) = 0;

    void MarkDirty() { dirty = true; }
    // Whether a setting, the object's size or its active children and their sizes changed since MarkClean.
    bool NeedsRebuild() const;
    void MarkClean();

protected:
    void Awake() override;
    void OnEnable() override { MarkDirty(); }

    template <typename T>
    void ChangeSetting(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        MarkDirty();
    }

private:
    struct ChildState {
        Ref<const RectTransform> Child;
        Vector2 Size;
    };

    bool dirty = true;
    Vector2 builtSize;
    std::vector<ChildState> builtChildren;
};
