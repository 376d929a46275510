#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/PlayerFolder.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/runner.h"
#include "platform/settings.h"
#include "scenes/GameScenes.h"

namespace {

constexpr const char* Title = "Talvoren: Sticker Quorle";
constexpr double HeadlessDelta = 1.0 / 60.0;
constexpr int FramesWithoutDisplay = 600;
constexpr int UsageExitCode = 2;

void FallBackWithoutDisplay(CommandLine& line) {
    if (line.Headless || Runner::HasDisplay()) return;
    line.Headless = true;
    line.Frames = line.Frames.value_or(FramesWithoutDisplay);
    std::printf("There is no display: running headless for %d frames.\n", *line.Frames);
}

EngineOptions OptionsFor(const CommandLine& line) {
    EngineOptions options;
    options.dataFolder = std::filesystem::absolute(line.DataFolder ? *line.DataFolder : PlayerFolder::Default());
    while (options.dataFolder.size() > 1 && options.dataFolder.ends_with('/')) options.dataFolder.pop_back();
    if (line.ScreenSize) std::tie(options.screenWidth, options.screenHeight) = *line.ScreenSize;
    options.isHeadless = line.Headless;
    if (line.Headless) options.fixedDelta = HeadlessDelta;
    return options;
}

void Play(const CommandLine& line) {
    Engine engine(OptionsFor(line));
    for (const auto& [key, value] : line.Settings) {
        if (!Settings::Set(key, value)) throw UsageError(Format("--set {0}={1} was refused", key, value));
    }
    // Only now that the whole command line is known to be good.
    if (line.Reset) PlayerFolder::Reset(Application::DataFolder());
    const LogFile logFile(Application::DataFolder() + "/" + LogFile::DefaultName);
    if (line.Seed) Random::Seed(*line.Seed);
    AudioDevice::Open(line.Headless ? AudioOutput::Dummy : AudioOutput::Speakers);

    StartGame();
    if (line.Headless) {
        if (Settings::GetBool("headless.draw")) Display::DrawEveryFrame();
        Runner::RunHeadless(engine, line.Frames);
    } else {
        Runner::RunWindow(engine, Title, line.Frames);
    }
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
        Play(line);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "talvoren: %s\nTry --help for the options.\n", error.what());
        return UsageExitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "talvoren: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
