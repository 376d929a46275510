/*
 * Checks a setting's value against the limits listed for its key. Problem tries the settings in
 * seconds first and those with fixed words next, and a refusal is a phrase that Settings fits into
 * its log line.
 */
#include "platform/settings/SettingRanges.h"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

#include "platform/text.h"

namespace {

// Anything longer would be read as a never, and a float holds it exactly enough.
constexpr double MostSeconds = 24 * 60 * 60;

// A setting in seconds has limits only if its key stands in this list.
constexpr std::string_view SecondsSettings[] = {"ads.seconds", "appopen.seconds", "autoplay.stall_seconds",
                                                "remoteconfig.seconds", "review.seconds"};

constexpr std::string_view ConsentWords[] = {"unknown", "yes", "no"};
constexpr std::string_view LevelWords[] = {"info", "warning", "error"};
// The spans point at the arrays above, which last as long as the program.
const std::map<std::string_view, std::span<const std::string_view>> WordSettings = {{"ads.consent", ConsentWords},
                                                                                    {"log.level", LevelWords}};

std::string Listed(std::span<const std::string_view> words) {
    std::string list;
    // The separator goes in front of each word but the first, as in "info, warning, error".
    for (const std::string_view word : words) list += (list.empty() ? "" : ", ") + std::string(word);
    return list;
}

}  // namespace

std::optional<std::string> SettingRanges::Problem(const std::string& key, const Json& value) {
    if (std::ranges::count(SecondsSettings, key) > 0) {
        const double* seconds = value.If<double>();
        // A value that is no double gives null and is refused; so are 0 and NaN, while 86400 still
        // fits.
        if (seconds && *seconds > 0 && *seconds <= MostSeconds) return std::nullopt;
        return Format("a number of seconds above 0 and up to {0}", MostSeconds);
    }
    if (const auto words = WordSettings.find(key); words != WordSettings.end()) {
        const std::string* word = value.If<std::string>();
        if (word && std::ranges::count(words->second, *word) > 0) return std::nullopt;
        return "one of " + Listed(words->second);
    }
    return std::nullopt;
}
