#pragma once

#include "core/Singleton.h"

// One operation per install-attribution event, named like it. Nothing is sent yet.
class AttributionManager : public Singleton<AttributionManager> {
public:
    void af_first_open() {}
    void af_level_start(int /*level*/) {}
    void af_level_achieved() {}
};
