#pragma once

#include <string>
#include <vector>

#include "tools/rooms/draw/Art.h"

// Every room is drawn inside this frame: x from its middle, y from its foot. In play the hint button stands over its
// lower right corner, right of x 360 and below y 130, and the tray's tabs over its lower left, below y 35: no sticker
// reaches into either.
inline constexpr Bounds RoomFrame{{-520, 0}, {520, 1144}};

inline constexpr double NightShadowAlpha = 0.45;

// A sticker. Those of one name share their art, and must be in one stage.
struct Prop {
    std::string Name;
    Art Look;
    // Where the art's origin goes: in the room, or from the origin of the prop it is on. Lower is nearer.
    Point Position;
    // The earlier prop that this one rests on, and which has to be placed first.
    std::string On;
};

// What fills the screen behind a room.
struct Backdrop {
    Colour Top;
    Colour Bottom;
    // Its silhouette is repeated as a pattern.
    Art Motif;
};

// Scenery that is no part of the puzzle: a picture drawn beside the base, a template of the game's that brings its own
// behaviour (by the name the game gives it), or a picture that such a template moves.
struct DecorPiece {
    std::string Name;  // of its picture; none for a template that draws itself
    Art Look;
    // Where the art's origin goes, or the template's centre when there is no picture.
    Point Position;
    std::string Prefab;
};

struct RoomPlan {
    // The name of the room's folder, bundle and content keys.
    std::string Key;
    std::string Name;
    Backdrop Behind;
    Art Base;
    // In play order; the last is the premium stage.
    std::vector<std::vector<Prop>> Stages;
    // Drawn beside the base, and no part of the puzzle.
    std::vector<DecorPiece> Decor;
    // Silhouettes are black, so a dark room needs them stronger.
    double ShadowAlpha = 0.3;
};
