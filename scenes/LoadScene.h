#pragma once

// The first scene: the managers, and the loading screen that starts them up.
void BuildLoadScene();
// The root that carries the managers from then on. None of them is started yet.
void BuildManagers();
