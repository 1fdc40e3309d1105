#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/handle.h"
#include "platform/runtime/color.h"

class Component;
class Node;

/// Lists the fields of a component that a layout may set: `STORED(Component, _speed, _target)` reads the attributes
/// "speed" and "target". A field is a number, a boolean, a text, a named enumeration, a `Vec2`, `Vec3` or `Color`
/// ("1,2"; "#RRGGBB" or a theme colour), a `Handle` (a path from the component's node; "." and ".." work), or a
/// `List` of those (separated by ";").
#define STORED(Base, ...)                                     \
    void ListStoredFields(StoredFields& fields) override {    \
        Base::ListStoredFields(fields);                       \
        AddStoredFields(fields, #__VA_ARGS__, {__VA_ARGS__}); \
    }

/// The copy of each node and component of a subtree that was cloned.
using CloneMap = OrderedMap<const EngineObject*, EngineObject*>;

/// "#RRGGBB", "#RRGGBBAA" or a name that `findNamedColor` knows.
Color ParseColor(std::string_view text);
/// The theme sets this.
inline std::optional<Color> (*findNamedColor)(std::string_view name) = nullptr;
/// "x,y", or one number for both.
Vec2 ParseVec2(std::string_view text);

namespace detail {

void ParseStored(std::string_view text, Node&, bool& value);
void ParseStored(std::string_view text, Node&, Vec3& value);
inline void ParseStored(std::string_view text, Node&, float& value) { value = ParseFloat(text); }
inline void ParseStored(std::string_view text, Node&, std::string& value) { value = text; }
inline void ParseStored(std::string_view text, Node&, Vec2& value) { value = ParseVec2(text); }
inline void ParseStored(std::string_view text, Node&, Color& value) { value = ParseColor(text); }
template <std::integral T>
void ParseStored(std::string_view text, Node&, T& value) {
    value = ParseInteger<T>(text);
}
template <class E>
    requires std::is_enum_v<E>
void ParseStored(std::string_view text, Node&, E& value) {
    if constexpr (NamedEnum<E>) {
        value = ParseEnum<E>(text);
    } else {
        value = static_cast<E>(ParseInt(text));
    }
}
template <class T, std::same_as<Node> Owner>
void ParseStored(std::string_view text, Owner& owner, Handle<T>& value) {
    value = owner.template Find<T>(text);
}
template <class T>
void ParseStored(std::string_view text, Node& owner, List<T>& values) {
    values.clear();
    for (const std::string& item : Split(text, ';', EmptyPieces::Drop))
        ParseStored(Trim(item), owner, values.emplace_back());
}

template <class T>
void RemapStored(const CloneMap&, T&) {}
template <class T>
void RemapStored(const CloneMap& copies, Handle<T>& value) {
    if (EngineObject* copy = copies.Get(value.Get())) value = static_cast<T*>(copy);
}
template <class T>
void RemapStored(const CloneMap& copies, List<Handle<T>>& values) {
    for (Handle<T>& value : values) RemapStored(copies, value);
}

}  // namespace detail

class StoredField {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, StoredField>)
    StoredField(T& value)
        : _value(&value),
          _parse([](std::string_view text, Node& owner, void* at) {
              detail::ParseStored(text, owner, *static_cast<T*>(at));
          }),
          _remap([](const CloneMap& copies, void* at) { detail::RemapStored(copies, *static_cast<T*>(at)); }) {}

    void Parse(std::string_view text, Node& owner) const { _parse(text, owner, _value); }
    /// Points references into a cloned subtree at their copies.
    void Remap(const CloneMap& copies) const { _remap(copies, _value); }

private:
    void* _value;
    void (*_parse)(std::string_view, Node&, void*);
    void (*_remap)(const CloneMap&, void*);
};

/// By attribute name.
using StoredFields = List<std::pair<std::string_view, StoredField>>;

void AddStoredFields(StoredFields& fields, std::string_view names, std::initializer_list<StoredField> values);
