#include "platform/prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

constexpr int LockWaitMilliseconds = 1000;

int Bind(sqlite3_stmt* statement, int position, const SqliteDatabase::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

SqliteDatabase::Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

bool SqliteError::IsTemporary() const {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_IOERR ||
           code == SQLITE_NOMEM;
}

bool SqliteError::IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

SqliteDatabase::SqliteDatabase(const std::string& path) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, LockWaitMilliseconds);
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int position = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++position, parameter));

    std::vector<Row> rows;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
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
