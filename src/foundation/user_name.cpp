/*
 * Judges a player's name by patterns from the design tables and a fixed length range, stopping at
 * the first fault: prohibited words, then length, then characters.
 */
#include "foundation/user_name.h"

#include "design/table_manager.h"
#include "platform/runtime/pattern.h"

namespace {

/// Whether a pattern from the tables occurs in the name; one that does not compile gives `broken`.
bool Occurs(const std::string& expression, const std::string& name, bool broken) {
    try {
        return Pattern(expression).OccursIn(name);
    } catch (const Error&) {
        // For the input filter `broken` is false, so a filter that does not compile counts as not
        // matched, and HasForbiddenCharacters then refuses the name.
        return broken;
    }
}

}  // namespace

bool UserName::HasProhibitedWord(const std::string& name) { return Tables().CheckProhibitedWords(name); }

bool UserName::HasForbiddenCharacters(const std::string& name) {
    static const Pattern kWhiteSpace(R"([\s\v\x{85}\p{Z}])");
    return kWhiteSpace.OccursIn(name) || !Occurs(Tables().GameConfig("INPUTFILTER"), name, false);
}

std::string UserName::Cut(const std::string& name, int maxCharacters) {
    // Cutting the decoded text keeps a character of several bytes whole; cutting the bytes could
    // split it.
    const std::u32string characters = DecodeUtf8(name);
    if (std::ssize(characters) <= maxCharacters) return name;
    return EncodeUtf8(std::u32string_view(characters).substr(0, static_cast<std::size_t>(maxCharacters)));
}

int UserName::Utf16Length(const std::string& name) {
    int units = 0;
    // Code points above 0xFFFF need a surrogate pair in UTF-16, hence two units.
    for (const char32_t character : DecodeUtf8(name)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

UserName::Fault UserName::Check(const std::string& name) {
    if (HasProhibitedWord(name)) return Fault::ProhibitedWord;
    if (const int length = CharacterCount(name); length < kMinLength || length > kMaxLength) return Fault::Length;
    if (HasForbiddenCharacters(name)) return Fault::Characters;
    return Fault::None;
}
