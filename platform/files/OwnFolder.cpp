/*
 * Reaches files below one open folder by walking a name step by step with the *at calls, each
 * relative to a descriptor already held. Work on a name starts in Find, which gives a Place: the
 * folder that holds the last step, and that step. OpenLeaf then opens and checks what stands
 * there, while WriteThroughDraft fills a draft beside it and renames that over it. The Wrong value
 * is handed down to StepInto and OpenLeaf, where it decides between refusing and SetAside. Causes
 * travel in errno between the helpers, so a call put between a failure and its test can change the
 * outcome.
 */
#include "platform/files/OwnFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files/Drafts.h"
#include "platform/log.h"

namespace {

// O_NOFOLLOW guards only the last step of the path given to openat, which is why names are opened
// one step at a time. O_NONBLOCK lets the open of a FIFO return at once instead of waiting for its
// other end, and O_NOCTTY keeps a terminal from becoming the controlling one.
constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | OpenFlags;
// Enough for any number of copies a player keeps; past it a name is left as it stands.
constexpr int MaxCopies = 1000;
// A folder the program made is a few steps deep; a deeper one is nobody's to walk.
constexpr int MaxDepth = 16;
constexpr size_t MaxNames = 1 << 16;

// Splits at each "/" and refuses a name that could lead anywhere but down: "a/b" gives "a" and
// "b", while "", "/a", "a//b", "a/" and "a/../b" give nothing. A result has at least one step, so
// Find may call back() on it. A NUL is refused because the system calls would end the name there.
std::optional<std::vector<std::string>> Steps(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    std::vector<std::string> steps;
    for (size_t start = 0;;) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = name.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return std::nullopt;
        steps.emplace_back(step);
        if (end == name.size()) return steps;
        start = end + 1;
    }
}

OwnFolder::Kind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return OwnFolder::Kind::File;
    if (S_ISDIR(mode)) return OwnFolder::Kind::Folder;
    return OwnFolder::Kind::Other;
}

std::optional<struct stat> StatusAt(int folder, const std::string& leaf) {
    struct stat status;
    if (fstatat(folder, leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return status;
}

// Any failure of the status call reads as Missing, not only an absent name.
OwnFolder::Kind KindAt(int folder, const std::string& leaf) {
    const std::optional<struct stat> status = StatusAt(folder, leaf);
    return status ? KindOfMode(status->st_mode) : OwnFolder::Kind::Missing;
}

const char* Describe(const struct stat& status) {
    const mode_t mode = status.st_mode;
    // Stands before the plain "a file" below, which would hide why a file with two names was set
    // aside.
    if (S_ISREG(mode) && status.st_nlink > 1) return "a file with other names";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISREG(mode)) return "a file";
    return "something unknown";
}

// Tries `take` on "<leaf><suffix>", then on "<leaf><suffix>2" and so on while the name is taken, and gives the one
// taken.
template <class Take>
std::optional<std::string> FirstFree(const std::string& leaf, std::string_view suffix, const Take& take) {
    for (int copy = 1; copy <= MaxCopies; ++copy) {
        std::string name = leaf + std::string(suffix) + (copy == 1 ? "" : std::to_string(copy));
        if (take(name)) return name;
        // `take` must leave its cause in errno: EEXIST leads to the next number, and anything else
        // ends the search, since another name would not help.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> MoveAsideAt(int folder, const std::string& leaf, std::string_view suffix) {
    return FirstFree(leaf, suffix, [&](const std::string& aside) {
        // With RENAME_NOREPLACE the test for a free name and the rename are one step, so a copy
        // kept earlier is not overwritten.
        if (renameat2(folder, leaf.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EINVAL) return false;
        // A file system without the flag is asked first, at the risk of a name taken in between.
        if (StatusAt(folder, aside)) {
            errno = EEXIST;
            return false;
        }
        return renameat(folder, leaf.c_str(), folder, aside.c_str()) == 0;
    });
}

// Renames the wrong thing at `leaf` aside and says so. False when it stays.
bool SetAside(int folder, const std::string& leaf, const std::string& folderPath, const char* wanted) {
    // Looked at before the rename, after which nothing is left at `leaf` to describe.
    const std::optional<struct stat> status = StatusAt(folder, leaf);
    const std::string path = folderPath + "/" + leaf;
    const char* found = status ? Describe(*status) : "something";
    if (const std::optional<std::string> aside = MoveAsideAt(folder, leaf, OwnFolder::AsideSuffix)) {
        Log::Warning(path + " is " + found + ", not " + wanted + ": it is kept as " + folderPath + "/" + *aside);
        return true;
    }
    Log::Warning(path + " is " + found + ", not " + wanted + ", and cannot be renamed aside: " + std::strerror(errno));
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        // write may take less than it was given: when 4 of 10 bytes are taken, the next round
        // passes the 6 from offset 4.
        done += count;
    }
    return true;
}

// A piece at a time, so that a file of any size costs no more memory than a small one.
bool CopyAll(int from, int to) {
    char buffer[1 << 16];
    for (ssize_t count; (count = read(from, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || !WriteAll(to, {buffer, static_cast<size_t>(count)})) return false;
    }
    return true;
}

// Opens one folder step, with a second try after a repair. A missing step fails with ENOENT, is
// made by mkdirat and opened by the second try. A link or a file fails with ELOOP or ENOTDIR, is
// set aside if `wrong` allows it, and then takes the same way. Any other error, such as a lack of
// permission, returns at once, so that a real folder is not renamed because of it.
FileDescriptor StepInto(int folder, const std::string& step, const std::string& folderPath, bool makes,
                        OwnFolder::Wrong wrong) {
    for (int tries = 0; tries < 2; ++tries) {
        FileDescriptor opened(openat(folder, step.c_str(), FolderFlags));
        if (opened || (errno != ENOENT && errno != ELOOP && errno != ENOTDIR)) return opened;
        if (errno != ENOENT && (wrong == OwnFolder::Wrong::Refuse || !SetAside(folder, step, folderPath, "a folder")))
            return {};
        // EEXIST means that something else made the name in between; the second try opens it under
        // the same checks.
        if (!makes || (mkdirat(folder, step.c_str(), 0777) != 0 && errno != EEXIST)) return {};
    }
    return {};
}

std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    // A listing of its own: a copy of the descriptor would share its place in the folder.
    const int copy = openat(folder, ".", FolderFlags);
    DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        // closedir closes the descriptor that fdopendir took over, so it is closed by hand only
        // when fdopendir failed.
        if (copy >= 0) close(copy);
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
        if (names.size() == MaxNames) break;
    }
    closedir(listing);
    return names;
}

// A plain unlink comes first and removes a link itself, not its target. The folder case starts
// only when that is refused, with EISDIR on Linux or the EPERM of POSIX. The descent opens each
// folder without following links and gives false at MaxDepth.
bool RemoveAt(int folder, const std::string& leaf, int depth) {
    if (unlinkat(folder, leaf.c_str(), 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    const FileDescriptor inside(openat(folder, leaf.c_str(), FolderFlags));
    if (!inside || depth == MaxDepth) return false;
    bool isEmpty = true, isRemoved = true;
    for (const std::string& name : NamesIn(inside.Get())) {
        if (OwnFolder::IsKeptAside(name)) {
            isEmpty = false;
        } else {
            // No short circuit here: after one name that stays, the rest are still removed.
            isRemoved &= RemoveAt(inside.Get(), name, depth + 1);
        }
    }
    // A folder that holds a copy kept aside has to stay, and that alone is no failure.
    return isEmpty ? isRemoved && unlinkat(folder, leaf.c_str(), AT_REMOVEDIR) == 0 : isRemoved;
}

}  // namespace

std::optional<OwnFolder> OwnFolder::Open(const std::string& path) {
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd && errno == ENOENT) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        // EEXIST is no failure, since another process may have made the folder after the first
        // open; the open below finds out whether it is one.
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
        fd = FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!fd) return std::nullopt;
    return OwnFolder(std::move(fd), path);
}

bool OwnFolder::IsName(std::string_view name) { return Steps(name).has_value(); }

bool OwnFolder::IsKeptAside(std::string_view name) {
    return name.find(AsideSuffix) != std::string_view::npos || name.find(".unreadable") != std::string_view::npos;
}

std::string OwnFolder::PathOf(std::string_view name) const { return path + "/" + std::string(name); }

// Walks all steps but the last, which is neither opened nor checked here. For "a/b/c" it opens
// "a", then "b" relative to it, and gives the descriptor of "b" with the leaf "c". For "c" the
// loop does not run: `folder` is this object's own descriptor, so the Place must not outlive the
// object, and `owned` stays empty.
std::optional<OwnFolder::Place> OwnFolder::Find(std::string_view name, bool makesFolders, Wrong wrong) const {
    const std::optional<std::vector<std::string>> steps = Steps(name);
    if (!steps) return std::nullopt;
    Place place{{}, fd.Get(), steps->back(), path};
    for (size_t i = 0; i + 1 < steps->size(); ++i) {
        FileDescriptor inside = StepInto(place.folder, (*steps)[i], place.folderPath, makesFolders, wrong);
        if (!inside) return std::nullopt;
        // Read before the move, which leaves `inside` empty. The assignment below then closes the
        // folder before this one, which had to stay open until this step was opened relative to
        // it.
        place.folder = inside.Get();
        place.owned = std::move(inside);
        place.folderPath += "/" + (*steps)[i];
    }
    return place;
}

std::optional<OwnFolder> OwnFolder::Folder(std::string_view name, Wrong wrong) const {
    const std::optional<Place> place = Find(name, true, wrong);
    if (!place) return std::nullopt;
    FileDescriptor inside = StepInto(place->folder, place->leaf, place->folderPath, true, wrong);
    if (!inside) return std::nullopt;
    return OwnFolder(std::move(inside), place->Path());
}

std::optional<OwnFolder> OwnFolder::FolderIfThere(std::string_view name) const {
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    if (!place) return std::nullopt;
    FileDescriptor inside = StepInto(place->folder, place->leaf, place->folderPath, false, Wrong::Refuse);
    if (!inside) return std::nullopt;
    return OwnFolder(std::move(inside), place->Path());
}

OwnFolder::Kind OwnFolder::KindOf(std::string_view name) const {
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    return place ? KindAt(place->folder, place->leaf) : Kind::Missing;
}

std::optional<OwnFolder::FileStatus> OwnFolder::StatusOf(std::string_view name) const {
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    const std::optional<struct stat> status = place ? StatusAt(place->folder, place->leaf) : std::nullopt;
    if (!status) return std::nullopt;
    return FileStatus{KindOfMode(status->st_mode), status->st_dev, status->st_ino, status->st_nlink};
}

bool OwnFolder::IsStillAtItsPath() const {
    struct stat atPath, held;
    // Device and inode together identify the folder, and holding it open keeps its inode from
    // being given to a new one. stat follows links here, as the open by path did.
    return stat(path.c_str(), &atPath) == 0 && fstat(fd.Get(), &held) == 0 && atPath.st_dev == held.st_dev &&
           atPath.st_ino == held.st_ino;
}

OwnFolder::Lock OwnFolder::TryLock() const {
    // The lock belongs to this open of the folder, not to the process: a second Open of the same
    // path gets HeldElsewhere even in the same process, while another call on this object gives
    // Held again.
    if (flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) return Lock::Held;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Unsupported;
}

FileDescriptor OwnFolder::OpenLeaf(const Place& place, int flags, Wrong wrong) const {
    // Writing in place through a second name would change a file that may lie outside the folder.
    const bool isWritten = (flags & O_ACCMODE) != O_RDONLY;
    // The second try opens the name that SetAside freed. It makes a new file only when the flags
    // hold O_CREAT; for a read it ends with the file missing.
    for (int tries = 0; tries < 2; ++tries) {
        FileDescriptor file(openat(place.folder, place.leaf.c_str(), flags | OpenFlags, 0666));
        const int cause = errno;
        struct stat status;
        const bool isFile = file && fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
        const bool isShared = isFile && isWritten && status.st_nlink > 1;
        if (isFile && !isShared) {
            // Nonblocking mode was meant for the open alone, so the caller gets a descriptor
            // without it.
            fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
            return file;
        }
        // A file that is merely out of reach stays as it is.
        const Kind found = KindAt(place.folder, place.leaf);
        if (!file && (found == Kind::Missing || found == Kind::File)) {
            // KindAt may have overwritten the cause of the failed open.
            errno = cause;
            return {};
        }
        file = {};
        // A file with two names that is opened to append is renamed aside with its bytes; the next
        // try then makes an empty one at `leaf`, and the other name still leads to the old file.
        const char* wanted = isShared ? "a file of its own" : "a file";
        if (wrong == Wrong::Refuse || !SetAside(place.folder, place.leaf, place.folderPath, wanted)) return {};
    }
    return {};
}

std::optional<std::string> OwnFolder::Read(std::string_view name, Wrong wrong) const {
    const FileDescriptor file = OpenToRead(name, wrong);
    return file ? file.ReadToEnd() : std::nullopt;
}

FileDescriptor OwnFolder::OpenToRead(std::string_view name, Wrong wrong) const {
    const std::optional<Place> place = Find(name, false, wrong);
    return place ? OpenLeaf(*place, O_RDONLY, wrong) : FileDescriptor();
}

FileDescriptor OwnFolder::OpenToAppend(std::string_view name) const {
    const std::optional<Place> place = Find(name, true, Wrong::SetAside);
    return place ? OpenLeaf(*place, O_WRONLY | O_APPEND | O_CREAT, Wrong::SetAside) : FileDescriptor();
}

bool OwnFolder::Write(std::string_view name, std::string_view bytes, Wrong wrong) const {
    const std::optional<Place> place = Find(name, true, wrong);
    return place && WriteThroughDraft(*place, wrong, [&](int file) { return WriteAll(file, bytes); });
}

bool OwnFolder::OwnCopy(std::string_view name) const {
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    if (!place) return false;
    const FileDescriptor old(openat(place->folder, place->leaf.c_str(), O_RDONLY | OpenFlags));
    struct stat status;
    // Where no file stands, none is shared, so a missing one counts as done.
    if (!old) return errno == ENOENT;
    if (fstat(old.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // With one link nothing is written. With two, the bytes go into a new file, and the rename
    // takes only this name away from the old one.
    return status.st_nlink == 1 ||
           WriteThroughDraft(*place, Wrong::Refuse, [&](int file) { return CopyAll(old.Get(), file); });
}

// The order keeps an old file whole until the last step: the draft is filled and closed, then a
// wrong thing is moved out of the place, and only then does the rename put the draft there. A
// failure on the way removes the draft and leaves an old file as it was.
bool OwnFolder::WriteThroughDraft(const Place& place, Wrong wrong, const std::function<bool(int file)>& fill) const {
    const Place draft{{}, place.folder, Drafts::NameFor(place.leaf), place.folderPath};
    // A draft of this name is one that a run of this number left behind.
    if (KindAt(draft.folder, draft.leaf) == Kind::File) unlinkat(draft.folder, draft.leaf.c_str(), 0);
    // O_EXCL ensures that the draft is a new file, without old bytes and without a second name.
    FileDescriptor file = OpenLeaf(draft, O_WRONLY | O_CREAT | O_EXCL, wrong);
    if (!file) return false;
    bool isWritten = fill(file.Get());
    // close stands first so that it runs after a failed `fill` too. Its result counts because some
    // file systems, such as NFS, may report a failed write only then.
    isWritten = close(file.Release()) == 0 && isWritten;
    const Kind found = KindAt(place.folder, place.leaf);
    // A plain file is left for renameat to replace. The wrong thing is moved only once the draft
    // is complete, so a failed write does not disturb it.
    if (found == Kind::Folder || found == Kind::Other) {
        isWritten =
            isWritten && wrong == Wrong::SetAside && SetAside(place.folder, place.leaf, place.folderPath, "a file");
    }
    if (isWritten && renameat(draft.folder, draft.leaf.c_str(), place.folder, place.leaf.c_str()) == 0) return true;
    // Kept so that the caller sees why the write failed, not how the clean-up went.
    const int cause = errno;
    unlinkat(draft.folder, draft.leaf.c_str(), 0);
    errno = cause;
    return false;
}

bool OwnFolder::Rename(std::string_view from, std::string_view to) const {
    const std::optional<Place> target = Find(to, false, Wrong::SetAside);
    const std::optional<Place> source = Find(from, false, Wrong::SetAside);
    // An `owned` folder means a name of several steps, such as "a/b", which is refused because the
    // calls below work in `fd` itself.
    if (!target || !source || target->owned || source->owned) return false;
    const Kind found = KindAt(fd.Get(), target->leaf);
    if ((found == Kind::Folder || found == Kind::Other) && !SetAside(fd.Get(), target->leaf, path, "a file"))
        return false;
    return renameat(fd.Get(), source->leaf.c_str(), fd.Get(), target->leaf.c_str()) == 0;
}

std::optional<std::string> OwnFolder::KeepCopy(std::string_view name, std::string_view suffix) const {
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    if (!place || place->owned) return std::nullopt;
    return FirstFree(place->leaf, suffix, [&](const std::string& copy) {
        // linkat fails with EEXIST on a taken name, as FirstFree needs to go on. With flags of 0
        // it does not follow a link at the name.
        return linkat(fd.Get(), place->leaf.c_str(), fd.Get(), copy.c_str(), 0) == 0;
    });
}

std::optional<std::string> OwnFolder::MoveAside(std::string_view name, std::string_view suffix) const {
    const std::optional<Place> place = Find(name, false, Wrong::SetAside);
    if (!place || place->owned) return std::nullopt;
    return MoveAsideAt(place->folder, place->leaf, suffix);
}

bool OwnFolder::SetAsideIfWrong(std::string_view name) const {
    const std::optional<Place> place = Find(name, false, Wrong::SetAside);
    // When no folder leads to the name, nothing stands there to set aside.
    if (!place) return true;
    const Kind found = KindAt(place->folder, place->leaf);
    return found == Kind::Missing || found == Kind::File ||
           SetAside(place->folder, place->leaf, place->folderPath, "a file");
}

bool OwnFolder::Remove(std::string_view name) const {
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    // A name whose folder cannot be reached counts as removed, just as RemoveAt gives true for a
    // missing leaf.
    return !place || RemoveAt(place->folder, place->leaf, 0);
}

std::vector<std::string> OwnFolder::List(std::string_view name) const {
    if (name.empty()) return NamesIn(fd.Get());
    const std::optional<Place> place = Find(name, false, Wrong::Refuse);
    if (!place) return {};
    const FileDescriptor inside(openat(place->folder, place->leaf.c_str(), FolderFlags));
    // An empty list can mean an empty folder, a missing one or one that cannot be opened; KindOf
    // tells whether a folder stands there.
    return inside ? NamesIn(inside.Get()) : std::vector<std::string>{};
}
