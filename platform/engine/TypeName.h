#pragma once

#include <string>
#include <typeinfo>

// A type's name for log lines, with points between its namespaces: "HomeFeatures.LuckySpin.PopupSpin".
std::string TypeName(const std::type_info& type);
