/*
 * Turns game events into calls on the attribution SDK. The af_ operations build an event name,
 * some by joining a level number or a count to it, and hand it to SendEvent, the one place that
 * checks for a development build. LogAdRevenue calls the SDK itself and so does not pass that
 * check.
 */
#include "services/AttributionManager.h"

#include <charconv>

#include "platform/engine.h"
#include "shell/GamePref.h"

namespace {

constexpr const char* MonetizationNetwork = "mediator";
constexpr const char* Currency = "USD";

// The shortest plain decimal text, never in exponent form, that reads back as the same number.
std::string DecimalText(double number) {
    // Room for the 309 whole digits of the largest double and the 324 decimals of the smallest.
    char digits[340];
    // The fixed format is what keeps small revenues readable: 0.00001 becomes "0.00001", where the
    // general form could give "1e-05". The text gets no terminating zero, so the string is built
    // from the two ends.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed).ptr;
    return {digits, end};
}

}  // namespace

void AttributionManager::SendEvent(const std::string& name, const AttributionValues& values) {
    if (!Application::IsDevelopmentBuild()) Attribution::SendEvent(name, values);
}

void AttributionManager::af_first_open() { SendEvent("af_first_open"); }

void AttributionManager::af_level_start(int level) { SendEvent("af_level_start_" + std::to_string(level)); }

void AttributionManager::af_level_achieved() {
    // LevelIndex counts from 0 and the event name from 1, so index 4 sends "af_level_achieved_5".
    // af_level_start adds nothing, so its caller passes the number to be reported.
    SendEvent("af_level_achieved_" + std::to_string(GamePref::Ins().LevelIndex + 1));
}

void AttributionManager::af_inters_api_called() { SendEvent("af_inters_api_called"); }

void AttributionManager::af_inters_ad_eligible() { SendEvent("af_inters_ad_eligible"); }

void AttributionManager::af_inters_displayed() { SendEvent("af_inters_displayed"); }

void AttributionManager::af_rewarded_api_called() { SendEvent("af_rewarded_api_called"); }

void AttributionManager::af_rewarded_ad_eligible() { SendEvent("af_rewarded_ad_eligible"); }

void AttributionManager::af_rewarded_displayed() { SendEvent("af_rewarded_displayed"); }

void AttributionManager::af_rewarded_ad_completed() { SendEvent("af_rewarded_ad_completed"); }

void AttributionManager::af_session_start(const std::string& count) { SendEvent("session_start_" + count); }

void AttributionManager::af_tutorial_completed(const std::string& tutId, bool isComplete) {
    SendEvent("af_tutorial_completion", {{"af_success", isComplete ? "True" : "False"}, {"af_tutorial_id", tutId}});
}

void AttributionManager::af_level_achieved(const std::string& level, int score) {
    SendEvent("af_level_achieved", {{"af_level", level}, {"af_score", std::to_string(score)}});
}

void AttributionManager::LogAdRevenue(const ImpressionData& impression) {
    const AttributionValues values = {
        {"ad_platform", MonetizationNetwork},     {"ad_unit_name", impression.AdUnitIdentifier},
        {"ad_format", impression.AdFormat},       {"ad_source", impression.NetworkName},
        {"placement", impression.Placement},      {"value", DecimalText(impression.Revenue)},
        {"country_code", impression.CountryCode}, {"currency", Currency}};
    // The revenue goes out twice, as a number in this structure and as plain text among the
    // values, because the values are strings. Both come from the same impression and must stay in
    // the same currency.
    Attribution::LogAdRevenue({.MonetizationNetwork = MonetizationNetwork,
                               .MediationNetwork = Attribution::AdMediationNetwork,
                               .Currency = Currency,
                               .Revenue = impression.Revenue},
                              values);
}
