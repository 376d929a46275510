#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/kit/Art.h"
#include "scenes/kit/Placement.h"
#include "scenes/kit/Style.h"

class StarsAnim;

// Canvases, groups and pictures. No picture catches pointers unless it says so.
namespace Kit {

Canvas& AddOverlayCanvas(Transform* parent, std::string name, int sortingOrder);
// A null camera is the main one.
Canvas& AddCameraCanvas(Transform* parent, std::string name, int sortingOrder, Camera* camera = nullptr);
// A canvas of `size` canvas units standing in the world among the board's sprites, at 100 units to the world unit.
Canvas& AddWorldCanvas(Transform* parent, std::string name, int sortingOrder, Vector2 size);
// An empty rectangle whose content fades and locks as one.
CanvasGroup& AddGroup(Component& parent, std::string name, const Placement& placement = {});

SpritePtr SpriteOf(const Art& art);
// An icon keeps its proportions inside the placement; a surface is sliced to fill it. The object is named after the
// art.
Image& AddImage(Component& parent, const Art& art, const Placement& placement = {}, Color tint = Style::White);
// The same picture on the given object itself.
Image& ShowArt(Component& owner, const Art& art, Color tint = Style::White);
// A plain colour.
Image& AddColor(Component& parent, std::string name, Color color, const Placement& placement = {});
// A plain colour that catches pointers, by default over the whole parent.
Image& AddBlocker(Component& parent, std::string name, Color color = Style::Clear, const Placement& placement = {});
// Covers its parent with a vertical gradient under a faint pattern.
Image& AddWallpaper(Component& parent, Color top, Color bottom);
// Slowly turning rays around a glow, to stand behind a prize.
RectTransform& AddShine(Component& parent, const Placement& placement, Color color = Style::Gold);
// Stars of the given sizes at the given places that bob and swell out of step, each rising by `rise`.
StarsAnim& AddTwinklingStars(Component& parent, std::initializer_list<std::pair<Vector2, float>> stars,
                             float rise = 14);

}  // namespace Kit
