#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

struct sqlite3;

/// What opening the store found in its file.
enum class SettingsHealth {
    Sound,
    /// The file was damaged and has been set aside; the kept values were taken from the file beside it.
    Repaired,
    /// The file is damaged and the kept values are not to be had. Until `StartAfresh` the store lives in memory and
    /// the damaged file stays where it is, so that a copy that the player puts back can be tried again.
    Lost,
};

/// The store cannot be used at all: a folder in its place, no right to write it, no room to open it.
class SettingsUnavailable : public Error {
public:
    explicit SettingsUnavailable(const std::string& what, bool isDiskFull = false)
        : Error(what), isDiskFull(isDiskFull) {}
    bool isDiskFull;
};

/// Names a key whose value must outlive a damaged store: `const KeptSetting kKeptGuest("Option_GuestID");`.
struct KeptSetting {
    explicit KeptSetting(std::string_view key);
    static const List<std::string>& All();
};

/// The device's key-value store. Each write is saved at once. A key read as another type than it was written with
/// gives the fallback.
class Settings {
public:
    static Settings& Instance() { return Service<Settings>(); }

    /// A store in memory, which is what tests get.
    Settings();
    /// A store in a file that only its owner can read. The kept keys are also written, whole and atomically, to a
    /// small file beside it, from which a damaged store is mended. A damaged file is set aside under a name that no
    /// earlier copy has. Throws `SettingsUnavailable`.
    explicit Settings(const std::string& path, const List<std::string>& keptKeys = KeptSetting::All());

    bool HasKey(std::string_view key) const { return _values.Contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value) { Write(key, {Type::String, std::string(value)}); }
    void SetInt(std::string_view key, int value) { Write(key, {Type::Int, ToJson(value)}); }
    void SetFloat(std::string_view key, float value) { Write(key, {Type::Float, ToJson(value)}); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    SettingsHealth Health() const { return _health; }
    /// The damaged file: where it was set aside, or where it still lies while the store is `Lost`.
    const std::string& DamagedPath() const { return _damagedPath; }
    /// Gives up what a `Lost` store held: sets the damaged file aside and begins an empty store in its place.
    void StartAfresh();

    /// False from a write that did not reach the disk until one does. Values are kept in memory meanwhile, and the
    /// next write that succeeds saves them all.
    bool IsSaving() const { return !_isFailing; }
    /// Whether a kept key's value is the one on the disk.
    bool IsSaved(std::string_view key) const;
    /// Tries again to save what is owed. True when everything is saved.
    bool SaveNow();
    /// The store's file, and its folder.
    const std::string& Path() const { return _path; }
    std::string Folder() const;
    /// Why writes fail, from the first failure of a run until a write succeeds.
    const std::string& WriteProblem() const { return _writeProblem; }
    /// Called once when writes begin to fail, with the reason.
    std::function<void(const std::string& reason)> onWriteFailed;
    /// Called when a write found the file damaged, which is then set aside as `DamagedPath()` and everything saved
    /// again in a new one.
    std::function<void()> onSetAside;

private:
    enum class Type { String, Int, Float };
    struct Value {
        Type type;
        std::string text;
        bool operator==(const Value&) const = default;
    };
    using Values = OrderedMap<std::string, Value>;

    void OpenOrMend();
    void Open();
    /// SQLite reads only the pages that a statement needs, so damage elsewhere would show only at a later write.
    void CheckWhole() const;
    void CheckLayout() const;
    void ReadRows();
    void SetAside();
    void MendFromKept(const std::optional<Values>& kept);
    std::optional<Values> ReadKept() const;
    void WriteKept() const;
    bool IsKept(std::string_view key) const { return _keptKeys.Contains(std::string(key)); }
    const std::string* Read(std::string_view key, Type type) const;
    void Write(std::string_view key, const Value& value);
    /// Runs the writes of one change, after the ones that failed before it.
    void Save(const std::function<void()>& change);
    void BeginAgainAfterDamage(const Error& damage);
    Values KeptValues() const;
    void SaveEverything();
    void Run(const char* text, std::initializer_list<std::string_view> parameters = {});

    std::string _path;
    List<std::string> _keptKeys;
    std::shared_ptr<sqlite3> _database;
    Values _values;
    SettingsHealth _health = SettingsHealth::Sound;
    std::string _damagedPath;
    /// False while a write is owed: the next one saves every value.
    bool _isSaving = true;
    /// From a failed write until one succeeds, so that a run of failures is reported once.
    bool _isFailing = false;
    std::string _writeProblem;
    /// The kept keys as the disk holds them.
    Values _keptOnDisk;
};
