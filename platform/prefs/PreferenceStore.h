#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/files/OwnFolder.h"
#include "platform/prefs/SqliteDatabase.h"

// Integers and texts by key, read whole from a database file and written back in one transaction.
class PreferenceStore {
public:
    using Value = std::variant<std::int64_t, std::string>;

    // A file that is not a readable database is renamed aside and replaced by a new one, and so is one whose reading
    // goes beyond the bounds, which is kept whole; one that holds more than the store's own table is copied into a
    // clean one, and one that has other names gets a copy of its own, so that nothing writes through them. One that is
    // merely out of reach is left alone: locked or on a full disk, the store starts empty and tries again at the next
    // save; one that may not be written is read, and one that may not be read leaves the store empty, and nothing is
    // saved for the rest of the run.
    explicit PreferenceStore(std::string path, SqliteDatabase::Bounds bounds = {});
    ~PreferenceStore();

    // A text as it is, an integer in decimal.
    static std::string TextOf(const Value& value);

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    // A file found damaged now is replaced by one with every value. A store whose name no longer leads to the file
    // it writes (the folder or the file was removed or replaced) saves nothing more. Any other failure is logged, and
    // the changes wait for the next save.
    void Save();
    // Changes that no save has written yet, such as those of a save that failed.
    bool HasUnsavedChanges() const { return !changedKeys.empty(); }
    // Whether a save of this run has written the file.
    bool HasSaved() const { return hasSaved; }

private:
    bool OwnsItsFiles();
    // A connection to a file of the store's folder, within the store's bounds.
    std::unique_ptr<SqliteDatabase> Connect(const std::string& file) const;
    void Use(std::unique_ptr<SqliteDatabase> opened);
    void Open();
    void OpenOrReplace();
    void OpenToRead(const SqliteError& refusal);
    void Replace(const SqliteError& error);
    void RewriteClean(std::unique_ptr<SqliteDatabase> foreign, const std::string& foreignPart);
    void CommitOrReplace();
    void Commit();
    void Commit(SqliteDatabase& into, const std::set<std::string>& keys);
    bool IsStillInPlace() const;

    std::string path;
    SqliteDatabase::Bounds bounds;
    std::optional<OwnFolder> folder;
    std::string name;
    std::string linkFreeFolder;                 // the same folder without links, which the database refuses on the way
    std::unique_ptr<SqliteDatabase> database;   // empty while the file cannot be opened
    std::optional<OwnFolder::FileStatus> file;  // the file that the database writes, as it was opened
    bool isOutOfReach = false;                  // nothing is saved in this run, as was said once
    std::map<std::string, Value> values;
    std::set<std::string> changedKeys;
    bool hasSaved = false;
};
