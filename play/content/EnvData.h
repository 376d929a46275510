#pragma once

#include "platform/render.h"

// What a decor object is placed under.
enum class EnvType { None, ScreenTop, Base };

// One decor object of a room.
struct EnvData {
    EnvType Type = EnvType::None;
    Vector3 Pos;         // under its parent
    SpritePtr Template;  // the picture the object is made from

    void Members(auto& visit) {
        visit("Type", Type);
        visit("Pos", Pos);
        visit("Template", Template);
    }
};
