#pragma once

class ButtonHint;
class Component;

// The hint button with its badges and its tutorial hand, at the right edge and `y` above the bottom of its parent.
ButtonHint& BuildHintButton(Component& parent, float y);
