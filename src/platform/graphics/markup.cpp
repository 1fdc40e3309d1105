/*
 * Turns a string with bracketed tags into spans of plain text, each carrying the marks in force
 * where it stands. ParseMarkup walks the text from the front, offers each bracketed piece to
 * MarkupState and copies whatever it rejects into the current span. StripMarkup runs the same
 * parse and keeps just the text.
 */
#include "platform/graphics/markup.h"

namespace {

/// The marks in force at one place of a text.
class MarkupState {
public:
    /// False when the text between the brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "-") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            _marks.isBold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            _marks.isUnderlined = tag == "u";
        } else if (tag == "s" || tag == "/s") {
            _marks.isStruck = tag == "s";
        } else if (tag.starts_with("url=") || tag == "/url") {
            // "/url" is four characters long, so the rest is empty and clears the link.
            _marks.link = tag.substr(4);
        } else if (const auto color = Color::TryParseHex(tag); color && !tag.starts_with('#')) {
            _colors.Add(*color);
        } else {
            return false;
        }
        _marks.color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        return true;
    }

    const TextMarks& Marks() const { return _marks; }

private:
    TextMarks _marks;
    // A stack, so that [-] brings back the colour before; the other marks do not nest.
    List<Color> _colors;
};

}  // namespace

List<TextSpan> ParseMarkup(std::string_view text) {
    List<TextSpan> spans;
    MarkupState state;
    while (!text.empty()) {
        // Stopping at either bracket keeps "[a" as text in "[a[b]x", while [b] still counts.
        const std::size_t close = text.starts_with('[') ? text.find_first_of("[]", 1) : text.npos;
        if (close != text.npos && text[close] == ']' && state.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // Searching from 1 takes in a rejected leading bracket, so each pass consumes something.
        const std::string_view plain = text.substr(0, text.find('[', 1));
        if (spans.empty() || spans.back().marks != state.Marks()) spans.Add({"", state.Marks()});
        spans.back().text += plain;
        text.remove_prefix(plain.size());
    }
    return spans;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseMarkup(text)) plain += span.text;
    return plain;
}
