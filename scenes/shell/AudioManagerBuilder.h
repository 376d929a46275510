#pragma once

class AudioManager;
class Transform;

// The audio manager, with the game's music and sounds, on a new object under `root` (null for a root of its own).
AudioManager& BuildAudioManager(Transform* root);
