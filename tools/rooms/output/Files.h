/*
 * Shared helpers for generated files: they map paths to text and write numbers and points as JSON.
 */
#pragma once

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/rooms/draw/Point.h"

// File contents by relative path.
using Files = std::map<std::string, std::string>;
using Json = nlohmann::ordered_json;

inline constexpr double PixelsPerUnit = 100;

// Rounds to three decimals; the extra 0.001 lifts halves that binary arithmetic leaves slightly
// short, so 1.0005 gives 1.001.
inline double Rounded(double value) { return std::floor(value * 1000 + 0.501) / 1000; }
inline Json ToJson(Point point) { return {Rounded(point.X), Rounded(point.Y)}; }
inline Json InUnits(Point pixels) { return ToJson(pixels * (1 / PixelsPerUnit)); }
inline std::string ToText(const Json& json) { return json.dump(1) + "\n"; }
