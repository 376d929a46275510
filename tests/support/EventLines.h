#pragma once

#include <string>
#include <vector>

// The lines of the data folder's event file, each written short: sink, kind, name, then every parameter as
// name:type=value, all separated by spaces:
//
//     analytics event level_start level:text=1 day:int64=0 af_win:text=False retry:int64=0
//
// A line that is not what the stand-ins write reads as "unreadable: " and the line.
std::vector<std::string> EventLines(const std::string& dataFolder);

// Those lines whose name is one of the names.
std::vector<std::string> EventLinesNamed(const std::string& dataFolder, const std::vector<std::string>& names);
