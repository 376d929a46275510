#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/PlayerFolder.h"
#include "app/autoplay/AutoplaySession.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/runner.h"
#include "platform/settings.h"
#include "scenes/GameScenes.h"

namespace {

constexpr const char* Title = "Talvoren: Sticker Quorle";
constexpr double HeadlessDelta = 1.0 / 60.0;
constexpr int DefaultLevels = 3;
constexpr int UsageExitCode = 2;

void FallBackWithoutDisplay(CommandLine& line) {
    if (line.Headless || Runner::HasDisplay()) return;
    line.Headless = true;
    if (!line.Autoplay && !line.Frames) {
        line.Autoplay = true;
        // Nobody asked for this run, so it must not play on the player's own progress.
        if (!line.DataFolder) line.DataFolder = PlayerFolder::CreateFresh();
    }
    std::printf("There is no display: %s headless.\n", line.Autoplay ? "the game plays by itself," : "running");
    std::fflush(stdout);
}

std::string DataFolderFor(const CommandLine& line) {
    std::string folder = std::filesystem::absolute(line.DataFolder ? *line.DataFolder : PlayerFolder::Default());
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

EngineOptions OptionsFor(const CommandLine& line) {
    EngineOptions options;
    options.dataFolder = DataFolderFor(line);
    if (line.ScreenSize) std::tie(options.screenWidth, options.screenHeight) = *line.ScreenSize;
    options.isHeadless = line.Headless;
    if (line.Headless) options.fixedDelta = HeadlessDelta;
    return options;
}

// The terminal shows the lines from this level up; the log file keeps them all. The setting's range is the names.
void ShowLogLevel(const std::string& name) {
    if (const std::optional<LogLevel> level = Log::LevelNamed(name)) Log::SetConsoleLevel(*level);
}

void Play(const CommandLine& line, AutoplayReport& report) {
    // The reset removes the old log, so what it says can go only into the new one.
    KeptLines beforeTheLog;
    // Before anything is read or changed there, and held until the engine has gone with the last save.
    const std::optional<OwnFolder> heldFolder = PlayerFolder::Hold(DataFolderFor(line));
    Engine engine(OptionsFor(line));
    for (const auto& [key, value] : line.Settings) {
        if (!Settings::Set(key, value)) throw UsageError(Format("--set {0}={1} was refused", key, value));
    }
    // Only now that the whole command line is known to be good.
    if (line.Reset) PlayerFolder::Reset(Application::DataFolder());
    PlayerFolder::RemoveStaleDrafts(Application::DataFolder());
    const std::vector<KeptLines::Line> kept = beforeTheLog.Stop();
    LogFile logFile(Application::DataFolder() + "/" + LogFile::DefaultName);
    logFile.WriteShown(kept);
    ShowLogLevel(Settings::GetString("log.level"));
    if (line.Seed) Random::Seed(*line.Seed);
    AudioDevice::Open(line.Headless ? AudioOutput::Dummy : AudioOutput::Speakers);

    if (line.Autoplay) AutoplaySession::Begin(line.Levels.value_or(DefaultLevels), report);
    StartGame();
    if (line.Headless) {
        if (Settings::GetBool("headless.software")) Display::Open(DisplayKind::Software);
        if (Settings::GetBool("headless.draw")) Display::DrawEveryFrame();
        Runner::RunHeadless(engine, line.Frames);
    } else {
        Runner::RunWindow(engine, Title, line.Frames);
    }
    // The quit's save has run: a wallet that was never stored must not read as a success.
    if (Prefs::HasUnsavedChanges()) {
        report.IsSaved = false;
        if (report.Failure.empty()) report.Failure = "the progress could not be saved";
    }
}

int PrintReport(const CommandLine& line, const AutoplayReport& report) {
    if (line.Autoplay) std::fputs(report.Summary(DataFolderFor(line)).c_str(), stdout);
    if (report.Failure.empty()) return EXIT_SUCCESS;
    std::fflush(stdout);
    std::fprintf(stderr, "talvoren: %s\n", report.Failure.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CommandLine line = CommandLine::Parse({argv + 1, argv + argc});
        if (line.Help) {
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return EXIT_SUCCESS;
        }
        FallBackWithoutDisplay(line);
        AutoplayReport report;
        Play(line, report);
        return PrintReport(line, report);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "talvoren: %s\nTry --help for the options.\n", error.what());
        return UsageExitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "talvoren: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
