#pragma once

class Camera;
class CanvasHome;

// The home screen, on a camera canvas that is a root of the Game scene.
CanvasHome& BuildHomeScreen(Camera& camera);
