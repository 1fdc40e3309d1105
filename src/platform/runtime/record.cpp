/*
 * Moves records to and from JSON with one visitor for each direction. `ReadJson` and `WriteJson`
 * hand their visitor to `Record::VisitFields`, `FieldVisitor::Visit` pairs the listed names with
 * the fields, and each `Field` goes through its codec, which comes back here for simple values and
 * nested records.
 */
#include "platform/runtime/record.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {

struct FieldReader final : FieldVisitor {
    explicit FieldReader(JsonValue object) : object(object) {}

    void VisitField(std::string_view name, const Field& field) override {
        const JsonValue member = object[name];
        if (member.IsNull()) return;
        try {
            field.Read(member);
        } catch (const ParseError& error) {
            // Each level puts its own name in front as the error travels up, so a bad `b` inside
            // `a` reads "a: b: ...".
            throw ParseError(Format("{0}: {1}", name, error.what()));
        }
    }

    JsonValue object;
};

struct FieldWriter final : FieldVisitor {
    explicit FieldWriter(JsonWriter& writer) : writer(writer) {}

    void VisitField(std::string_view name, const Field& field) override {
        writer.Key(name);
        field.Write(writer);
    }

    JsonWriter& writer;
};

/// The shortest text that reads back the same. JSON has no infinity and no NaN.
template <class Real>
std::string ShortestText(Real value) {
    if (!std::isfinite(value)) return "null";
    // Fixed notation has no exponent and can grow long: the largest double takes 309 digits and
    // the smallest, 5e-324, takes 326 characters. Both fit, even with a sign.
    std::array<char, 400> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

}  // namespace

void FieldVisitor::Visit(std::string_view names, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        const std::string_view listed = names.substr(0, names.find(','));
        // Names and fields come in the same order, so each turn cuts one name off the front: "_a,
        // _b" gives "_a" and leaves " _b". The last name has no comma after it, and `min` keeps
        // the cut within the text.
        names.remove_prefix(std::min(listed.size() + 1, names.size()));
        const std::string_view name = Trim(listed);
        // A trailing underscore only keeps a name from being a keyword.
        VisitField(name.substr(0, name.size() - name.ends_with('_')), field);
    }
}

namespace detail {

void ReadJson(JsonValue json, bool& value) { value = json.AsBool(); }
void ReadJson(JsonValue json, float& value) { value = static_cast<float>(json.AsDouble()); }
void ReadJson(JsonValue json, double& value) { value = json.AsDouble(); }
void ReadJson(JsonValue json, std::string& value) { value = json.AsString(); }

void ReadJson(JsonValue json, Decimal& value) {
    // The text is tried first, since a detour through a double can lose decimal digits.
    const auto exact = Decimal::TryParse(json.AsString());
    value = exact ? *exact : Decimal(json.AsDouble());
}

void ReadJson(JsonValue json, Record& record) {
    if (!json.IsObject()) throw ParseError("expected an object");
    FieldReader reader(json);
    record.VisitFields(reader);
}

void WriteJson(JsonWriter& writer, bool value) { writer.Raw(value ? "true" : "false"); }
// Integers and enumerations arrive already widened by `JsonCodec`, so one overload serves them.
void WriteJson(JsonWriter& writer, std::int64_t value) { writer.Raw(std::to_string(value)); }
// Kept apart from double so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void WriteJson(JsonWriter& writer, float value) { writer.Raw(ShortestText(value)); }
void WriteJson(JsonWriter& writer, double value) { writer.Raw(ShortestText(value)); }
void WriteJson(JsonWriter& writer, Decimal value) { writer.Raw(value.ToString()); }
void WriteJson(JsonWriter& writer, DateTime value) { writer.String(value.ToIso8601()); }
void WriteJson(JsonWriter& writer, const std::string& value) { writer.String(value); }

void WriteJson(JsonWriter& writer, const Record& record) {
    FieldWriter fields(writer);
    writer.BeginObject();
    // One listing of the fields serves both directions; the writer changes nothing.
    const_cast<Record&>(record).VisitFields(fields);
    writer.EndObject();
}

}  // namespace detail
