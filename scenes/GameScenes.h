#pragma once

// Registers the game's scenes and loads the first.
void StartGame();
