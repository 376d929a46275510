/*
 * Turns repeated requests for one picture into a single content load. A request is answered from
 * the cache, joins the callbacks already queued for its address, or starts the load that will
 * answer the whole queue. Queue, cache and counter live in the run's state.
 */
#include "home/map/RoomPictureLoader.h"

#include "platform/engine.h"
#include "platform/log.h"

void RoomPictureLoader::Load(const ContentReference& reference, OnLoaded onLoaded) {
    Load(reference.RuntimeKey(), std::move(onLoaded));
}

void RoomPictureLoader::Load(const std::string& address, OnLoaded onLoaded) {
    auto& loader = RunState<RoomPictureLoader>();
    if (const auto found = loader.loaded.find(address); found != loader.loaded.end()) return onLoaded(found->second);
    auto& waiting = loader.waiting;
    const bool isPending = waiting.contains(address);
    waiting[address].push_back(std::move(onLoaded));
    if (isPending) return;
    ++loader.loadCount;
    LoadTask(address).Forget();
}

int RoomPictureLoader::LoadCount() { return RunState<RoomPictureLoader>().loadCount; }

Task<> RoomPictureLoader::LoadTask(std::string address) {
    const SpritePtr sprite = co_await Content::Load<Sprite>(address);
    auto& loader = RunState<RoomPictureLoader>();
    if (sprite) {
        loader.loaded[address] = sprite;
    } else {
        Log::Warning("The level map could not load the picture " + address);
    }
    // A failed address is not cached, so a later request loads it again. The queue is moved out
    // and erased before the callbacks run, so one that asks again starts a new load instead of
    // joining a finished one.
    auto& waiting = loader.waiting;
    const auto callbacks = std::move(waiting[address]);
    waiting.erase(address);
    for (const OnLoaded& onLoaded : callbacks) Log::Guarded([&] { onLoaded(sprite); });
}
