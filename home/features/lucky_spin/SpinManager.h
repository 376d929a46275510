#pragma once

#include "core/SingletonComponent.h"

namespace HomeFeatures::LuckySpin {

// The rules of the lucky spin. It does nothing yet.
class SpinManager : public SingletonComponent<SpinManager> {
public:
    void OnWinLevel() {}
    // One more free spin.
    void CollectFreeSpin() {}
    // The cheat that makes the spin earned by levels ready.
    void CheatFreeSpin() {}
};

}  // namespace HomeFeatures::LuckySpin
