/*
 * Wraps an RE2 expression that is compiled once, in the constructor, and shared by the copies of a
 * `Pattern`.
 */
#include "platform/runtime/pattern.h"

#include <re2/re2.h>

#include "platform/runtime/format.h"

Pattern::Pattern(std::string_view expression) : _compiled(std::make_shared<RE2>(expression, RE2::Quiet)) {
    // `RE2::Quiet` keeps RE2 from logging a bad expression, so this exception is what reports it.
    if (!_compiled->ok()) throw ParseError(Format("Bad pattern \"{0}\": {1}", expression, _compiled->error()));
}

bool Pattern::OccursIn(std::string_view text) const { return RE2::PartialMatch(text, *_compiled); }
bool Pattern::Matches(std::string_view wholeText) const { return RE2::FullMatch(wholeText, *_compiled); }

std::string Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
    std::string replaced(text);
    RE2::GlobalReplace(&replaced, *_compiled, replacement);
    return replaced;
}
