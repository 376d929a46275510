#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

class SqliteDatabase;
class SqliteError;

// Integers and texts by key, read whole from a database file and written back in one transaction.
class PreferenceStore {
public:
    using Value = std::variant<int, std::string>;

    // A file that is not a readable database is renamed aside and replaced by a new one. One that is merely out of
    // reach (locked, or on a full disk) is left alone, and the store starts empty.
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    // A file found damaged now is replaced by one with every value. Any other failure is logged, and the changes wait
    // for the next save.
    void Save();
    // Changes that no save has written yet, such as those of a save that failed.
    bool HasUnsavedChanges() const { return !changedKeys.empty(); }

private:
    void Open();
    void OpenOrReplace();
    void Replace(const SqliteError& damage);
    void CommitOrReplace();
    void Commit();

    std::string path;
    std::unique_ptr<SqliteDatabase> database;  // empty while the file cannot be opened
    std::map<std::string, Value> values;
    std::set<std::string> changedKeys;
};
