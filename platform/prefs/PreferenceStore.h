#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/files/OwnFolder.h"

class SqliteDatabase;
class SqliteError;

// Integers and texts by key, read whole from a database file and written back in one transaction.
class PreferenceStore {
public:
    using Value = std::variant<std::int64_t, std::string>;

    // A file that is not a readable database is renamed aside and replaced by a new one, and one that holds more than
    // the store's own table is copied into a clean one. One that is merely out of reach is left alone: locked or on a
    // full disk, the store starts empty and tries again at the next save; one that may not be written is read, and
    // one that may not be read leaves the store empty, and nothing is saved for the rest of the run.
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();

    // A text as it is, an integer in decimal.
    static std::string TextOf(const Value& value);

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    // A file found damaged now is replaced by one with every value. Any other failure is logged, and the changes wait
    // for the next save.
    void Save();
    // Changes that no save has written yet, such as those of a save that failed.
    bool HasUnsavedChanges() const { return !changedKeys.empty(); }
    // Whether a save of this run has written the file.
    bool HasSaved() const { return hasSaved; }

private:
    std::unique_ptr<SqliteDatabase> Connect() const;
    void Open();
    void OpenOrReplace();
    void OpenToRead(const SqliteError& refusal);
    void Replace(const SqliteError& damage);
    void RewriteClean(std::unique_ptr<SqliteDatabase> foreign, const std::string& foreignPart);
    void CommitOrReplace();
    void Commit();
    void Commit(SqliteDatabase& into, const std::set<std::string>& keys);

    std::string path;
    std::optional<OwnFolder> folder;
    std::string name;
    std::string linkFreeFolder;                // the same folder without links, which the database refuses on the way
    std::unique_ptr<SqliteDatabase> database;  // empty while the file cannot be opened
    bool isOutOfReach = false;                 // nothing is saved in this run, as was said once
    std::map<std::string, Value> values;
    std::set<std::string> changedKeys;
    bool hasSaved = false;
};
