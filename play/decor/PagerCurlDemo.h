#pragma once

#include <vector>

#include "platform/render.h"

namespace BoardDecor {

// Shows one of its pictures, drawn at random, on a copy of its template renderer.
class PagerCurlDemo final : public Component {
public:
    // Set by the scene builder.
    SpriteRenderer* spriteRenderer = nullptr;  // the template, kept hidden
    std::vector<SpritePtr> sprites;

protected:
    void Start() override;

private:
    Vector2 camareSize;  // the main camera's half width and half height
};

}  // namespace BoardDecor
