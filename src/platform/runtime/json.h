#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// A view of one value of a `JsonDocument`. Asking for the wrong type throws `ParseError`.
class JsonValue {
public:
    /// Null.
    JsonValue();

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    /// A string as it stands; a number or a boolean as it is written.
    std::string AsString() const;

    /// The length of an array.
    int Count() const;
    JsonValue operator[](int index) const;
    /// Null when there is no such member.
    JsonValue operator[](std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, JsonValue value)>& visit) const;

    std::string ToJson() const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : _node(node) {}

    const void* _node;
};

/// Parsed JSON text. Malformed or too deeply nested text throws `ParseError`, naming the place.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    JsonValue Root() const { return JsonValue(_root.get()); }

private:
    std::shared_ptr<const void> _root;
};

/// Writes compact JSON text, and puts the commas where they belong.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);
    void String(std::string_view text);
    /// A value that is JSON text already.
    void Raw(std::string_view json);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string _text;
    bool _needsComma = false;
};
