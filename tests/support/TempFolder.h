#pragma once

#include <string>

// A fresh folder that is removed, with all it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};
