#pragma once

#include <string_view>

// The text of content/settings.json as it was at build time: the defaults of every setting.
std::string_view ShippedSettingsText();
