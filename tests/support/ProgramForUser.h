#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

// The program as an ordinary user can run it wherever the build sits. What a run needs of the build and the user
// cannot reach (the program, the content folder compiled into it, the sanitizers' suppressions), as below a private
// folder, is copied into a folder of the user's own, which the run sees in place of the highest folder on the way that
// the user may not enter, or else of the thing itself.
class ProgramForUser {
public:
    ProgramForUser(std::string program, uid_t user);
    ProgramForUser(const ProgramForUser&) = delete;

    // Whether the user may enter the folder and every folder above it.
    bool Enters(const std::string& folder) const;
    ProgramRun::Options Options(std::vector<std::string> arguments, std::string output) const;

private:
    std::string program;
    uid_t user;
    TempFolder copies;
    std::vector<ProgramRun::Bind> binds;
};
