#pragma once

#include <string>

#include "platform/math.h"

class Button;

// What somebody who watches the screen knows about the game's way from level to level.
namespace GameFlow {

// The popup in front, or else the screen, in words for a message.
std::string Whereabouts();
// The home screen is shown and the transition has left it.
bool IsAtHome();
// The button that leads on from here, if one is within a finger's reach. An offer is turned down only after the
// automatic player has had some idle seconds to take it.
const Button* NextButton(float idleSeconds);
Vector2 PressPoint(const Button& button);

}  // namespace GameFlow
