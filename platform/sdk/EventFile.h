#pragma once

#include <span>
#include <string_view>

#include "platform/sdk/EventParameter.h"

// The JSON-lines file in the data folder where the analytics and attribution stand-ins put what they would send.
// Each line names its sink, its kind and its name, and lists the parameters in order with their types:
//
//     {"sink":"analytics","kind":"event","name":"level_start","parameters":[{"name":"level","type":"text","value":"1"}]}
//
// Lines reach the disk at the end of every frame and when the run ends.
namespace EventFile {

constexpr const char* FileName = "events.jsonl";

void Write(std::string_view sink, std::string_view kind, std::string_view name,
           std::span<const EventParameter> parameters);

}  // namespace EventFile
