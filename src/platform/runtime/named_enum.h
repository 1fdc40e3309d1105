#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/list.h"

/// Declares an `enum class` whose names are available as text: `NAMED_ENUM(Season, int, Spring = 1, Summer);`.
/// A given value is an integer literal or an earlier name. A trailing underscore, which keeps a name from being a
/// keyword, is not part of the text.
#define NAMED_ENUM(Name, Underlying, ...)                                \
    enum class Name : Underlying { __VA_ARGS__ };                        \
    constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

/// `NAMED_ENUM` inside a class.
#define NESTED_ENUM(Name, Underlying, ...)                                      \
    enum class Name : Underlying { __VA_ARGS__ };                               \
    friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

namespace detail {

class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    explicit EnumTable(std::string_view declaration);
    const List<Member>& Members() const { return _members; }
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    List<Member> _members;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable kTable(EnumDeclaration(E{}));
    return kTable;
}

}  // namespace detail

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return detail::TableOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
    const auto value = detail::TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view name) {
    if (const auto value = TryParseEnum<E>(name)) return *value;
    throw ParseError("\"" + std::string(name) + "\" is not a " + TypeName(typeid(E)));
}

/// Every member, in declared order.
template <NamedEnum E>
List<E> EnumValues() {
    return detail::TableOf<E>().Members().Map([](const auto& member) { return static_cast<E>(member.value); });
}

/// The number behind any enumeration.
template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}
