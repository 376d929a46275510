#pragma once

// An on/off setting in the preference store: 1 is on, as is a missing key, and any other value is off.
namespace StoredSwitch {

bool Read(const char* key);
void Write(const char* key, bool isOn);

}  // namespace StoredSwitch
