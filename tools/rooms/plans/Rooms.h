#pragma once

#include "tools/rooms/plans/RoomPlan.h"

// The catalogue, in the order of the rooms' Ids. Saved progress is keyed by Id, so new rooms go at the end.
std::vector<RoomPlan> AllRooms();

RoomPlan LivingRoom();
RoomPlan Kitchen();
RoomPlan Garden();
RoomPlan Bedroom();
RoomPlan Cafe();
RoomPlan Bathroom();
RoomPlan Beach();
RoomPlan Playroom();
RoomPlan Campsite();
RoomPlan Studio();
RoomPlan Farm();
RoomPlan MusicRoom();
RoomPlan Reef();
RoomPlan WizardTower();
RoomPlan WinterVillage();
RoomPlan MoonBase();
