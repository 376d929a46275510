#pragma once

#include "platform/engine.h"

// Adds AdsManager and MediationManager, with its blocker and its not-loaded notice, under the managers' root.
void AddAdServices(Transform& root);
