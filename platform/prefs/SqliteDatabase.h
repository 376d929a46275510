#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}

    // Whether the cause lies outside the file: another process holds it, or the disk or the memory gave out.
    bool IsTemporary() const;
    // Whether the file's own bytes are wrong, so that trying again cannot help.
    bool IsDamage() const;
    // Whether the file is there but may not be read or written, which says nothing against its bytes.
    bool IsRefusal() const;

private:
    int code;
};

// One connection to a database file, which is made when missing unless it is only read. A link at the path, or on the
// way to it, is refused. Every failure throws `SqliteError`.
class SqliteDatabase {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<Value>;

    enum class Access {
        Write,
        Read,
        // The file alone, without its write-ahead log or any lock: for a folder where the shared-memory file that
        // reading wants cannot be made.
        ReadAsItStands,
    };

    // Writing refuses a file that may only be read.
    explicit SqliteDatabase(const std::string& path, Access access = Access::Write);

    // Runs one statement with `parameters` bound to its question marks, and gives its rows.
    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    // Commits what `work` runs, or rolls it back when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
