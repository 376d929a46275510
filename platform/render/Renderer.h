#pragma once

#include "platform/render/Material.h"
#include "platform/render/Sortable.h"

class Painter;

// Base of everything that draws. It is drawn while it is enabled and active, by each camera that sees its object's
// layer; there is nothing to register, so the hooks are free for derived classes.
class Renderer : public Sortable {
public:
    // The painter starts in this object's local space. Frames nobody looks at are not drawn, so change no state here.
    virtual void Draw(Painter& painter) = 0;
    // An overlay is drawn after every camera, with the screen's pixels as its world.
    virtual bool IsOverlay() const { return false; }

    // The material, made on first use; it is this renderer's own unless `SetMaterial` shared one.
    const MaterialPtr& GetMaterial();
    void SetMaterial(MaterialPtr value) { material = std::move(value); }

protected:
    // Null while the renderer has no material.
    const Material* CurrentMaterial() const { return material.get(); }

private:
    friend class RenderBackend;

    MaterialPtr material;
    bool isListed = false;  // a frame's draw list has held it, so its art has been met
};
