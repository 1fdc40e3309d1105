/*
 * Cuts, joins, trims, recodes and escapes text held as bytes. Several functions rest on others
 * here: `Replace` is a split followed by a join, and counting or cutting by character decodes to
 * code points first, since a UTF-8 character may span several bytes. Results are new strings,
 * except that `Trim` returns a view into its argument.
 */
#include "platform/runtime/text.h"

#include <utf8cpp/utf8.h>

#include <charconv>

List<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

List<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    List<std::string> pieces;
    // With `Keep` there is one piece more than there are separators: "a,,b" gives "a", "" and "b",
    // and empty text gives one empty piece. With `Drop` those two give "a", "b" and nothing.
    while (true) {
        // An empty separator would be found at position 0 forever, so the text is then taken as
        // one piece.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, not by `text` being empty, so {"", "a"} joined
        // by "," gives ",a".
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    const auto isBlank = [](char character) { return character == ' ' || (character >= '\t' && character <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// An empty `from` splits nothing, so the text comes back unchanged. Inserted text is not searched
// again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Bytes of multi-byte characters lie outside A to Z and pass through untouched.
    for (char& character : lower) character += character >= 'A' && character <= 'Z' ? 'a' - 'A' : 0;
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& character : upper) character -= character >= 'a' && character <= 'z' ? 'a' - 'A' : 0;
    return upper;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        // The unchecked conversion is enough because `find_invalid` has just vetted everything up
        // to `invalid`.
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        // Skips one byte only, so a broken sequence can give several U+FFFD, but a good character
        // right after a bad byte is not lost.
        at = invalid + 1;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Surrogates and values above U+10FFFF have no UTF-8 form, and the unchecked append would
        // write them regardless.
        const bool isValid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        utf8::unchecked::append(isValid ? character : U'\uFFFD', std::back_inserter(text));
    }
    return text;
}

// Counts code points, so a letter followed by a combining accent counts as two.
int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = DecodeUtf8(text);
    return EncodeUtf8(
        characters.substr(std::min<std::size_t>(std::max(first, 0), characters.size()), std::max(count, 0)));
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char& character : text) {
        // The cast matters because `isalnum` is undefined for negative values, which bytes above
        // 127 become where `char` is signed.
        const bool isPlain = std::isalnum(static_cast<unsigned char>(character)) || Contains("-._~", {&character, 1});
        encoded += isPlain ? std::string(1, character) : "%" + ToUpper(ToHex({&character, 1}));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must exist and parse: "%41" becomes "A", while "100%" and "%4g" keep their
        // percent sign as it stands. A plus sign is not turned into a space.
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[at];
        at += isEscape ? 2 : 0;
    }
    return decoded;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The byte is unsigned so that the shift yields 0 to 15: 0xAF gives "a" then "f".
    for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}
