#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/json.h"
#include "platform/runtime/list.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/shared.h"
#include "platform/runtime/small_list.h"

/// Lists the fields of a `Record` that travel as JSON, under their own names, after those of its base class:
/// `RECORD(WWWParamInput, _worldIdx, _worldId)`. A field is a number, a boolean, a text, an enumeration, a date, a
/// record, or a `Shared`, optional, `List`, `SmallList` or `OrderedMap` of those.
#define RECORD(Base, ...)                                       \
    void VisitFields(FieldVisitor& visitor) override {          \
        Base::VisitFields(visitor);                             \
        __VA_OPT__(visitor.Visit(#__VA_ARGS__, {__VA_ARGS__});) \
    }

class FieldVisitor;

/// The base of everything that is read from or written as JSON by its field names. Unknown keys are skipped, and a
/// missing or null key leaves its field as it was. Dates and lists of lists are written but never read.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    virtual void VisitFields(FieldVisitor&) {}
};

namespace detail {

void ReadJson(JsonValue json, bool& value);
void ReadJson(JsonValue json, float& value);
void ReadJson(JsonValue json, double& value);
void ReadJson(JsonValue json, Decimal& value);
void ReadJson(JsonValue json, std::string& value);
void ReadJson(JsonValue json, Record& record);
inline void ReadJson(JsonValue, DateTime&) {}

void WriteJson(JsonWriter& writer, bool value);
void WriteJson(JsonWriter& writer, std::int64_t value);
void WriteJson(JsonWriter& writer, float value);
void WriteJson(JsonWriter& writer, double value);
void WriteJson(JsonWriter& writer, Decimal value);
void WriteJson(JsonWriter& writer, DateTime value);
void WriteJson(JsonWriter& writer, const std::string& value);
void WriteJson(JsonWriter& writer, const Record& record);

template <class T>
concept JsonInteger = (std::is_integral_v<T> || std::is_enum_v<T>) && !std::is_same_v<T, bool>;

template <class T>
struct JsonCodec {
    static void Read(JsonValue json, T& value) { detail::ReadJson(json, value); }
    static void Write(JsonWriter& writer, const T& value) { WriteJson(writer, value); }
};

template <JsonInteger T>
struct JsonCodec<T> {
    static void Read(JsonValue json, T& value) { value = static_cast<T>(json.AsLong()); }
    static void Write(JsonWriter& writer, T value) { WriteJson(writer, static_cast<std::int64_t>(value)); }
};

template <class T>
struct JsonCodec<Shared<T>> {
    static void Read(JsonValue json, Shared<T>& value) {
        value = MakeShared<T>();
        JsonCodec<T>::Read(json, *value);
    }
    static void Write(JsonWriter& writer, const Shared<T>& value) {
        value ? JsonCodec<T>::Write(writer, *value) : writer.Raw("null");
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(JsonValue json, std::optional<T>& value) { JsonCodec<T>::Read(json, value.emplace()); }
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? JsonCodec<T>::Write(writer, *value) : writer.Raw("null");
    }
};

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<List<T>> = true;

template <class Items, class T>
struct ListCodec {
    static void Read(JsonValue json, Items& list) {
        if constexpr (!kIsList<T>) {
            list.clear();
            for (int i = 0, count = json.Count(); i < count; ++i) {
                T item{};
                if (!json[i].IsNull()) JsonCodec<T>::Read(json[i], item);
                list.Add(std::move(item));
            }
        }
    }
    static void Write(JsonWriter& writer, const Items& list) {
        writer.BeginArray();
        for (const auto& item : list) JsonCodec<T>::Write(writer, item);
        writer.EndArray();
    }
};
template <class T>
struct JsonCodec<List<T>> : ListCodec<List<T>, T> {};
template <class T, std::size_t N>
struct JsonCodec<SmallList<T, N>> : ListCodec<SmallList<T, N>, T> {};

template <class K, class V>
struct JsonCodec<OrderedMap<K, V>> {
    static void Read(JsonValue json, OrderedMap<K, V>& map) {
        map.Clear();
        json.ForEachMember([&](const std::string& key, JsonValue member) {
            if constexpr (JsonInteger<K>) {
                JsonCodec<V>::Read(member, map.GetOrAdd(static_cast<K>(ParseLong(key))));
            } else {
                JsonCodec<V>::Read(member, map.GetOrAdd(key));
            }
        });
    }
    static void Write(JsonWriter& writer, const OrderedMap<K, V>& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (JsonInteger<K>) {
                writer.Key(std::to_string(static_cast<std::int64_t>(key)));
            } else {
                writer.Key(key);
            }
            JsonCodec<V>::Write(writer, value);
        }
        writer.EndObject();
    }
};

}  // namespace detail

/// One field of a record, with its type erased so that a record costs the compiler next to nothing.
class Field {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Field>)
    Field(T& value) : _value(&value), _read(&ReadAs<T>), _write(&WriteAs<T>) {}

    void Read(JsonValue json) const { _read(json, _value); }
    void Write(JsonWriter& writer) const { _write(writer, _value); }

private:
    template <class T>
    static void ReadAs(JsonValue json, void* value) {
        detail::JsonCodec<T>::Read(json, *static_cast<T*>(value));
    }
    template <class T>
    static void WriteAs(JsonWriter& writer, const void* value) {
        detail::JsonCodec<T>::Write(writer, *static_cast<const T*>(value));
    }

    void* _value;
    void (*_read)(JsonValue, void*);
    void (*_write)(JsonWriter&, const void*);
};

class FieldVisitor {
public:
    virtual void VisitField(std::string_view name, const Field& field) = 0;
    /// `names` is the comma-separated list that `RECORD` was given.
    void Visit(std::string_view names, std::initializer_list<Field> fields);

protected:
    ~FieldVisitor() = default;
};

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    detail::JsonCodec<T>::Write(writer, value);
    return writer.Text();
}

/// Reads into an existing value. A field of the wrong type throws `ParseError`, naming the path to it.
template <class T>
void ReadJson(JsonValue json, T& value) {
    detail::JsonCodec<T>::Read(json, value);
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(JsonDocument(text).Root(), value);
    return value;
}
