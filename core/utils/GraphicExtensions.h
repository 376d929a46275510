#pragma once

class Graphic;

namespace GraphicExtensions {

// Clamps the alpha to [0, 1] and keeps red, green and blue.
void SetAlpha(Graphic& graphic, float alpha);

}  // namespace GraphicExtensions
