#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

struct sqlite3;

/// The device's key-value store. Each write is saved at once. A key read as another type than it was written with
/// gives the fallback.
class Settings {
public:
    static Settings& Instance() { return Service<Settings>(); }

    /// A store in memory, which is what tests get.
    Settings();
    /// A store in a file that only its owner can read. A damaged file is set aside and a new one begun.
    explicit Settings(const std::string& path);

    bool HasKey(std::string_view key) const { return _values.Contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value) { Write(key, {Type::String, std::string(value)}); }
    void SetInt(std::string_view key, int value) { Write(key, {Type::Int, ToJson(value)}); }
    void SetFloat(std::string_view key, float value) { Write(key, {Type::Float, ToJson(value)}); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    enum class Type { String, Int, Float };
    struct Value {
        Type type;
        std::string text;
        bool operator==(const Value&) const = default;
    };

    void Open(const std::string& path);
    const std::string* Read(std::string_view key, Type type) const;
    void Write(std::string_view key, const Value& value);
    void Run(const char* text, std::initializer_list<std::string_view> parameters = {});

    std::shared_ptr<sqlite3> _database;
    OrderedMap<std::string, Value> _values;
};
