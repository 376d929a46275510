/*
 * Maps each direction to a step of -1, 0 or 1 per axis with y pointing up, so corners are about
 * 1.41 long and edges 1.
 */
#include "play/content/StickDirection.h"

Vector2 StickDirectionExtensions::GetVector2(StickDirection direction) {
    switch (direction) {
        case StickDirection::Left: return {-1, 0};
        case StickDirection::TopLeft: return {-1, 1};
        case StickDirection::Top: return {0, 1};
        case StickDirection::TopRight: return {1, 1};
        case StickDirection::Right: return {1, 0};
        case StickDirection::BottomRight: return {1, -1};
        case StickDirection::Down: return {0, -1};
        case StickDirection::BottomLeft: return {-1, -1};
    }
    return {};
}
