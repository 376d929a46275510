#pragma once

#include "core/SingletonComponent.h"

// The mediated ad units. It shows no adverts yet.
class MediationManager : public SingletonComponent<MediationManager> {
public:
    bool ShowingInterstitial() const { return false; }
};
