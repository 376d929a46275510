#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/content.h"
#include "platform/render.h"

// Loads room pictures for the level map once per run: a room may stand on several steps, and a step may ask again
// after the picture arrived for another one.
class RoomPictureLoader {
public:
    using OnLoaded = std::function<void(SpritePtr)>;

    // Calls back on the frame thread when the picture has loaded, or with nothing when it failed; at once when it
    // has loaded before.
    static void Load(const ContentReference& reference, OnLoaded onLoaded);
    static void Load(const std::string& address, OnLoaded onLoaded);
    // Loads started in this run.
    static int LoadCount();

private:
    static Task<> LoadTask(std::string address);

    std::map<std::string, std::vector<OnLoaded>> waiting;
    std::map<std::string, SpritePtr> loaded;
    int loadCount = 0;
};
