/*
 * Holds typed settings in memory, where reads are answered, and writes each change through to an
 * SQLite file. The keys registered as kept are also written to a second, digest-checked file, from
 * which a damaged or outdated store is mended on opening. A change goes into `_values` first and
 * then through `Save`, which runs just that change while the disk is in step with memory and
 * otherwise rewrites everything. Damage found on the way makes the old file step aside for a new
 * one. Other write failures leave the values in memory for the next attempt.
 */
#include "platform/services/settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime/crypto.h"
#include "platform/runtime/files.h"

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The copy is this header line, then one line a key with three tab-separated fields, then the
// check word and the Base64 SHA-256 of all that stands before it.
constexpr std::string_view kKeptHeader = "kept settings 1";
constexpr std::string_view kKeptCheck = "check ";

/// An error of the store that says what SQLite found.
class StoreError : public Error {
public:
    StoreError(const std::string& what, int code) : Error(what), code(code) {}
    int code;
};

[[noreturn]] void ThrowStoreError(sqlite3* database) {
    // The low byte is the primary result code, which is what the rest compares with: an extended
    // 778 (a failed write) becomes 10, `SQLITE_IOERR`.
    const int code = sqlite3_errcode(database) & 0xFF;
    // SQLite calls a full disk a disk I/O error where it grows its journal's index, which it maps into memory.
    if ((code == SQLITE_IOERR || code == SQLITE_FULL) && sqlite3_system_errno(database) == ENOSPC) {
        // Given as `SQLITE_FULL` even when SQLite reported an I/O error, since the constructor
        // derives its disk-full flag from this code.
        throw StoreError(Format("Settings: {0}", std::strerror(ENOSPC)), SQLITE_FULL);
    }
    throw StoreError(Format("Settings: {0}", sqlite3_errmsg(database)), code);
}

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

Statement Prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    // SQLite leaves the statement null on failure, so nothing is left to finalize when this
    // throws.
    if (sqlite3_prepare_v2(database, text, -1, &statement, nullptr) != SQLITE_OK) ThrowStoreError(database);
    return {statement, sqlite3_finalize};
}

/// False after the last row.
bool Step(const Statement& statement) {
    // A statement that returns no rows gives `SQLITE_DONE` at once, so `Run` needs a single step
    // to carry it out.
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowStoreError(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::string TextColumn(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The text is fetched before its length, because the fetch may convert the value and the
    // length is that of the converted form. A NULL column reads as an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : "";
}

std::string KeptPathOf(const std::string& path) { return FolderOf(path) + "/" + StemOf(path) + ".kept"; }

/// A column of the store's one table, as `PRAGMA table_info` gives it.
struct Column {
    std::string name, type;
    bool isNotNull, isKey;
    bool operator==(const Column&) const = default;
};

// Must agree with the CREATE TABLE text in `Open`, column order included: a difference would make
// `CheckLayout` treat every existing store as damaged. The key has no NOT NULL of its own there,
// hence its first false.
const List<Column> kLayout{
    {"key", "TEXT", false, true}, {"type", "INTEGER", true, false}, {"value", "TEXT", true, false}};

// A missing file is not an empty one: `stat` fails and the answer is false, so a first start goes
// on to create the store.
bool IsEmptyFile(const std::string& path) {
    struct stat facts{};
    return stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size == 0;
}

List<std::string>& KeptKeys() {
    // Built on first use, so that a `KeptSetting` constructed during static initialization finds
    // the list ready whatever the order of the source files.
    static List<std::string> keys;
    return keys;
}

}  // namespace

KeptSetting::KeptSetting(std::string_view key) {
    if (!KeptKeys().Contains(std::string(key))) KeptKeys().Add(std::string(key));
}

const List<std::string>& KeptSetting::All() { return KeptKeys(); }

Settings::Settings() = default;

Settings::Settings(const std::string& path, const List<std::string>& keptKeys) : _path(path), _keptKeys(keptKeys) {
    try {
        // The handlers below run from the particular to the general: the first lets an error that
        // already has its final type through unchanged, and the next two still know whether the
        // disk was full.
        OpenOrMend();
    } catch (const SettingsUnavailable&) {
        throw;
    } catch (const StoreError& error) {
        throw SettingsUnavailable(error.what(), error.code == SQLITE_FULL);
    } catch (const FileError& error) {
        throw SettingsUnavailable(error.what(), error.IsDiskFull());
    } catch (const Error& error) {
        throw SettingsUnavailable(error.what());
    }
}

void Settings::OpenOrMend() {
    // Read before the store is touched, because mending may end in a save that overwrites this
    // copy.
    const std::optional<Values> kept = ReadKept();
    try {
        // SQLite would accept a file of zero length as a new database and hide the loss. The test
        // has to precede `Open`, which itself creates a missing file with no content.
        if (IsEmptyFile(_path)) throw StoreError("Settings: the file is empty", SQLITE_NOTADB);
        Open();
    } catch (const StoreError& error) {
        if (!IsDamage(error.code)) throw;
        // Unwinding has already finalized the statements, so the connection can close here, before
        // the file is renamed. Values read before the damage showed are dropped with it.
        _database.reset();
        _values.Clear();
        _damagedPath = _path;
        if (!kept) {
            WriteLog(LogLevel::Error, Format("{0}: {1} is damaged, and nothing beside it keeps what identifies the "
                                             "player",
                                             error.what(), _path));
            // With no database, `Save` returns at once and changes live in memory only, until
            // `StartAfresh` begins a new file. The damaged one stays in its place until then.
            _health = SettingsHealth::Lost;
            return;
        }
        WriteLog(LogLevel::Error,
                 Format("{0}; setting {1} aside and mending it from what was kept", error.what(), _path));
        SetAside();
        Open();
        _health = SettingsHealth::Repaired;
    }
    MendFromKept(kept);
}

void Settings::Open() {
    CreateFolders(FolderOf(_path));
    // SQLite gives its journal the permissions of this file.
    const int descriptor = open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw FileError(Format("Settings: {0}", std::strerror(errno)), errno);
    // The mode given to `open` counts only when the file is created, so an existing file is
    // narrowed to its owner here.
    fchmod(descriptor, 0600);
    close(descriptor);

    sqlite3* database = nullptr;
    sqlite3_open(_path.c_str(), &database);
    // The handle is owned at once, whatever the result of opening, since SQLite wants it closed
    // after a failed open too.
    _database.reset(database, sqlite3_close);
    sqlite3_busy_timeout(database, 2000);
    // Before anything is written, so that a file that is set aside stays as it was found.
    CheckWhole();
    CheckLayout();
    Run("PRAGMA journal_mode = WAL");
    // With the write-ahead journal this spares a disk sync at each commit. A power cut may undo
    // the latest commits, and the kept copy then supplies its keys on the next opening.
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL)");
    ReadRows();
}

void Settings::CheckWhole() const {
    // The argument ends the check at its first finding. A sound file gives the single row "ok".
    const Statement check = Prepare(_database.get(), "PRAGMA integrity_check(1)");
    while (Step(check)) {
        if (const std::string finding = TextColumn(check, 0); finding != "ok") {
            throw StoreError(Format("Settings: the file is damaged ({0})", Replace(finding, "\n", " ")),
                             SQLITE_CORRUPT);
        }
    }
}

// A new file has no tables and passes. Any other layout is thrown as corruption, so that
// `OpenOrMend` sets the file aside like a damaged one.
void Settings::CheckLayout() const {
    List<std::string> tables;
    const Statement names = Prepare(_database.get(), "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (Step(names)) tables.Add(TextColumn(names, 0));
    List<Column> columns;
    const Statement layout = Prepare(_database.get(), "PRAGMA table_info(settings)");
    while (Step(layout)) {
        // `table_info` gives name, type, not-null flag, default and key position in columns 1 to
        // 5. The position counts from 1 and is 0 outside the key.
        columns.Add({TextColumn(layout, 1), TextColumn(layout, 2), sqlite3_column_int(layout.get(), 3) != 0,
                     sqlite3_column_int(layout.get(), 5) != 0});
    }
    // A store that some other program or version laid out would take writes that it cannot hold.
    if (!tables.empty() && (tables.Count() != 1 || tables[0] != "settings" || columns != kLayout)) {
        throw StoreError(Format("Settings: the file holds tables of another layout ({0})", Join(tables, ", ")),
                         SQLITE_CORRUPT);
    }
}

void Settings::ReadRows() {
    const Statement rows = Prepare(_database.get(), "SELECT key, type, value FROM settings");
    while (Step(rows)) {
        const std::string key = TextColumn(rows, 0);
        const int type = sqlite3_column_int(rows.get(), 1);
        // Any other type was written by something else; the key reads as absent and the next write replaces it.
        if (sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER || type < 0 || type > int(Type::Float)) {
            WriteLog(LogLevel::Warning, Format("Settings: {0} has a type of no known kind, and is passed over", key));
            continue;
        }
        _values.Set(key, {static_cast<Type>(type), TextColumn(rows, 2)});
    }
}

// The connection must be closed before this is called, and `Open` called after it to have a store
// again.
void Settings::SetAside() {
    std::string aside;
    try {
        aside = SetAsideDamaged(_path);
    } catch (const Error& error) {
        throw SettingsUnavailable(error.what());
    }
    // The journal belongs with its file, so that the copy can still be opened as it was.
    std::rename((_path + "-wal").c_str(), (aside + "-wal").c_str());
    // This is only the shared index of the journal, which SQLite rebuilds. Left behind, it would
    // lie beside the new store.
    RemovePath(_path + "-shm");
    _damagedPath = aside;
}

void Settings::StartAfresh() {
    if (_health != SettingsHealth::Lost) return;
    // Changes made while the store was lost are only in memory, so they are put back over whatever
    // `Open` reads.
    const Values held = _values;
    SetAside();
    Open();
    _values = held;
    _health = SettingsHealth::Sound;
    _isSaving = false;
    Save([] {});
}

void Settings::MendFromKept(const std::optional<Values>& kept) {
    // Taken before anything is mended: should the save below fail, `IsSaved` still answers false
    // for a key whose mended value has not reached the disk.
    _keptOnDisk = KeptValues();
    bool isMended = false, isKeptBehind = !kept;
    for (const std::string& key : _keptKeys) {
        const Value* held = _values.Find(key);
        const Value* saved = kept ? kept->Find(key) : nullptr;
        // The copy beside is written before the store, so where the two differ it is the newer.
        if (saved && (!held || *held != *saved)) {
            WriteLog(LogLevel::Warning, Format("Settings: {0} is taken from what was kept", key));
            _values.Set(key, *saved);
            isMended = true;
        }
        // Covers a key that the store has and the copy lacks, such as one newly registered as
        // kept.
        if (held && !saved) isKeptBehind = true;
    }
    if (!isMended && !isKeptBehind) return;
    // Writes both files whole again.
    _isSaving = false;
    Save([] {});
}

std::optional<Settings::Values> Settings::ReadKept() const {
    const std::optional<std::string> bytes = TryReadFile(KeptPathOf(_path));
    if (!bytes) return std::nullopt;
    // Searched from the end: Base64 holds no space, so the last match is the real check line even
    // if the word occurs earlier.
    const std::size_t checkAt = bytes->rfind(kKeptCheck);
    const bool isWhole = bytes->starts_with(kKeptHeader) && checkAt != std::string::npos &&
                         bytes->substr(checkAt + kKeptCheck.size()) == Base64Encode(Sha256(bytes->substr(0, checkAt)));
    if (!isWhole) {
        WriteLog(LogLevel::Warning, Format("Settings: {0} is damaged", KeptPathOf(_path)));
        return std::nullopt;
    }
    Values kept;
    for (const std::string& line :
         Split(bytes->substr(kKeptHeader.size(), checkAt - kKeptHeader.size()), '\n', EmptyPieces::Drop)) {
        const List<std::string> fields = Split(line, '\t');
        // One malformed line discards the whole copy, rather than mending from part of it.
        if (fields.Count() != 3) return std::nullopt;
        kept.Set(PercentDecode(fields[0]), {static_cast<Type>(ParseInt(fields[1])), PercentDecode(fields[2])});
    }
    return kept;
}

void Settings::WriteKept() const {
    std::string body(kKeptHeader);
    body += '\n';
    for (const std::string& key : _keptKeys) {
        if (const Value* value = _values.Find(key)) {
            // Key and text are percent-encoded so that a tab or line break inside them is not
            // taken for a separator. A key without a value gets no line.
            body += Format("{0}\t{1}\t{2}\n", PercentEncode(key), int(value->type), PercentEncode(value->text));
        }
    }
    WriteFile(KeptPathOf(_path), body + std::string(kKeptCheck) + Base64Encode(Sha256(body)));
}

std::string Settings::Folder() const { return FolderOf(_path); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    // A key stored under another type counts as absent, so the fallback is returned without any
    // conversion.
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
    // A key that was not there costs no write.
    if (!_values.Remove(key)) return;
    Save([&] {
        if (IsKept(key)) WriteKept();
        Run("DELETE FROM settings WHERE key = ?", {key});
    });
}

void Settings::DeleteAll() {
    _values.Clear();
    Save([&] {
        // Written without any values, so that the next opening does not restore the deleted keys
        // from the copy.
        WriteKept();
        Run("DELETE FROM settings");
    });
}

// The pointer leads into `_values`, so it must be used before the settings change again.
const std::string* Settings::Read(std::string_view key, Type type) const {
    const Value* value = _values.Find(key);
    return value && value->type == type ? &value->text : nullptr;
}

void Settings::Write(std::string_view key, const Value& value) {
    if (const Value* held = _values.Find(key); held && *held == value) return;
    _values.Set(key, value);
    Save([&] {
        // The kept copy goes first: a store that is written without it would be older than its copy.
        if (IsKept(key)) WriteKept();
        Run("REPLACE INTO settings VALUES (?, ?, ?)", {key, ToString(value.type), value.text});
    });
}

bool Settings::IsSaved(std::string_view key) const {
    // A store in memory has no disk to fall behind; a lost one has not begun its file yet.
    if (!_database) return _path.empty();
    const Value* held = _values.Find(key);
    const Value* saved = _keptOnDisk.Find(key);
    // Only kept keys are recorded in `_keptOnDisk`; for any other key this is true just while it
    // has no value.
    return held && saved ? *held == *saved : !held && !saved;
}

Settings::Values Settings::KeptValues() const {
    Values kept;
    for (const std::string& key : _keptKeys) {
        if (const Value* value = _values.Find(key)) kept.Set(key, *value);
    }
    return kept;
}

bool Settings::SaveNow() {
    // `_isSaving` means that the disk is in step with memory. Otherwise a full save is tried, and
    // the flag then tells whether it succeeded.
    if (_isSaving) return true;
    Save([] {});
    return _isSaving;
}

// `_values` must already hold the change, because after a failure `change` is skipped and
// everything is written from memory instead. It is called before this returns, so it may capture
// by reference.
void Settings::Save(const std::function<void()>& change) {
    if (!_database) return;
    try {
        try {
            _isSaving ? change() : SaveEverything();
        } catch (const StoreError& error) {
            if (!IsDamage(error.code)) throw;
            // An error thrown from here reaches the outer handler, so beginning again is tried
            // once a save and not in a loop.
            BeginAgainAfterDamage(error);
        }
        if (_isFailing) WriteLog(LogLevel::Normal, "Settings: saved again");
        _isSaving = true;
        _isFailing = false;
        _writeProblem.clear();
        _keptOnDisk = KeptValues();
    } catch (const Error& error) {
        _isSaving = false;
        // Only the first of several failures in a row is logged and reported. A successful save
        // clears the flag, and the next failure is told again.
        if (std::exchange(_isFailing, true)) return;
        _writeProblem = error.what();
        WriteLog(LogLevel::Warning,
                 Format("{0}; the settings are kept in memory until they can be saved", error.what()));
        // Called through a copy, so that the listener may replace or clear `onWriteFailed` while
        // it runs.
        if (const auto report = onWriteFailed) report(error.what());
    }
}

void Settings::BeginAgainAfterDamage(const Error& error) {
    WriteLog(LogLevel::Error, Format("{0}; setting {1} aside and saving everything in a new one", error.what(), _path));
    _database.reset();
    SetAside();
    // What is in memory holds every kept value, and the others as they stand now.
    const Values held = _values;
    Open();
    _values = held;
    SaveEverything();
    if (const auto report = onSetAside) report();
}

void Settings::SaveEverything() {
    WriteKept();
    // One transaction around the delete and the inserts: a failure halfway leaves the former rows
    // in place.
    Run("BEGIN");
    try {
        Run("DELETE FROM settings");
        for (const auto& [key, value] : _values) {
            Run("INSERT INTO settings VALUES (?, ?, ?)", {key, ToString(value.type), value.text});
        }
        Run("COMMIT");
    } catch (const Error&) {
        // Executed directly and not through `Run`, which could throw and replace the error that is
        // being passed on.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Settings::Run(const char* text, std::initializer_list<std::string_view> parameters) {
    if (!_database) return;
    const Statement statement = Prepare(_database.get(), text);
    int position = 0;
    for (const std::string_view parameter : parameters) {
        // An empty view may have a null pointer, which SQLite would bind as NULL and the NOT NULL
        // value column would refuse.
        const char* bytes = parameter.empty() ? "" : parameter.data();
        // `SQLITE_STATIC` makes no copy: the callers' strings, temporaries included, last until
        // `Run` returns. Everything is bound as text, and the INTEGER affinity of the type column
        // turns digits back into the number that `ReadRows` requires.
        sqlite3_bind_text(statement.get(), ++position, bytes, static_cast<int>(parameter.size()), SQLITE_STATIC);
    }
    Step(statement);
}
