#pragma once

#include "core/records/ConfBase.h"

// Where the game insists on a network. Its users read the copy cached in `GamePref`, which outlasts the run.
class CheckInternetConf : public ConfBase<CheckInternetConf> {
public:
    bool CheckOnOpen = false;  // a new player must be online to get past start-up
    bool CheckOnPlay = false;  // starting or replaying a level needs the network

    // Logs the record as JSON.
    void SerializeString() const;

    void Members(auto& visit) {
        visit("CheckOnOpen", CheckOnOpen);
        visit("CheckOnPlay", CheckOnPlay);
    }
};
