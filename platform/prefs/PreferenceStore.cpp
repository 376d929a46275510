#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/text.h"

namespace {

constexpr const char* OwnTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* OwnIndex = "sqlite_autoindex_prefs_1";
// The files that the database keeps beside the store while it works.
constexpr const char* SideFiles[] = {"-wal", "-shm", "-journal"};
// Every row: a save gives the row it writes a place at the end. The connection's bounds stop a view in the table's
// place that gives rows without end.
constexpr const char* ReadAll = "SELECT CAST(key AS TEXT), value FROM prefs";

std::map<std::string, PreferenceStore::Value> ReadRecords(SqliteDatabase& database) {
    std::map<std::string, PreferenceStore::Value> records;
    for (auto& row : database.Run(ReadAll)) records[PreferenceStore::TextOf(row[0])] = std::move(row[1]);
    return records;
}

// The first thing that the schema holds besides the store's table and the index that the database makes for its keys.
std::optional<std::string> ForeignPart(SqliteDatabase& database) {
    // Of three things at least one is foreign.
    for (const auto& row : database.Run("SELECT type, name, sql FROM sqlite_master LIMIT 3")) {
        const std::string type = PreferenceStore::TextOf(row[0]), name = PreferenceStore::TextOf(row[1]);
        const std::string sql = PreferenceStore::TextOf(row[2]);
        const bool isOwn = (type == "table" && name == "prefs" && sql == OwnTable) ||
                           (type == "index" && name == OwnIndex && sql.empty());
        if (!isOwn) return Format("the {0} \"{1}\"", type, name);
    }
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path, SqliteDatabase::Bounds bounds)
    : path(std::move(path)),
      bounds(bounds),
      folder(OwnFolder::Open(Files::FolderOf(this->path))),
      name(std::filesystem::path(this->path).filename()) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(Files::FolderOf(this->path), error);
    linkFreeFolder = error ? Files::FolderOf(this->path) : canonical.string();
    // The database would open a FIFO and wait on it for ever, so whatever is no file goes before it looks.
    bool isClear = true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        isClear = (!folder || folder->SetAsideIfWrong(name + suffix)) && isClear;
    }
    if (!isClear || !OwnsItsFiles()) {
        isOutOfReach = true;
        Log::Error(this->path +
                   " cannot be opened safely: the game plays as a new player and saves nothing in this run");
        return;
    }
    // The database reads an empty file as an empty store, so this would pass unseen.
    if (std::filesystem::file_size(this->path, error) == 0 && !error)
        Log::Warning(this->path + " is empty; the game starts as a new player");
    try {
        OpenOrReplace();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open " + this->path + ": " + error.what());
    }
}

PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::TextOf(const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(const std::string& key, Value value) {
    if (const Value* current = Find(key); current && *current == value) return;
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void PreferenceStore::Delete(const std::string& key) {
    if (values.erase(key) > 0) changedKeys.insert(key);
}

void PreferenceStore::Save() {
    if (changedKeys.empty() || isOutOfReach) return;
    try {
        if (!database) OpenOrReplace();
        if (database) CommitOrReplace();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot save " + path + ": " + error.what());
    }
}

// The database writes its files in place, and would write through a second name into a file outside the folder.
bool PreferenceStore::OwnsItsFiles() {
    if (!folder) return true;
    std::string copied;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::optional<OwnFolder::FileStatus> status = folder->StatusOf(name + suffix);
        if (!status || status->links <= 1) continue;
        if (!folder->OwnCopy(name + suffix)) {
            Log::Error(Format("{0} has other names and cannot be copied into a file of its own: {1}",
                              folder->PathOf(name + suffix), std::strerror(errno)));
            return false;
        }
        copied += (copied.empty() ? "" : ", ") + name + suffix;
    }
    if (!copied.empty()) {
        Log::Warning(
            Format("{0} in {1} had other names: the store plays on with a copy of its own, and the other "
                   "names keep the files as they were",
                   copied, folder->Path()));
    }
    return true;
}

std::unique_ptr<SqliteDatabase> PreferenceStore::Connect(const std::string& file) const {
    return std::make_unique<SqliteDatabase>(linkFreeFolder + "/" + file, SqliteDatabase::Access::Write, bounds);
}

void PreferenceStore::Use(std::unique_ptr<SqliteDatabase> opened) {
    // Only once the file is known to be the game's: the write-ahead log is marked in the file's first page.
    opened->Run("PRAGMA journal_mode = WAL");
    opened->Run("PRAGMA synchronous = NORMAL");
    file = folder ? folder->StatusOf(name) : std::nullopt;
    database = std::move(opened);
}

void PreferenceStore::Open() {
    std::unique_ptr<SqliteDatabase> opened = Connect(name);
    const std::optional<std::string> foreignPart = ForeignPart(*opened);
    if (!foreignPart) opened->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    std::map<std::string, Value> records = ReadRecords(*opened);
    // A run that began without the file plays as a new player, who must not overwrite the real one.
    if (!records.empty() && !changedKeys.empty())
        throw std::runtime_error("it holds progress that this run did not read");
    records.merge(values);
    values = std::move(records);
    if (foreignPart) return RewriteClean(std::move(opened), *foreignPart);
    Use(std::move(opened));
}

void PreferenceStore::OpenOrReplace() {
    try {
        Open();
    } catch (const SqliteError& error) {
        // A lock or a full disk says nothing against the file, and the player's progress is in it.
        if (error.IsTemporary()) throw;
        if (error.IsRefusal()) return OpenToRead(error);
        Replace(error);
    }
}

void PreferenceStore::OpenToRead(const SqliteError& refusal) {
    isOutOfReach = true;
    try {
        // Reading wants a shared-memory file beside the store, which a folder that may not be written cannot take; the
        // file alone is all there is to read unless a journal beside it holds more.
        const bool isAlone = std::ranges::none_of(SideFiles, [this](const char* suffix) {
            return suffix != std::string_view("-shm") && folder &&
                   folder->KindOf(name + suffix) != OwnFolder::Kind::Missing;
        });
        SqliteDatabase reader(linkFreeFolder + "/" + name,
                              isAlone ? SqliteDatabase::Access::ReadAsItStands : SqliteDatabase::Access::Read, bounds);
        values.merge(ReadRecords(reader));
        Log::Error(
            Format("{0} may not be written ({1}): the game plays on with what it holds, and saves nothing in this run",
                   path, refusal.what()));
    } catch (const SqliteError& error) {
        Log::Error(
            Format("{0} cannot be read ({1}): it is left as it is, and the game plays as a new player and saves "
                   "nothing in this run",
                   path, error.what()));
    }
}

void PreferenceStore::Replace(const SqliteError& error) {
    // What a read beyond the bounds gave is dropped: the whole file is kept for whoever made it.
    const bool isBeyondBounds = error.IsBeyondBounds();
    const std::string fault = Format(isBeyondBounds ? "asks more of the database than the game's store could ({0})"
                                                    : "is not a readable database ({0})",
                                     error.what());
    const std::string_view suffix = isBeyondBounds ? OwnFolder::AsideSuffix : ".unreadable";
    database.reset();
    const std::optional<std::string> aside = folder ? folder->MoveAside(name, suffix) : std::nullopt;
    if (!aside) {
        isOutOfReach = true;
        Log::Error(
            Format("{0} {1} and cannot be renamed aside: the game plays as a new player and saves nothing in "
                   "this run",
                   path, fault));
        return;
    }
    // A log or a journal left beside the new store would be read into it.
    for (const char* side : SideFiles) folder->Rename(name + side, *aside + side);
    Log::Warning(Format("{0} {1}; kept as {2}, and a new store takes its place", path, fault, folder->PathOf(*aside)));
    for (const auto& [key, value] : values) changedKeys.insert(key);
    Open();
}

void PreferenceStore::RewriteClean(std::unique_ptr<SqliteDatabase> foreign, const std::string& foreignPart) {
    const std::string draft = Drafts::NameFor(name);
    try {
        if (!folder) throw std::runtime_error("its folder cannot be opened");
        folder->Remove(draft);
        {
            const std::unique_ptr<SqliteDatabase> clean = Connect(draft);
            // The draft is renamed into place whole, or removed: it needs no journal of its own.
            clean->Run("PRAGMA journal_mode = OFF");
            clean->Run(OwnTable);
            std::set<std::string> keys;
            for (const auto& [key, value] : values) keys.insert(key);
            Commit(*clean, keys);
        }
        // The old file must hold everything before a second name keeps it, and a log left beside it would be read into
        // the clean one.
        const std::vector<SqliteDatabase::Row> checkpoint = foreign->Run("PRAGMA wal_checkpoint(TRUNCATE)");
        if (!checkpoint.empty() && checkpoint[0][0] != SqliteDatabase::Value{std::int64_t{0}})
            throw std::runtime_error("another program is reading it");
        foreign.reset();
        const std::optional<std::string> kept = folder->KeepCopy(name, OwnFolder::AsideSuffix);
        if (!kept) throw std::runtime_error(std::string("it cannot be kept aside: ") + std::strerror(errno));
        for (const char* suffix : SideFiles) folder->Remove(name + suffix);
        // One step from the old store to the clean one: a kill on either side of it leaves one that holds the records.
        if (!folder->Rename(draft, name))
            throw std::runtime_error(std::string("the clean store cannot take its place: ") + std::strerror(errno));
        Log::Warning(
            Format("{0} holds {1} besides the game's own table: its records are copied into a clean store, "
                   "and it is kept as {2}",
                   path, foreignPart, folder->PathOf(*kept)));
        Use(Connect(name));
    } catch (const std::runtime_error& error) {
        if (folder) folder->Remove(draft);
        isOutOfReach = true;
        Log::Error(
            Format("{0} holds {1} besides the game's own table, and no clean store can take its place ({2}): the "
                   "game plays on with its records and saves nothing in this run",
                   path, foreignPart, error.what()));
    }
}

void PreferenceStore::CommitOrReplace() {
    try {
        Commit();
    } catch (const SqliteError& error) {
        // Opening reads only the table: damage to its index first shows here, and would fail every save to come.
        if (!error.IsDamage()) throw;
        Replace(error);
        if (database) Commit();
    }
}

void PreferenceStore::Commit() {
    Commit(*database, changedKeys);
    if (!IsStillInPlace()) {
        isOutOfReach = true;
        throw std::runtime_error(
            "the file was removed or replaced while the game played, so what it saves reaches no store: nothing "
            "more is saved in this run");
    }
    changedKeys.clear();
    hasSaved = true;
}

bool PreferenceStore::IsStillInPlace() const {
    if (!folder) return true;
    // A file that could not be found as soon as it was opened was taken away at once.
    if (!file) return false;
    const std::optional<OwnFolder::FileStatus> now = folder->StatusOf(name);
    return folder->IsStillAtItsPath() && now && now->IsSameFile(*file);
}

void PreferenceStore::Commit(SqliteDatabase& into, const std::set<std::string>& keys) {
    into.Transact([&] {
        for (const std::string& key : keys) {
            if (const Value* value = Find(key)) {
                into.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, *value});
            } else {
                into.Run("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
}
