#pragma once

class Camera;
class CanvasGame;

// The in-game screen with the tray, on a camera canvas that is a root of the scene.
CanvasGame& BuildGameScreen(Camera& camera);
