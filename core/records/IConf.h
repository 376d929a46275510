#pragma once

#include <memory>

// A record of tuning values.
class IConf {
public:
    virtual ~IConf() = default;

    virtual void SetIns(std::shared_ptr<IConf> conf) = 0;
};
