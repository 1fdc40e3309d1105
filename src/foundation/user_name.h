#pragma once

#include "platform/runtime/runtime.h"

/// The rules that a player's name has to follow.
namespace UserName {

constexpr int kMinLength = 2;
constexpr int kMaxLength = 10;

/// Each value is the id of the text that explains it.
enum class Fault { None = 0, ProhibitedWord = 54863, Length = 54864, Characters = 54865 };

Fault Check(const std::string& name);

/// Whether any pattern of the prohibited words occurs in the name; a broken pattern counts as one that does.
bool HasProhibitedWord(const std::string& name);
/// Whitespace of any script, or a character outside the configured filter.
bool HasForbiddenCharacters(const std::string& name);
/// The length as UTF-16 counts it, which is how names are measured: a character beyond the basic plane counts twice.
int Utf16Length(const std::string& name);
/// The first characters of a name, counted as characters and not as bytes.
std::string Cut(const std::string& name, int maxCharacters);

}  // namespace UserName
