#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/widgets/widget.h"

constexpr const char* EnumDeclaration(Font) { return "Text, Bold, Heading"; }
constexpr const char* EnumDeclaration(TextAlign) { return "Left, Center, Right"; }
constexpr const char* EnumDeclaration(TextVerticalAlign) { return "Top, Middle, Bottom"; }
constexpr const char* EnumDeclaration(TextEffect) { return "None, Shadow, Outline"; }

/// Text with markup, set in a box.
class Label : public Widget {
public:
    /// What gives when the text does not fit: its size, its end, the box's height, or the whole box.
    NESTED_ENUM(Overflow, int, Shrink, Cut, GrowHeight, Grow);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Uses the layout's text as a format. It stays the format however often this is called.
    template <class... Arguments>
    void Fill(const Arguments&... arguments) {
        SetText(Format(LayoutText(), arguments...));
    }
    /// The text that it was made with.
    const std::string& LayoutText() const { return _layoutText ? *_layoutText : _text; }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetFont(Font font) { _font = font; }
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align) { _align = align; }
    void SetVerticalAlign(TextVerticalAlign align) { _valign = align; }
    Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow overflow) { _overflow = overflow; }
    /// 0 for any number.
    void SetMaxLines(int count) { _maxLines = count; }
    void SetMarkup(bool hasMarkup) { _markup = hasMarkup; }
    void SetEffect(TextEffect effect, Color color = {0, 0, 0, 0.8f});

    Vec2 Size() const override;
    /// The room that the lines take.
    Vec2 PrintedSize() const { return Lines()->Size(); }
    TextFormat CurrentFormat() const;
    const Shared<TextLayout>& Lines() const;
    /// The address of the link under a point of the picture, or "".
    std::string LinkAt(Vec2 point) const;

    void Draw(DrawList& list, const DrawContext& context) override;

    STORED(Widget, _text, _font, _fontSize, _align, _valign, _overflow, _maxLines, _lineSpacing, _markup, _effect,
           _effectColor)

private:
    Vec2 TopLeft() const;

    std::string _text;
    std::optional<std::string> _layoutText;
    Font _font = Font::Text;
    float _fontSize = 20;
    TextAlign _align = TextAlign::Left;
    TextVerticalAlign _valign = TextVerticalAlign::Middle;
    Overflow _overflow = Overflow::Shrink;
    int _maxLines = 0;
    float _lineSpacing = 0;
    bool _markup = true;
    TextEffect _effect = TextEffect::None;
    Color _effectColor{0, 0, 0, 0.8f};
    mutable Shared<TextLayout> _lines;
    mutable TextFormat _linesFormat;
};
