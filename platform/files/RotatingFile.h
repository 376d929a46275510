#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/OwnFolder.h"

// A file of an own folder that text is appended to. Past `maxBytes` it moves to its second name, replacing the one
// before, and a new one begins. Text is buffered until `Flush`.
class RotatingFile {
public:
    RotatingFile(const std::string& folder, std::string name, std::string secondName, long maxBytes);

    bool IsOpen() const { return file != nullptr; }
    void Append(std::string_view text);
    void Flush();

private:
    void Open();
    void Rotate();

    std::optional<OwnFolder> folder;
    std::string name;
    std::string secondName;
    long maxBytes;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
    long size = 0;
};
