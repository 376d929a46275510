#pragma once

#include "platform/engine.h"

// Adds AdsManager with the shipped advert policy, MediationManager with its blocker and its not-loaded notice, and
// AppOpenAdManager under the managers' root.
void AddAdServices(Transform& root);
