#pragma once

#include <span>
#include <string_view>

#include "platform/sdk/EventParameter.h"

// The JSON-lines file in the data folder where the analytics and attribution stand-ins put what they would send.
// Each line names its sink, its kind and its name, and lists the parameters in order with their types:
//
//     {"sink":"analytics","kind":"event","name":"level_start","parameters":[{"name":"level","type":"text","value":"1"}]}
//
// Lines reach the disk at the end of every frame and when the run ends. Past 8 MB the file moves to its second name,
// replacing the one before, and a new one begins.
namespace EventFile {

constexpr const char* FileName = "events.jsonl";
constexpr const char* SecondFileName = "events.1.jsonl";
constexpr long MaxBytes = 8 << 20;

void Write(std::string_view sink, std::string_view kind, std::string_view name,
           std::span<const EventParameter> parameters);

}  // namespace EventFile
