#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

/// A regular expression over Unicode text. It matches in linear time, so it may come from downloaded data.
class Pattern {
public:
    /// Throws `ParseError` on a bad expression.
    explicit Pattern(std::string_view expression);

    bool OccursIn(std::string_view text) const;
    bool Matches(std::string_view wholeText) const;
    /// In `replacement`, `\1` stands for the first group.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<const re2::RE2> _compiled;
};
