#pragma once

#include <string>

#include "scenes/kit.h"

class Noti;

// Pieces that the daily popup's tabs share.
namespace DailyParts {

inline constexpr Color LockedCover = Color::Hex(0x5B3A29, 0.45f);
inline constexpr Color DoneCover = Color::Hex(0xFFF6E3, 0.6f);

// A clock before a countdown, on a pill of the placement; the label is what the view rewrites.
Label& AddCountdown(Component& parent, const Placement& placement, float fontSize);
// The pill that holds a countdown's label.
SceneObject& HolderOf(const Label& countdown);
// A check mark and a short text.
SceneObject& AddClaimedMark(Component& parent, const Placement& placement, const std::string& text, float fontSize);
// A badge for a tab or a button, hidden until its owner counts something.
Noti& AddNoti(Component& parent);

}  // namespace DailyParts
