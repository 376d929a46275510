#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "core/records/IConf.h"

// The configuration records the game ships with.
class DefaultConfs : public SingletonComponent<DefaultConfs> {
public:
    // Set by the scene builder.
    std::vector<std::shared_ptr<IConf>> confs;

    // The first entry that is a T; empty when there is none.
    template <class T>
    std::shared_ptr<T> GetDefaultConf() const {
        for (const std::shared_ptr<IConf>& conf : confs) {
            if (auto match = std::dynamic_pointer_cast<T>(conf)) return match;
        }
        return nullptr;
    }
};
