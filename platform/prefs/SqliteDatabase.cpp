#include "platform/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include "platform/text.h"

namespace {

constexpr int LockWaitMilliseconds = 1000;
// How many steps of the engine pass between two looks at the bound.
constexpr int StepsPerCount = 1000;

int Bind(sqlite3_stmt* statement, int position, const SqliteDatabase::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

SqliteDatabase::Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement, column)) : std::string();
}

// The path as a URI that names the file alone.
std::string AsItStands(const std::string& path) {
    // Only these three mean something in the path of a URI; each of them is below 0x40.
    std::string uri = "file:";
    for (const char c : path) {
        uri += c == '?' || c == '#' || c == '%' ? "%" + std::to_string(c / 16) + "0123456789ABCDEF"[c % 16]
                                                : std::string(1, c);
    }
    return uri + "?immutable=1";
}

}  // namespace

bool SqliteError::IsTemporary() const {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_IOERR ||
           code == SQLITE_NOMEM;
}

bool SqliteError::IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

bool SqliteError::IsRefusal() const {
    return code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_READONLY || code == SQLITE_AUTH;
}

bool SqliteError::IsBeyondBounds() const { return code == SQLITE_INTERRUPT || code == SQLITE_TOOBIG; }

SqliteDatabase::SqliteDatabase(const std::string& path, Access access) : SqliteDatabase(path, access, Bounds{}) {}

SqliteDatabase::SqliteDatabase(const std::string& path, Access access, Bounds bounds)
    : connection(nullptr, sqlite3_close), bounds(bounds) {
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_NOFOLLOW | (access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                                      : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    const std::string name = access == Access::ReadAsItStands ? AsItStands(path) : path;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(code);
    // The database would otherwise fall back to reading without a word, and fail at the first write.
    if (access == Access::Write && sqlite3_db_readonly(opened, "main") == 1)
        throw SqliteError(SQLITE_READONLY, "attempt to write a readonly database");
    sqlite3_busy_timeout(opened, LockWaitMilliseconds);
    sqlite3_progress_handler(opened, StepsPerCount, CountSteps, this);
}

int SqliteDatabase::CountSteps(void* database) {
    auto& self = *static_cast<SqliteDatabase*>(database);
    self.stepsTaken += StepsPerCount;
    return self.stepsTaken > self.bounds.Steps;
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int position = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++position, parameter));

    std::vector<Row> rows;
    std::int64_t bytes = 0;
    stepsTaken = 0;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // What the rows hold in memory, so that a million short rows count as well as a few long ones; a text is
            // counted before it is copied.
            const bool isText = sqlite3_column_type(statement, column) != SQLITE_INTEGER;
            bytes += static_cast<std::int64_t>(sizeof(Value)) + (isText ? sqlite3_column_bytes(statement, column) : 0);
            if (bytes > bounds.Bytes)
                throw SqliteError(SQLITE_TOOBIG, Format("it gives more than {0} bytes", bounds.Bytes).c_str());
            row.push_back(ReadColumn(statement, column));
        }
    }
    if (code == SQLITE_INTERRUPT) throw SqliteError(code, Format("it takes more than {0} steps", bounds.Steps).c_str());
    Check(code);
    return rows;
}

void SqliteDatabase::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back by themselves.
        if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
        throw;
    }
}

void SqliteDatabase::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw SqliteError(code, sqlite3_errmsg(connection.get()));
}
