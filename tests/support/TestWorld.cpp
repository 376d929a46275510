/*
 * Steps an engine frame by frame on a data folder that outlasts it: a restart replaces the engine
 * but keeps the options, and with them the saved data.
 */
#include "tests/support/TestWorld.h"

#include <filesystem>

#include "platform/random.h"

TestWorld::TestWorld(double delta) : TestWorld(EngineOptions{.fixedDelta = delta}) {}

TestWorld::TestWorld(EngineOptions wanted) : options(std::move(wanted)) {
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    if (!options.fixedDelta) options.fixedDelta = DefaultDelta;
    Restart();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

void TestWorld::StepBy(double delta) { engine->Step(delta); }

void TestWorld::StepSeconds(double seconds) {
    const double end = Time::UnscaledTime() + seconds;
    while (!Time::HasReached(Time::UnscaledTime(), end)) Step();
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each frame and once after the last: a maxFrames of 2 means up
    // to three tests around two frames.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == maxFrames) return false;
        Step();
    }
    return true;
}

void TestWorld::Quit() { engine->Quit(); }

void TestWorld::Restart() {
    // emplace destroys the old engine before it builds the next, so two never overlap.
    engine.emplace(options);
    Random::Seed(1);
}

void TestWorld::RestartAsNewPlayer() {
    // The engine goes first, so that it is not using the store while the files are removed. A file
    // that does not exist is no error.
    engine.reset();
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        std::filesystem::remove(std::filesystem::path(options.dataFolder) / name);
    }
    Restart();
}
