/*
 * Picks the image to mask by: the assigned shape, or else the object's own image.
 */
#include "platform/ui/graphics/Mask.h"

#include "platform/ui/graphics/Image.h"

const Image* Mask::Shape() const { return shape ? shape.Get() : Object().GetComponent<Image>(); }
