#pragma once

#include <string>

#include "platform/content.h"

class GameWorld;

// The content of the level at a position of the level order.
const ContentReference& RoomReference(int levelIndex);
// Notes the levels from `first` to `last` as downloaded. Their rooms are then fetched when they load.
void MarkDownloaded(int first, int last);

// The steps of the download popup, by pointer. From the home screen to the offer:
void OpenDownloadOffer(GameWorld& world);
// From the offer to its result.
void DownloadOffer(GameWorld& world);
// Presses one of its buttons and steps until the popup is gone.
void LeaveDownloadPopup(GameWorld& world, const std::string& buttonName);
