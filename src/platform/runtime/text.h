#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/list.h"

// All text is UTF-8. Raw bytes travel in `std::string` too.

enum class EmptyPieces { Keep, Drop };

List<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
List<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// Up to `count` characters from the character `first`; a range beyond the text is cut short.
std::string Substring(std::string_view text, int first, int count = 1 << 30);

std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);
