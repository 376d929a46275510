#pragma once

#include "core/PooledComponent.h"

// The mark of a wrong drop: it pops up, shrinks away and recycles itself.
class X : public PooledComponent<X> {
public:
    void Init();
    void Destroy();
};
