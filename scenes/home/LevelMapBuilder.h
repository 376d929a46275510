#pragma once

class Camera;
class CanvasGroup;
class CanvasHome;
class Image;
class LevelTree;
class RectTransform;

// The level map over the home screen's sky, with its off-screen fold. The main camera stops seeing the fold's layer.
LevelTree& AddLevelMap(CanvasHome& home, Image& sky, Camera& camera);
// The sticking sequence slides the top and bottom controls away and brings them back.
void AddInterfaceAnimators(LevelTree& map, CanvasGroup& controls, RectTransform& top, RectTransform& bottom);
