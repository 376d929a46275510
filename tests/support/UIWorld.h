#pragma once

#include <string>

#include "platform/ui.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

// A test world with an overlay canvas and a mouse, for trying interface parts on their own.
class UIWorld : public TestWorld {
public:
    using TestWorld::TestWorld;

    // A rectangle measured from the bottom left of its parent, which is the canvas unless given.
    RectTransform& AddRect(const std::string& name, Rect area, Transform* parent = nullptr);
    // The same, filled with a plain colour, so that pointers hit it.
    RectTransform& AddBox(const std::string& name, Rect area, Transform* parent = nullptr, Color color = {});
    // A root canvas that follows a new camera, which stands at the given place.
    Canvas& AddCameraCanvas(Vector2 cameraPosition);
    static Canvas& AddCanvas(const std::string& name);

    Canvas& canvas = AddCanvas("Canvas");
    PointerDriver mouse{*this};
};
