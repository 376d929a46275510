#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileDescriptor.h"

// A folder held open, whose every name belongs to the program. The folder itself may be reached through links;
// nothing below it is. Each step of a name is opened relative to the one before, without following a link and without
// blocking, and is then checked to be the file or the folder that the name wants. Whatever else stands in a name's
// place (a link, a FIFO, a socket, a device, a folder where a file belongs or a file where a folder does) is renamed
// aside as "<name>.aside", then "<name>.aside2" and so on, with a warning naming it, and the program's own is made
// there. A file that is opened to be written in place must have no other name, which could lead out of the folder.
//
// Names are relative, with "/" between their steps; one that is empty or absolute, or that has an empty, "." or ".."
// step, is refused as if it were missing. Any thread may use a folder; only the setting aside logs.
class OwnFolder {
public:
    enum class Kind { Missing, File, Folder, Other };
    // What is done with a wrong thing in a name's place: set aside, or only refused, by a thread that must not log.
    enum class Wrong { SetAside, Refuse };

    // What the folder's lock gave: held by this object, by another open of the folder, or not to be had there.
    enum class Lock { Held, HeldElsewhere, Unsupported };

    // Which file a name leads to, and how many names that file has.
    struct FileStatus {
        Kind kind;
        dev_t device;
        ino_t inode;
        nlink_t links;

        bool IsSameFile(const FileStatus& other) const { return device == other.device && inode == other.inode; }
    };

    static constexpr const char* AsideSuffix = ".aside";

    // The folder at `path`, made when missing: its parents as usual, itself for this user alone.
    static std::optional<OwnFolder> Open(const std::string& path);
    // Whether a folder takes the name.
    static bool IsName(std::string_view name);
    // Whether the name is a copy that was kept aside (by a folder, or by the preference store as ".unreadable"), which
    // nothing of the program removes.
    static bool IsKeptAside(std::string_view name);

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const;
    // The folder below, made when missing.
    std::optional<OwnFolder> Folder(std::string_view name, Wrong wrong = Wrong::SetAside) const;
    // The folder below as it stands: nothing when it is missing or anything else than a folder.
    std::optional<OwnFolder> FolderIfThere(std::string_view name) const;
    // What stands at the name, never following a link. A step on the way that is no folder makes it missing.
    Kind KindOf(std::string_view name) const;
    std::optional<FileStatus> StatusOf(std::string_view name) const;
    // Whether the path by which the folder was opened still leads to it, and not to one put in its place.
    bool IsStillAtItsPath() const;
    // An exclusive lock on the folder itself, which never waits and is held while this object lives. The system drops
    // it when the process ends, however it ends.
    Lock TryLock() const;

    // The whole file; nothing when it is missing, cannot be read, or was no file.
    std::optional<std::string> Read(std::string_view name, Wrong wrong = Wrong::SetAside) const;
    FileDescriptor OpenToRead(std::string_view name, Wrong wrong = Wrong::SetAside) const;
    // Appends to the file, which is made when missing, with the folders on its way.
    FileDescriptor OpenToAppend(std::string_view name) const;
    // Writes the draft "<name>.part<pid>" and renames it into place, so that a reader never sees half of the file.
    bool Write(std::string_view name, std::string_view bytes, Wrong wrong = Wrong::SetAside) const;
    // Replaces the file `to` with `from` in one step. Both are names in this folder itself.
    bool Rename(std::string_view from, std::string_view to) const;
    // Renames whatever stands at the name, in this folder itself, to "<name><suffix>", or to the first of
    // "<name><suffix>2", "<name><suffix>3" ... that is free, and gives that name. Nothing when it cannot.
    std::optional<std::string> MoveAside(std::string_view name, std::string_view suffix) const;
    // The same for a second name of the file, which keeps its first.
    std::optional<std::string> KeepCopy(std::string_view name, std::string_view suffix) const;
    // Sets aside, with a line, whatever stands at the name that is no file, without opening it. False when it stays.
    bool SetAsideIfWrong(std::string_view name) const;
    // Gives the name a file of its own when its file has other names too: the bytes are copied into a draft that is
    // renamed into the name's place, and the other names keep the old file as it was. False when that cannot be done.
    bool OwnCopy(std::string_view name) const;
    // Removes a file, a link as a link, or a folder with all it holds but the copies kept aside. False when something
    // else stays.
    bool Remove(std::string_view name) const;
    // The names in the folder at `name`, or in this one.
    std::vector<std::string> List(std::string_view name = {}) const;

private:
    // The folder that holds a name's last step, and that step.
    struct Place {
        FileDescriptor owned;  // empty when the folder is this one
        int folder;
        std::string leaf;
        std::string folderPath;

        std::string Path() const { return folderPath + "/" + leaf; }
    };

    OwnFolder(FileDescriptor fd, std::string path) : fd(std::move(fd)), path(std::move(path)) {}

    std::optional<Place> Find(std::string_view name, bool makesFolders, Wrong wrong) const;
    FileDescriptor OpenLeaf(const Place& place, int flags, Wrong wrong) const;
    // Writes the place's draft with `fill`, then renames it into the place.
    bool WriteThroughDraft(const Place& place, Wrong wrong, const std::function<bool(int file)>& fill) const;

    FileDescriptor fd;
    std::string path;
};
