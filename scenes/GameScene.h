#pragma once

class Camera;

// The scene of both screens, and the bootstrapper that switches between them.
void BuildGameScene();
// What a level is played on: the game camera, which it gives back, the board and the in-game screen.
Camera& BuildLevelObjects();
