#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/named_enum.h"

/// One argument of `Format`: text, a number, a boolean, an enumeration or a date.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _text(text) {}
    FormatArgument(const char* text) : _text(text) {}
    FormatArgument(std::string text) : _text(std::move(text)) {}
    FormatArgument(char character) : _text(1, character) {}
    template <std::same_as<bool> T>
    FormatArgument(T value) : _text(value ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T value) : _kind(Kind::Exact), _exact(value) {}
    FormatArgument(Decimal value) : _kind(Kind::Exact), _exact(value) {}
    FormatArgument(float value) : _kind(Kind::Float), _real(value) {}
    FormatArgument(double value) : _kind(Kind::Double), _real(value) {}
    FormatArgument(DateTime value) : _kind(Kind::Date), _date(value) {}
    /// By name where the names are known, otherwise as a number.
    template <class E>
        requires std::is_enum_v<E>
    FormatArgument(E value) {
        if constexpr (NamedEnum<E>) {
            _text = EnumName(value);
        } else {
            *this = static_cast<std::int64_t>(value);
        }
    }

    std::string ToString(std::string_view style) const;

private:
    enum class Kind { Text, Exact, Float, Double, Date };

    Kind _kind = Kind::Text;
    std::string _text;
    Decimal _exact;
    double _real = 0;
    DateTime _date;
};

/// `Format` with a list of arguments built at run time.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills `{0}`, `{1,5}`, `{0:N0}`, `{0:F2}`, `{0:D2}`, `{0:00}`, `{0:#,##0.##}` and the like; `{{` is a brace.
/// Formats come from data, so a bad one throws `ParseError`. The result never depends on the locale.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// One value as `Format` would write it: `ToString(1234, "N0")` is "1,234".
inline std::string ToString(const FormatArgument& value, std::string_view style = "") { return value.ToString(style); }
