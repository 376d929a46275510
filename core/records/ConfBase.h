#pragma once

#include "core/records/DefaultConfs.h"

// Base of the configuration records: the entry of `DefaultConfs`, else the code defaults. Never stored.
template <class T>
class ConfBase : public IConf {
public:
    static T& Ins() { return *SharedIns(); }

    // The same instance, for a holder that must outlast a `SetIns`.
    static std::shared_ptr<T> SharedIns() {
        std::shared_ptr<T>& conf = RunState<Instance>().Conf;
        if (!conf && DefaultConfs::Ins()) conf = DefaultConfs::Ins()->GetDefaultConf<T>();
        if (!conf) conf = std::make_shared<T>();
        return conf;
    }

    // Replaces the instance. An empty `conf` changes nothing; one of another class brings the defaults back.
    void SetIns(std::shared_ptr<IConf> conf) override {
        if (conf) RunState<Instance>().Conf = std::dynamic_pointer_cast<T>(conf);
    }

private:
    struct Instance {
        std::shared_ptr<T> Conf;
    };
};
