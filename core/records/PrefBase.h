#pragma once

#include <memory>

#include "core/records/IPref.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/records.h"

// Base of the stored records: one entry of the preference store, read on first use and written by `PrefsSaver`.
// T gives its store key as `static constexpr const char* FullName` and lists its stored members in `Members`.
template <class T>
class PrefBase : public IPref {
public:
    static T& Ins() {
        std::unique_ptr<T>& record = RunState<Instance>().Record;
        if (!record) {
            // In place before `Init` runs, which may come back here.
            record = std::make_unique<T>();
            static_cast<PrefBase&>(*record).Load();
        }
        return *record;
    }

    void SetValue() override {
        if (const auto& record = RunState<Instance>().Record) Prefs::SetString(T::FullName, Records::ToJson(*record));
    }

protected:
    // Runs only on a record that is made fresh, never on one read from the store.
    virtual void Init() {}

private:
    struct Instance {
        std::unique_ptr<T> Record;
    };

    void Load() {
        const std::optional<Json> stored = ReadStored(T::FullName);
        RecordSource source{T::FullName};
        if (!stored || !RecordReader(*stored, source).Read(static_cast<T&>(*this))) Init();
        // A refused member takes its default, and the next save would lose what was stored: keep it.
        if (!source.Problems.empty())
            source.Problems.back() += "; the stored text is kept as " + KeepAside(T::FullName);
        Records::LogProblems(source);
        RegisterForSaving(T::FullName);
    }
};
