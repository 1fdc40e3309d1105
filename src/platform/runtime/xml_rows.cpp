#include "platform/runtime/xml_rows.h"

#include <array>
#include <cstdint>

namespace {

// What each byte can be, looked up once a byte.
enum CharClass : std::uint8_t { kSpace = 1, kNameStart = 2, kName = 4, kPlainValue = 8 };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int character = 0; character < 256; ++character) {
        const bool letter = (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
        const bool digit = character >= '0' && character <= '9';
        std::uint8_t& found = classes[character];
        if (character == ' ' || character == '\t' || character == '\n' || character == '\r') found |= kSpace;
        if (letter || character == '_' || character == ':') found |= kNameStart | kName;
        if (digit || character == '-' || character == '.') found |= kName;
        // A value holding anything else is looked at more closely.
        if (character >= ' ' && character != '&' && character != '<' && character != '"' && character != '\'')
            found |= kPlainValue;
    }
    return classes;
}();

bool Is(char character, CharClass kind) { return (kClasses[static_cast<unsigned char>(character)] & kind) != 0; }

/// The code point of a numeric reference without its "&#" and ";", or nothing when it is not one that any
/// parser reads alike.
std::optional<char32_t> NumericReference(std::string_view digits) {
    const bool isHex = digits.starts_with('x');
    if (isHex) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    char32_t value = 0;
    for (const char digit : digits) {
        int number = -1;
        if (digit >= '0' && digit <= '9') number = digit - '0';
        if (isHex && digit >= 'a' && digit <= 'f') number = digit - 'a' + 10;
        if (isHex && digit >= 'A' && digit <= 'F') number = digit - 'A' + 10;
        if (number < 0) return std::nullopt;
        value = value * (isHex ? 16 : 10) + number;
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

/// What a reference that begins a text stands for, with its length, or nothing for one that is left to the parser.
std::optional<std::pair<char32_t, std::size_t>> Reference(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [name, character] : kNamed) {
        if (text.starts_with(name)) return std::pair<char32_t, std::size_t>(character, name.size());
    }
    if (!text.starts_with("&#")) return std::nullopt;
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos) return std::nullopt;
    const auto value = NumericReference(text.substr(2, end - 2));
    return value ? std::optional(std::pair(*value, end + 1)) : std::nullopt;
}

std::size_t PutUtf8(char32_t value, char* out) {
    if (value < 0x80) {
        out[0] = static_cast<char>(value);
        return 1;
    }
    if (value < 0x800) {
        out[0] = static_cast<char>(0xC0 | (value >> 6));
        out[1] = static_cast<char>(0x80 | (value & 0x3F));
        return 2;
    }
    if (value < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (value >> 12));
        out[1] = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (value & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (value >> 18));
    out[1] = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (value & 0x3F));
    return 4;
}

/// The value with its references replaced.
void Decode(std::string_view value, std::string& out) {
    for (std::size_t at = 0; at < value.size();) {
        if (value[at] != '&') {
            out += value[at++];
            continue;
        }
        const auto [codePoint, size] = *Reference(value.substr(at));
        at += size;
        char bytes[4];
        out.append(bytes, PutUtf8(codePoint, bytes));
    }
}

}  // namespace

// The text of a string ends in a NUL byte that it does not count. No byte class holds it, so every loop stops there
// without a bounds check, and a NUL inside the text stops the scanner as an unknown byte.
XmlRowScanner::XmlRowScanner(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {
    _attributes.reserve(64);
    if (Ahead().starts_with("<?xml") && Is(_at[5], kSpace) && !SkipPast("?>")) return;
    if (!SkipMisc() || *_at != '<') return;
    ++_at;
    const std::string_view root = Name();
    const auto rootEnd = root.empty() ? std::nullopt : Attributes();
    if (!rootEnd) return;
    _rootName = root;
    _state = *rootEnd == End::Open ? State::Rows : (SkipMisc() && _at == _end ? State::Ended : State::Refused);
    if (_state == State::Refused) _rootName = {};
}

bool XmlRowScanner::Next() {
    if (_state != State::Rows) return false;
    if (!SkipMisc() || *_at != '<') return Refuse();
    if (_at[1] == '/') {
        _at += 2;
        _state = Close(_rootName) && SkipMisc() && _at == _end ? State::Ended : State::Refused;
        return false;
    }
    ++_at;
    _rowName = Name();
    const auto rowEnd = _rowName.empty() ? std::nullopt : Attributes();
    if (!rowEnd) return Refuse();
    // A row holds no text or rows of its own: an open one closes at once.
    if (*rowEnd == End::Open) {
        if (_at[0] != '<' || _at[1] != '/') return Refuse();
        _at += 2;
        if (!Close(_rowName)) return Refuse();
    }
    return true;
}

bool XmlRowScanner::Refuse() {
    _state = State::Refused;
    return false;
}

bool XmlRowScanner::SkipSpace() {
    const char* const from = _at;
    const char* at = from;
    while (Is(*at, kSpace)) ++at;
    _at = at;
    return at > from;
}

bool XmlRowScanner::SkipPast(std::string_view end) {
    const std::size_t found = Ahead().find(end);
    if (found == std::string_view::npos) return false;
    _at += found + end.size();
    return true;
}

bool XmlRowScanner::SkipMisc() {
    for (;;) {
        SkipSpace();
        if (!Ahead().starts_with("<!--")) return true;
        _at += 4;
        if (!SkipPast("-->")) return false;
    }
}

std::string_view XmlRowScanner::Name() {
    const char* const from = _at;
    if (!Is(*from, kNameStart)) return {};
    const char* at = from;
    while (Is(*++at, kName)) {
    }
    _at = at;
    return {from, static_cast<std::size_t>(at - from)};
}

bool XmlRowScanner::Close(std::string_view name) {
    if (Name() != name) return false;
    SkipSpace();
    return *_at++ == '>';
}

std::optional<XmlRowScanner::End> XmlRowScanner::Attributes() {
    _attributes.clear();
    _decoded.clear();
    _decodedAt.clear();
    // A local cursor: the compiler cannot keep a member in a register across byte reads, which may alias it.
    const char* at = _at;
    const auto skipSpace = [&at] {
        const char* const from = at;
        while (Is(*at, kSpace)) ++at;
        return at > from;
    };
    for (;;) {
        const bool spaced = skipSpace();
        const bool isEmpty = at[0] == '/' && at[1] == '>';
        if (isEmpty || *at == '>') {
            _at = at + (isEmpty ? 2 : 1);
            // The decoded text stopped moving once the last value was added.
            for (const auto& [position, offset] : _decodedAt) {
                std::string_view& value = _attributes[position].value;
                value = std::string_view(_decoded).substr(offset, value.size());
            }
            return isEmpty ? End::Empty : End::Open;
        }
        const char* const name = at;
        if (!spaced || !Is(*at, kNameStart)) return std::nullopt;
        while (Is(*++at, kName)) {
        }
        const auto nameLength = static_cast<std::size_t>(at - name);
        skipSpace();
        if (*at++ != '=') return std::nullopt;
        skipSpace();
        const char quote = *at++;
        if (quote != '"' && quote != '\'') return std::nullopt;
        const char* const from = at;
        bool hasReferences = false;
        for (;; ++at) {
            while (Is(*at, kPlainValue)) ++at;
            const char character = *at;
            if (character == quote) break;
            if (character == '&' && Reference({at, static_cast<std::size_t>(_end - at)})) {
                hasReferences = true;
            } else if (character != '"' && character != '\'') {
                // The end of the text, a control character or a "<".
                return std::nullopt;
            }
        }
        auto valueLength = static_cast<std::size_t>(at++ - from);
        if (hasReferences) {
            const std::size_t offset = _decoded.size();
            Decode({from, valueLength}, _decoded);
            _decodedAt.Add({_attributes.Count(), offset});
            // Only the length for now: the place is set once the row's values are all decoded.
            valueLength = _decoded.size() - offset;
        }
        _attributes.push_back({{name, nameLength}, {from, valueLength}});
    }
}
