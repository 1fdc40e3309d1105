/*
 * Rebuilds an enumeration's names and values from the text of its declaration, by the counting
 * rule of the language: "Spring = 1, Summer" gives 1 and 2. The names are views into that text,
 * which must outlive the table.
 */
#include "platform/runtime/named_enum.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace detail {

EnumTable::EnumTable(std::string_view declaration) {
    const auto plainName = [](std::string_view name) {
        name = Trim(name);
        return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
    };
    std::int64_t next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma after it, so the cut stops at the end.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const std::size_t equals = member.find('=');
        if (equals != member.npos) {
            const std::string_view given = plainName(member.substr(equals + 1));
            const auto earlier = ValueOf(given);
            // Base 0 also reads hexadecimal and octal literals; digit separators must go first, as
            // stoll would stop at them.
            next = earlier ? *earlier : std::stoll(Replace(given, "'", ""), nullptr, 0);
        }
        _members.Add({plainName(member.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(std::int64_t value) const {
    // When several names share a value, the first declared is the one written.
    const int index = _members.FindIndex([&](const Member& member) { return member.value == value; });
    return index >= 0 ? std::string(_members[index].name) : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const int index = _members.FindIndex([&](const Member& member) { return member.name == name; });
    return index >= 0 ? std::optional(_members[index].value) : std::nullopt;
}

}  // namespace detail
