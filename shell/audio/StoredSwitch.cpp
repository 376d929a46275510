/*
 * Maps a switch to the integers 1 and 0 in the preferences.
 */
#include "shell/audio/StoredSwitch.h"

#include "platform/prefs.h"

bool StoredSwitch::Read(const char* key) { return Prefs::GetInt(key, 1) == 1; }

void StoredSwitch::Write(const char* key, bool isOn) { Prefs::SetInt(key, isOn ? 1 : 0); }
