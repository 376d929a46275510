#pragma once

#include <vector>

// What every pool shares: a roll of the pools alive, so that tests can count the copies waiting in them.
class PoolBase {
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    // Copies queued in every pool alive, leaving out those destroyed while they waited.
    static int QueuedCount();

protected:
    PoolBase();
    ~PoolBase();
    virtual int Queued() const = 0;

private:
    static std::vector<const PoolBase*>& All();
};
