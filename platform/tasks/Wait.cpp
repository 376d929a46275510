#include "platform/tasks/Wait.h"

#include "platform/engine/Time.h"

namespace {

Wake After(float seconds, double (*clock)()) {
    return {WakePoint::AfterUpdate, [clock, end = clock() + seconds] { return Time::HasReached(clock(), end); }};
}

}  // namespace

Wake WaitForSeconds::Begin() const { return After(seconds, Time::Time); }

Wake WaitForSecondsRealtime::Begin() const { return After(seconds, Time::RealtimeSinceStartup); }

WaitWhile::WaitWhile(std::function<bool()> condition)
    : WaitUntil([condition = std::move(condition)] { return !condition(); }) {}
