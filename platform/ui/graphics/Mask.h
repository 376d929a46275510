#pragma once

#include "platform/engine.h"

class Image;

// Shows its object's children only where an image is opaque. Raycasts go by that image's rectangle.
class Mask : public Component {
public:
    // Set by the scene builder.
    Ref<Image> shape;             // when empty, the image on this object; it works while disabled, and so unseen
    bool showMaskGraphic = true;  // whether the graphic on this object is drawn too
    bool inverted = false;        // the shape cuts a hole in the children instead, which raycasts ignore

    // Null when there is no image to go by, and then nothing is masked.
    const Image* Shape() const;
};
