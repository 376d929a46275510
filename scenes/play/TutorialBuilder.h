#pragma once

class Camera;
class Tutorial;

// The first level's hand, press ripple and zoom marker, on a camera canvas over the in-game screen.
Tutorial& BuildTutorial(Camera& camera);
