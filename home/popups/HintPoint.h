#pragma once

class Camera;
class RectTransform;

// Lays a rectangle that is anchored to the middle of a popup over the in-game hint button, as the camera sees it.
void PlaceOverHintButton(RectTransform& hintPoint, const Camera& camera);
