#pragma once

class Component;
class Image;

// The sky, with its clouds and the village under it. It covers its parent and swallows presses.
Image& AddHomeScenery(Component& parent);
