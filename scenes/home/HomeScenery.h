#pragma once

class Component;
class Image;
struct Placement;

// The sky, with its stars and clouds. It covers its parent and swallows presses. The stars are its last child.
Image& AddHomeScenery(Component& parent);
// The village that the level map climbs from.
Image& AddVillage(Component& parent, const Placement& placement);
