/*
 * Makes the material lazily; after SetMaterial with null, the next GetMaterial creates a fresh
 * one.
 */
#include "platform/render/Renderer.h"

const MaterialPtr& Renderer::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    return material;
}
