/*
 * Builds the whole catalogue anew on each call by running all sixteen room functions.
 */
#include "tools/rooms/plans/Rooms.h"

std::vector<RoomPlan> AllRooms() {
    return {
        LivingRoom(), Kitchen(), Garden(), Bedroom(),   Cafe(), Bathroom(),    Beach(),         Playroom(),
        Campsite(),   Studio(),  Farm(),   MusicRoom(), Reef(), WizardTower(), WinterVillage(), MoonBase(),
    };
}
