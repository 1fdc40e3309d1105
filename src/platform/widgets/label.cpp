/*
 * Stores a label's text and format and lays the text out only when it is needed. Most setters just
 * store a value, as Lines compares the current format with that of the kept layout. The text is
 * not part of that format, so SetText must drop the layout itself.
 */
#include "platform/widgets/label.h"

REGISTER_COMPONENT(Label);

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    // Only the first change saves the old text, so Fill keeps finding its format.
    if (!_layoutText) _layoutText = _text;
    _text = text;
    _lines = nullptr;
}

void Label::SetEffect(TextEffect effect, Color color) {
    _effect = effect;
    _effectColor = color;
}

TextFormat Label::CurrentFormat() const {
    // The label's own Size may ask Lines, which calls this method again without end.
    Vec2 box = Widget::Size();
    if (_overflow == Overflow::Grow) box = {};
    if (_overflow == Overflow::GrowHeight) box.y = 0;
    return {.font = _font,
            .size = _fontSize,
            .box = box,
            .align = _align,
            .verticalAlign = _valign,
            .shrinks = _overflow == Overflow::Shrink,
            .maxLines = _maxLines,
            .lineSpacing = _lineSpacing,
            .hasMarkup = _markup};
}

const Shared<TextLayout>& Label::Lines() const {
    const TextFormat format = CurrentFormat();
    if (!_lines || format != _linesFormat) {
        _lines = MakeShared<TextLayout>(_text, format);
        _linesFormat = format;
    }
    return _lines;
}

Vec2 Label::Size() const {
    return _overflow == Overflow::Grow || _overflow == Overflow::GrowHeight ? Lines()->Box() : Widget::Size();
}

Vec2 Label::TopLeft() const {
    const Rect bounds = Bounds();
    return {bounds.min.x, bounds.max.y};
}

std::string Label::LinkAt(Vec2 point) const {
    return Lines()->LinkAt(GetNode().WorldTransform().Inverse().Apply(point) - TopLeft());
}

void Label::Draw(DrawList& list, const DrawContext& context) {
    if (_text.empty()) return;
    list.Add(
        DrawText{Lines(), context.transform, TopLeft(), GetColor().WithAlpha(context.alpha), _effect, _effectColor});
}
