#include "platform/services/settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/files.h"

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

[[noreturn]] void ThrowStoreError(sqlite3* database) { throw Error(Format("Settings: {0}", sqlite3_errmsg(database))); }

Statement Prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, text, -1, &statement, nullptr) != SQLITE_OK) ThrowStoreError(database);
    return {statement, sqlite3_finalize};
}

/// False after the last row.
bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowStoreError(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::string TextColumn(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : "";
}

}  // namespace

Settings::Settings() = default;

Settings::Settings(const std::string& path) {
    try {
        Open(path);
    } catch (const Error& error) {
        const int code = _database ? sqlite3_errcode(_database.get()) : SQLITE_CANTOPEN;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) throw;
        WriteLog(LogLevel::Error, Format("{0}; setting {1} aside", error.what(), path));
        _database.reset();
        _values.Clear();
        std::rename(path.c_str(), (path + ".damaged").c_str());
        Open(path);
    }
}

void Settings::Open(const std::string& path) {
    CreateFolders(FolderOf(path));
    // SQLite gives its journal the permissions of this file.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw Error("Cannot open the settings " + path);
    fchmod(descriptor, 0600);
    close(descriptor);

    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    _database.reset(database, sqlite3_close);
    sqlite3_busy_timeout(database, 2000);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL)");
    const Statement rows = Prepare(database, "SELECT key, type, value FROM settings");
    while (Step(rows)) {
        _values.Set(TextColumn(rows, 0), {static_cast<Type>(sqlite3_column_int(rows.get(), 1)), TextColumn(rows, 2)});
    }
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = Read(key, Type::String);
    return text ? *text : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const std::string* text = Read(key, Type::Int);
    return text ? TryParseInt(*text).value_or(fallback) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const std::string* text = Read(key, Type::Float);
    return text ? static_cast<float>(TryParseDouble(*text).value_or(fallback)) : fallback;
}

void Settings::DeleteKey(std::string_view key) {
    Run("DELETE FROM settings WHERE key = ?", {key});
    _values.Remove(key);
}

void Settings::DeleteAll() {
    Run("DELETE FROM settings");
    _values.Clear();
}

const std::string* Settings::Read(std::string_view key, Type type) const {
    const Value* value = _values.Find(key);
    return value && value->type == type ? &value->text : nullptr;
}

void Settings::Write(std::string_view key, const Value& value) {
    if (const Value* held = _values.Find(key); held && *held == value) return;
    _values.Set(key, value);
    Run("REPLACE INTO settings VALUES (?, ?, ?)", {key, ToString(value.type), value.text});
}

void Settings::Run(const char* text, std::initializer_list<std::string_view> parameters) {
    if (!_database) return;
    const Statement statement = Prepare(_database.get(), text);
    int position = 0;
    for (const std::string_view parameter : parameters) {
        const char* bytes = parameter.empty() ? "" : parameter.data();
        sqlite3_bind_text(statement.get(), ++position, bytes, static_cast<int>(parameter.size()), SQLITE_STATIC);
    }
    Step(statement);
}
