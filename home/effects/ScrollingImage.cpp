/*
 * Clones the material at start, so scrolling each frame moves this image alone.
 */
#include "home/effects/ScrollingImage.h"

#include "home/effects/TextureScroll.h"

void ScrollingImage::Start() { image->SetMaterial(image->GetMaterial()->Clone()); }

void ScrollingImage::Update() { TextureScroll::Advance(*image->GetMaterial(), speed); }
