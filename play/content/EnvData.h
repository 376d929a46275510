#pragma once

#include <string>

#include "platform/render.h"

// What a decor object is placed under.
enum class EnvType { None, ScreenTop, Base };

// One decor object of a room.
struct EnvData {
    EnvType Type = EnvType::None;
    Vector3 Pos;         // under its parent
    SpritePtr Template;  // the picture the object is made from; none for a template that draws itself
    std::string Prefab;  // the decor template that brings the object's behaviour; empty for a plain picture

    void Members(auto& visit) {
        visit("Type", Type);
        visit("Pos", Pos);
        visit("Template", Template);
        visit("Prefab", Prefab);
    }
};
