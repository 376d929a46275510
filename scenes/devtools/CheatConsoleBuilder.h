#pragma once

class Transform;

// The developer's cheat console, on its own canvas over the popups, under the given parent. The Load scene places
// it only when the setting "cheat.console" is on.
void BuildCheatConsole(Transform& parent);
