/*
 * Fills the fields of a format string with arguments. FormatList copies literal text and hands
 * what stands between braces to FillField, which picks the argument, has FormatArgument::ToString
 * write it, and pads the result. Numbers with a style pass through Numeral as decimal digits, so
 * moving the point, rounding and grouping work on text and not in floating point. A ParseError
 * from a field gains the format and offset in FormatList.
 */
#include "platform/runtime/format.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace {

// Formats come from data, so this keeps a field from asking for a huge run of padding.
constexpr int kWidestField = 1000;

/// A number as written digits, so that one rounding serves integers, decimals and floats.
struct Numeral {
    bool negative = false;
    std::string whole;
    std::string fraction;

    /// From text such as "-12.50".
    static Numeral Of(std::string_view text) {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative);
        const std::size_t point = std::min(text.find('.'), text.size());
        return {negative, std::string(text.substr(0, point)),
                std::string(text.substr(std::min(point + 1, text.size())))};
    }

    // Digits cross the point one at a time, and a zero stands in where a side has run out: 5 moved
    // by -2 leaves an empty whole and the fraction 05.
    void MovePoint(int places) {
        for (; places > 0; --places) {
            whole += fraction.empty() ? '0' : fraction[0];
            fraction.erase(0, 1);
        }
        for (; places < 0; ++places) {
            fraction.insert(0, 1, whole.empty() ? '0' : whole.back());
            if (!whole.empty()) whole.pop_back();
        }
    }

    /// A half goes away from zero.
    void RoundTo(std::size_t places) {
        // The first dropped digit decides alone and must be read before the resize cuts it off.
        // The carry then runs left through both parts: 9.96 to one place turns two nines into
        // zeros, and the 1 put in front gives 10.0.
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, 1, '1');
    }

    std::string Write(std::size_t leastWhole, std::size_t leastFraction, bool grouped) const {
        // Outer zeros are stripped, then the least widths put back what the style asks for. Zero
        // is judged in between, so -0.001 rounded to two places becomes 0.00 without a minus.
        std::string left = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
        std::string right = fraction.substr(0, fraction.find_last_not_of('0') + 1);
        const bool isZero = left.empty() && right.empty();
        if (left.size() < leastWhole) left.insert(0, leastWhole - left.size(), '0');
        if (right.size() < leastFraction) right.resize(leastFraction, '0');
        for (int at = static_cast<int>(left.size()) - 3; grouped && at > 0; at -= 3) left.insert(at, 1, ',');
        return (negative && !isZero ? "-" : "") + left + (right.empty() ? "" : "." + right);
    }
};

/// A style such as "00", "#,##0" or "0.## %": digit marks between any literal text.
std::string WriteByPicture(Numeral number, std::string_view picture) {
    // The number replaces the stretch from the first mark to the last. A picture without marks is
    // returned as it stands, and the number is not shown.
    const std::size_t first = picture.find_first_of("0#");
    if (first == picture.npos) return std::string(picture);
    const std::size_t begin = first - (first > 0 && picture[first - 1] == '.');
    const std::size_t end = picture.find_last_of("0#") + 1;
    const Numeral marks = Numeral::Of(picture.substr(begin, end - begin));
    const std::string wholeMarks = Replace(marks.whole, ",", "");

    if (Contains(picture, "%")) number.MovePoint(2);
    number.RoundTo(marks.fraction.size());
    // In #,##0.## the whole marks are ###0, so at least one whole digit appears, up to two
    // decimals are kept but none is forced, and the comma turns on grouping: 1234.5 gives 1,234.5.
    const std::size_t leastWhole = wholeMarks.size() - std::min(wholeMarks.find('0'), wholeMarks.size());
    const std::string digits = number.Write(leastWhole, marks.fraction.rfind('0') + 1, wholeMarks != marks.whole);
    return std::string(picture.substr(0, begin)) + digits + std::string(picture.substr(end));
}

std::string WriteNumber(Numeral number, std::string_view style) {
    // A letter with at most two digits, such as N0, is standard; all else is a picture. The style
    // must not be empty, since its first character is read.
    const bool isStandard = std::isalpha(static_cast<unsigned char>(style[0])) && style.size() <= 3 &&
                            style.find_first_not_of("0123456789", 1) == style.npos;
    if (!isStandard) return WriteByPicture(std::move(number), style);

    const char letter = ToUpper(style)[0];
    const std::size_t precision = style.size() > 1 ? ParseInt(style.substr(1)) : letter == 'D' || letter == 'X' ? 1 : 2;
    if (letter == 'G') return number.Write(1, 0, false);
    // D and X need a numeral without fraction digits, and X also one without a minus; otherwise
    // they fall through to the throw below.
    if (letter == 'D' && number.fraction.empty()) return number.Write(std::max<std::size_t>(precision, 1), 0, false);
    if (letter == 'X' && number.fraction.empty() && !number.negative) {
        std::array<char, 16> digits{};
        std::string hex(digits.data(), std::to_chars(digits.begin(), digits.end(), ParseLong(number.whole), 16).ptr);
        if (hex.size() < precision) hex.insert(0, precision - hex.size(), '0');
        return style[0] == 'X' ? ToUpper(hex) : hex;
    }
    if (letter != 'N' && letter != 'F' && letter != 'P') throw ParseError(Format("Bad number style \"{0}\"", style));
    if (letter == 'P') number.MovePoint(2);
    number.RoundTo(precision);
    return number.Write(1, precision, letter != 'F') + (letter == 'P' ? " %" : "");
}

std::string WriteReal(double value, int significant, std::string_view style) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 32> buffer{};
    // Later rounding starts from these digits, not from the binary value: the double 2.675 lies
    // slightly below that number, yet F2 gives 2.68.
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific, significant - 1);
    const List<std::string> parts = Split(std::string_view(buffer.data(), end.ptr), 'e');
    Numeral number = Numeral::Of(parts[0]);
    const int exponent = ParseInt(parts[1]);
    // Without a style, very large and very small values keep an exponent: the double 1e15 becomes
    // 1E+15, while 0.00001 is written out.
    if (style.empty() && (exponent >= significant || exponent < -5)) return number.Write(1, 0, false) + "E" + parts[1];
    number.MovePoint(exponent);
    return WriteNumber(std::move(number), style.empty() ? "G" : style);
}

/// `field` is what stands between the braces: index[,width][:style].
std::string FillField(std::string_view field, std::span<const FormatArgument> arguments) {
    // The style is cut off before the comma is sought, because it may hold commas itself, as in
    // {0:#,##0}.
    const std::size_t colon = field.find(':');
    const std::string_view head = field.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseIntegerIn(head.substr(0, comma), 0, std::ssize(arguments) - 1);
    std::string text = arguments[index].ToString(colon == field.npos ? "" : field.substr(colon + 1));
    if (comma == head.npos) return text;
    const auto width = ParseIntegerIn(head.substr(comma + 1), -kWidestField, kWidestField);
    // Longer text is never cut. At width 5, 42 gets three spaces in front; at -5 they follow it.
    const std::string padding(std::max<std::int64_t>(0, std::abs(width) - CharacterCount(text)), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    switch (_kind) {
    case Kind::Text: return _text;
    case Kind::Exact: return style.empty() ? _exact.ToString() : WriteNumber(Numeral::Of(_exact.ToString()), style);
    case Kind::Float: return WriteReal(_real, 7, style);
    case Kind::Double: return WriteReal(_real, 15, style);
    case Kind::Date: return style.empty() ? _date.ToString() : _date.ToString(style);
    }
    return {};
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        const bool isBrace = character == '{' || character == '}';
        // A doubled brace gives one brace and skips the second, so {{0}} yields {0}.
        if (!isBrace || (at + 1 < format.size() && format[at + 1] == character)) {
            text += character;
            at += isBrace;
            continue;
        }
        try {
            const std::size_t close = format.find('}', at);
            if (character == '}' || close == format.npos) throw ParseError("a brace has no partner");
            text += FillField(format.substr(at + 1, close - at - 1), arguments);
            // Moved only once the field is filled, so an error reports where its opening brace
            // stands.
            at = close;
        } catch (const ParseError& error) {
            throw ParseError(Format("Bad format \"{0}\" at offset {1}: {2}", format, at, error.what()));
        }
    }
    return text;
}
