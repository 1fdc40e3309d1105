#pragma once

#include "platform/engine/geometry.h"
#include "platform/graphics/font.h"
#include "platform/graphics/markup.h"

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextFormat {
    Font font = Font::Text;
    float size = 20;
    /// A side of 0 is unbounded: the box grows that way to fit the text.
    Vec2 box;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wraps = true;
    /// Text that does not fit is set smaller first. What still does not fit is cut, and ends in an ellipsis.
    bool shrinks = false;
    /// 0 for any number.
    int maxLines = 0;
    /// Added between lines.
    float lineSpacing = 0;
    bool hasMarkup = true;

    bool operator==(const TextFormat&) const = default;
};

/// Glyphs of one face, look and direction on one line.
struct TextRun {
    /// In the order it is read.
    std::string text;
    Font font = Font::Text;
    /// Of the faces that draw `font`, the one that draws these glyphs (`FontMetrics::FaceOf`).
    int face = 0;
    bool isRightToLeft = false;
    TextMarks marks;
    /// The left end of its baseline.
    Vec2 origin;
    float width = 0;
};

/// A text set in lines. Positions count from the top left corner of the box with y up, so lines lie below 0.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextFormat& format);

    const List<TextRun>& Runs() const { return _runs; }
    /// The room that the lines take.
    Vec2 Size() const { return _size; }
    /// The format's box, with the text's own size for an unbounded side.
    Vec2 Box() const { return _box; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }
    bool IsCut() const { return _isCut; }
    /// The baseline just after the last character, where a caret goes.
    Vec2 End() const { return _end; }
    /// Whether any of it reads from right to left.
    bool ReadsRightToLeft() const {
        return _runs.Any([](const TextRun& run) { return run.isRightToLeft; });
    }
    /// Where a caret stands after the first `count` characters as they are read, on the line that shows the last of
    /// them; at the end after a line feed or a blank that the line's break took. Characters below a blank other than a
    /// line feed do not count.
    Vec2 CaretAfter(int count) const;
    /// Empty when there is no link at the point.
    std::string LinkAt(Vec2 point) const;

private:
    List<TextRun> _runs;
    Vec2 _size;
    Vec2 _box;
    Vec2 _end;
    OrderedMap<int, Vec2> _carets;
    float _fontSize = 0;
    int _lineCount = 0;
    bool _isCut = false;
};
