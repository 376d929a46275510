// The kill test's child: plays the game headless with the automatic player on one data folder until it is killed,
// sending itself the pause and resume notices every few frames, and reporting every save to a side file.
// Usage: talvoren_kill_child DATA_FOLDER SIDE_FILE SEED
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/autoplay/AutoplaySession.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/engine/Engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "scenes/GameScenes.h"
#include "shell/PrefsSaver.h"
#include "tests/app/kill/SaveReport.h"

namespace {

constexpr int Levels = 16;
constexpr int MaxFrames = 200'000;

// Appends each line with one write, so that a kill leaves at most the last one cut short.
class SideFile {
public:
    explicit SideFile(const char* path) : fd(open(path, O_WRONLY | O_CREAT | O_APPEND, 0644)) {}
    ~SideFile() { close(fd); }

    void Append(const std::string& line) const {
        if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
    }

private:
    int fd;
};

// Reports the saves of the saver: each one as it writes, and as made once the store holds no unsaved change.
class SaveWatcher {
public:
    explicit SaveWatcher(const SideFile& side) : side(side) {}

    void AfterFrame() {
        if (const Ref<PrefsSaver> found = PrefsSaver::Ins(); found && found.Get() != saver) {
            saver = found.Get();
            saver->OnSaving.Add([this] {
                side.Append(SaveReport::Line("making", SaveReport::InStore()));
                isMaking = true;
            });
        }
        if (isMaking && !Prefs::HasUnsavedChanges()) {
            side.Append(SaveReport::Line("made", SaveReport::InStore()));
            isMaking = false;
        }
    }

private:
    const SideFile& side;
    PrefsSaver* saver = nullptr;
    bool isMaking = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int seed = std::atoi(argv[3]);
    Engine engine({.dataFolder = argv[1], .fixedDelta = 1.0 / 60.0, .isHeadless = true});
    const LogFile logFile(Application::DataFolder() + "/" + LogFile::DefaultName);
    Random::Seed(seed);
    AudioDevice::Open(AudioOutput::Dummy);
    AutoplayReport report;
    AutoplaySession::Begin(Levels, report);
    StartGame();

    const SideFile side(argv[2]);
    SaveWatcher watcher(side);
    RandomGenerator pace(seed);
    for (int frame = 0, nextPause = 0; frame < MaxFrames && !Application::IsQuitRequested(); ++frame) {
        engine.Step();
        watcher.AfterFrame();
        if (frame < nextPause) continue;
        Application::NotifyPause(true);
        watcher.AfterFrame();
        Application::NotifyPause(false);
        nextPause = frame + pace.Range(2, 12);
    }
    engine.Quit();
    watcher.AfterFrame();
    return 0;
}
