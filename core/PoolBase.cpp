#include "core/PoolBase.h"

#include <algorithm>

PoolBase::PoolBase() { All().push_back(this); }

PoolBase::~PoolBase() { std::erase(All(), this); }

int PoolBase::QueuedCount() {
    int count = 0;
    for (const PoolBase* pool : All()) count += pool->Queued();
    return count;
}

std::vector<const PoolBase*>& PoolBase::All() {
    // Pools live with their templates, which may outlast any one run.
    static std::vector<const PoolBase*> pools;
    return pools;
}
