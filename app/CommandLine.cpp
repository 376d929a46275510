/*
 * Turns the program's arguments into a CommandLine by way of one table, Options, which also yields
 * the help text, so the two cannot list different options. Parse looks an argument up there, takes
 * the next one as its value if the row names one, and lets the row's Apply check and store it. A
 * failed check throws UsageError, so a half-filled CommandLine is never returned.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/text.h"

namespace {

constexpr int SmallestScreenSide = 100;
constexpr int LargestScreenSide = 8192;
constexpr std::size_t HelpColumn = 20;

// Takes the whole text or nothing: from_chars stops at the first character that does not fit, so
// "12x" fails on the end test, and an empty or overflowing text fails on the error code. T follows
// from min unless it is named, so a plain 1 gives int.
template <class T>
T Number(const std::string& text, T min, T max = std::numeric_limits<T>::max()) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < min || number > max) {
        throw UsageError(Format("\"{0}\" is not a whole number from {1} to {2}", text, min, max));
    }
    return number;
}

// Cuts at the first separator only: "a=b=c" gives "a" and "b=c". The part before it must not be
// empty, but the part after it may be.
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
    const auto at = text.find(separator);
    if (at == text.npos || at == 0) throw UsageError(Format("\"{0}\" is not of that form", text));
    return {text.substr(0, at), text.substr(at + 1)};
}

// A square passes. "1080x1920x2" does not: its second part is "1920x2", which Number refuses.
std::pair<int, int> PortraitSize(const std::string& text) {
    const auto side = [](const std::string& digits) { return Number(digits, SmallestScreenSide, LargestScreenSide); };
    const auto [width, height] = Split(text, 'x');
    if (side(width) > side(height)) throw UsageError("the screen must not be wider than it is high");
    return {side(width), side(height)};
}

struct Option {
    std::string_view Name;
    std::string_view Value;  // empty for a switch
    std::string_view Help;
    void (*Apply)(CommandLine& line, const std::string& value);

    std::string Form() const { return Value.empty() ? std::string(Name) : Format("{0} {1}", Name, Value); }
};

constexpr Option Options[] = {
    {"--headless", "", "run without a window, as fast as possible", [](auto& line, auto&) { line.Headless = true; }},
    {"--autoplay", "", "let the game play by itself, then quit and print a summary",
     [](auto& line, auto&) { line.Autoplay = true; }},
    {"--levels", "N", "the number of levels that --autoplay wins, 3 by default",
     [](auto& line, auto& value) { line.Levels = Number(value, 1); }},
    {"--frames", "N", "quit after N frames", [](auto& line, auto& value) { line.Frames = Number(value, 1); }},
    {"--data-dir", "DIR", "keep the player's data there instead of in $XDG_DATA_HOME/talvoren",
     [](auto& line, auto& value) { line.DataFolder = value; }},
    {"--reset", "", "start as a new player: remove the game's files from the data folder",
     [](auto& line, auto&) { line.Reset = true; }},
    {"--seed", "N", "seed the random numbers",
     [](auto& line, auto& value) { line.Seed = Number<std::uint64_t>(value, 0); }},
    {"--size", "WxH", "the logical screen, 1080x1920 by default",
     [](auto& line, auto& value) { line.ScreenSize = PortraitSize(value); }},
    {"--set", "KEY=VALUE", "override a setting of content/settings.json",
     [](auto& line, auto& value) { line.Settings.push_back(Split(value, '=')); }},
    {"--help", "", "show this text", [](auto& line, auto&) { line.Help = true; }},
};

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const Option* option = std::ranges::find(Options, *argument, &Option::Name);
        if (option == std::end(Options)) throw UsageError("unknown option " + *argument);
        try {
            // A row with a value moves on to the next argument, while a switch stays put and its
            // Apply ignores what it is given. A value cannot begin with "--", so a forgotten one
            // does not swallow the next option.
            if (!option->Value.empty() &&
                (++argument == arguments.end() || argument->empty() || argument->starts_with("--"))) {
                throw UsageError("the value is missing");
            }
            option->Apply(line, *argument);
        } catch (const UsageError& error) {
            // Puts the option in front of the reason, as in "--levels N: the value is missing".
            throw UsageError(option->Form() + ": " + error.what());
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (line.Levels && !line.Autoplay) throw UsageError("--levels N needs --autoplay");
    return line;
}

std::string CommandLine::Usage() {
    std::string text = "Usage: talvoren [option]...\n";
    for (const Option& option : Options) {
        std::string form = option.Form();
        form.resize(HelpColumn, ' ');
        text += Format("  {0}{1}\n", form, option.Help);
    }
    return text;
}
