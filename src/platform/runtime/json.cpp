/*
 * Wraps the nlohmann library so that the header needs none of its types. JsonDocument checks the
 * depth, parses the text and owns the tree; a JsonValue is a bare pointer into it and must not
 * outlive the last copy of its document. Typed reads go through Expect, which turns a wrong type
 * into a ParseError. JsonWriter builds no tree: it appends to its text and tracks commas with one
 * flag.
 */
#include "platform/runtime/json.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace {

using Json = nlohmann::json;

// Level 64 is still accepted; opening a 65th throws.
constexpr int kDeepestJson = 64;

const Json& JsonAt(const void* node) { return *static_cast<const Json*>(node); }

const Json& Expect(const void* node, bool (Json::*isType)() const noexcept, const char* type) {
    const Json& json = JsonAt(node);
    if (!(json.*isType)()) throw ParseError(Format("expected {0}, found {1}", type, json.type_name()));
    return json;
}

// Compact output. Invalid UTF-8 is replaced, where the library's default would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void CheckJsonDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        if (*at == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not seem to end the string and expose
            // brackets inside it.
            at += *at == '\\' && at + 1 < end;
        } else if (*at == ']' || *at == '}') {
            --depth;
        } else if ((*at == '[' || *at == '{') && ++depth > kDeepestJson) {
            throw ParseError(Format("JSON is nested too deeply at offset {0}", at - text.data()));
        }
    }
}

}  // namespace

JsonValue::JsonValue() {
    // One shared null gives a missing member a real node to point at. It can be asked IsNull, but
    // a further lookup by key throws, since null is not an object.
    static const Json kNull;
    _node = &kNull;
}

bool JsonValue::IsNull() const { return JsonAt(_node).is_null(); }
bool JsonValue::IsNumber() const { return JsonAt(_node).is_number(); }
bool JsonValue::IsString() const { return JsonAt(_node).is_string(); }
bool JsonValue::IsArray() const { return JsonAt(_node).is_array(); }
bool JsonValue::IsObject() const { return JsonAt(_node).is_object(); }

bool JsonValue::AsBool() const {
    return IsNumber() ? AsLong() != 0 : Expect(_node, &Json::is_boolean, "a boolean").get<bool>();
}

std::int64_t JsonValue::AsLong() const {
    const Json& json = Expect(_node, &Json::is_number, "a number");
    return json.is_number_float() ? ToInt64(json.get<double>()) : json.get<std::int64_t>();
}

double JsonValue::AsDouble() const { return Expect(_node, &Json::is_number, "a number").get<double>(); }

std::string JsonValue::AsString() const {
    // Written anew from the parsed value, so 1.50 in the source comes back as 1.5.
    if (IsNumber() || JsonAt(_node).is_boolean()) return ToJson();
    return Expect(_node, &Json::is_string, "a string").get<std::string>();
}

int JsonValue::Count() const { return static_cast<int>(Expect(_node, &Json::is_array, "an array").size()); }

JsonValue JsonValue::operator[](int index) const {
    // The library does not check the bounds of a const array itself.
    if (index < 0 || index >= Count()) ThrowOutOfRange(index, Count());
    return JsonValue(&JsonAt(_node)[index]);
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const auto& members = Expect(_node, &Json::is_object, "an object").get_ref<const Json::object_t&>();
    // A plain const lookup in the library requires the key to exist, hence find. An absent member
    // and one set to null look alike to the caller.
    const auto member = members.find(key);
    return member == members.end() ? JsonValue() : JsonValue(&member->second);
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const {
    // Members come in key order, not in the order of the text.
    for (const auto& [key, value] : Expect(_node, &Json::is_object, "an object").get_ref<const Json::object_t&>()) {
        visit(key, JsonValue(&value));
    }
}

std::string JsonValue::ToJson() const { return Dump(JsonAt(_node)); }

JsonDocument::JsonDocument(std::string_view text) {
    // Must run before the parse, so that text nested too deeply never becomes a tree.
    CheckJsonDepth(text);
    try {
        _root = std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw ParseError(Format("Malformed JSON at offset {0}", error.byte));
    } catch (const Json::exception&) {
        throw ParseError("Malformed JSON: a number is out of range");
    }
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    _text += ':';
    // The value after the colon must not get a comma, though String has just asked for one.
    _needsComma = false;
}

void JsonWriter::String(std::string_view text) {
    const auto isPlain = [](char character) {
        return character >= ' ' && character < 127 && character != '"' && character != '\\';
    };
    Raw(std::all_of(text.begin(), text.end(), isPlain) ? '"' + std::string(text) + '"' : Dump(Json(text)));
}

void JsonWriter::Raw(std::string_view json) {
    // Separates this item from an earlier one and marks that the next needs a comma.
    if (std::exchange(_needsComma, true)) _text += ',';
    _text += json;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Raw, which could put a comma before the bracket. The flag then serves the next
    // sibling, as in [{},{}].
    _text += bracket;
    _needsComma = true;
}
