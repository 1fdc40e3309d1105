/*
 * Turns attribute text into typed values, and pairs the fields that `STORED` lists with the
 * attribute names that set them. The bool and `Vec3` parsers write to the field only once the
 * whole text is accepted, so a throw leaves it unchanged.
 */
#include "platform/engine/stored_field.h"

Color ParseColor(std::string_view text) {
    if (const auto named = findNamedColor ? findNamedColor(text) : std::nullopt) return *named;
    if (const auto color = Color::TryParseHex(text)) return *color;
    throw ParseError(Format("\"{0}\" is not a colour", text));
}

Vec2 ParseVec2(std::string_view text) {
    const List<std::string> numbers = Split(text, ',');
    if (numbers.Count() > 2) throw ParseError(Format("\"{0}\" is not a pair of numbers", text));
    return {ParseFloat(numbers.front()), ParseFloat(numbers.back())};
}

void detail::ParseStored(std::string_view text, Node&, bool& value) {
    if (text != "true" && text != "false") throw ParseError(Format("\"{0}\" is neither true nor false", text));
    value = text == "true";
}

void detail::ParseStored(std::string_view text, Node&, Vec3& value) {
    const bool hasZ = Split(text, ',').Count() == 3;
    const std::size_t lastComma = text.rfind(',');
    // "1,2,3" splits at its last comma into the pair "1,2" and a z of 3. Four numbers go to
    // `ParseVec2`, which throws.
    value = hasZ ? Vec3(ParseVec2(text.substr(0, lastComma)), ParseFloat(text.substr(lastComma + 1))) : ParseVec2(text);
}

void AddStoredFields(StoredFields& fields, std::string_view names, std::initializer_list<StoredField> values) {
    for (const StoredField& value : values) {
        const std::string_view listed = names.substr(0, names.find(','));
        // The last name has no comma after it, so the cut is capped at what remains.
        names.remove_prefix(std::min(listed.size() + 1, names.size()));
        const std::string_view name = Trim(listed);
        fields.emplace_back(name.substr(name.starts_with('_')), value);
    }
}
