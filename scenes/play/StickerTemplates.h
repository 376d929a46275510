#pragma once

#include "platform/engine.h"

class Star;
class Sticker;
class StickerHighlighter;

namespace Utilities {
class MeshFold;
}

// A target sticker with its stick effect, star burst and animation holder.
Prefab<Sticker> StickerTemplate();
Prefab<Star> StarTemplate();

// A fold object with its two points and a pale paper back.
Utilities::MeshFold& BuildMeshFold(Transform& parent);
// It starts hidden, and rests under `parent` between hints.
StickerHighlighter& BuildStickerHighlighter(Transform& parent);
