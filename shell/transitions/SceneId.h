#pragma once

// The value is the scene's build index.
enum class SceneId { None = -1, Load = 0, Game = 1, Assets = 2 };
