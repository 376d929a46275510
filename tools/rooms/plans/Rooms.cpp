#include "tools/rooms/plans/Rooms.h"

std::vector<RoomPlan> AllRooms() {
    return {
        LivingRoom(),
        Kitchen(),
        Garden(),
        Bedroom(),
    };
}
