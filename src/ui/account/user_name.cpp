/*
 * Checks a proposed user name and reports the first fault found: a prohibited word, then the
 * length, then the characters.
 */
#include "ui/account/user_name.h"

#include "design/table_manager.h"
#include "platform/runtime/pattern.h"

UserName::Fault UserName::Check(const std::string& name) {
    static const Pattern kWhiteSpace(R"([\s\v\x{85}\p{Z}])");
    if (Tables().CheckProhibitedWords(name)) return Fault::ProhibitedWord;
    if (const int length = CharacterCount(name); length < kMinLength || length > kMaxLength) return Fault::Length;
    // White space is refused even where the configured filter would let it through.
    if (kWhiteSpace.OccursIn(name) || !Pattern(Tables().GameConfig("INPUTFILTER")).OccursIn(name)) {
        return Fault::Characters;
    }
    return Fault::None;
}
