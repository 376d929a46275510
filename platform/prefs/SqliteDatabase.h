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
    // Whether a statement was stopped for taking more work or giving more bytes than its connection allows.
    bool IsBeyondBounds() const;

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

    // The most that one statement may cost: steps of the database's engine, and the memory that the rows it gives
    // hold. A file that another program made can hold a view in a table's place whose rows never end or never come.
    // A million rows of the game's table take about five million steps and a hundred million bytes.
    struct Bounds {
        std::int64_t Steps = 100'000'000;
        std::int64_t Bytes = 512 << 20;
    };

    // Writing refuses a file that may only be read.
    explicit SqliteDatabase(const std::string& path, Access access = Access::Write);
    SqliteDatabase(const std::string& path, Access access, Bounds bounds);
    // The engine calls back into this object.
    SqliteDatabase(SqliteDatabase&&) = delete;

    // Runs one statement with `parameters` bound to its question marks, and gives its rows. One beyond the bounds
    // throws, having given nothing.
    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    // Commits what `work` runs, or rolls it back when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int code) const;
    static int CountSteps(void* database);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    Bounds bounds;
    std::int64_t stepsTaken = 0;  // by the statement being run
};
