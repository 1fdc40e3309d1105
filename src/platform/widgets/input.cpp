/*
 * Turns key, text and composition events into edits of a string of whole characters with a caret
 * index, and shows the result through the field's label. One shared handle names the focused
 * field, and SetFocus moves it. Insert and Erase alter only the characters, the caret and the
 * selection. SetText and Receive therefore keep a copy from before the edit and pass it to
 * Changed, which lays the text out again and runs onChange if the characters differ. Show leaves
 * behind the caret offset that Draw reads, so it must follow a change of text, caret, composition
 * or focus.
 */
#include "platform/widgets/input.h"

#include "platform/engine/engine.h"
#include "platform/services/host.h"

REGISTER_COMPONENT(Input);

namespace {

constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kCaretWidth = 2;
/// Between the last letter and the caret.
constexpr float kCaretGap = 1;
constexpr double kCaretBlinkSeconds = 0.5;
constexpr float kSelectionAlpha = 0.25f;

bool IsAsciiDigit(char32_t character) { return character >= U'0' && character <= U'9'; }
// Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61. The neighbours stay
// outside: '@' becomes 0x60 and '[' becomes 0x7B.
bool IsAsciiLetter(char32_t character) { return (character | 0x20) >= U'a' && (character | 0x20) <= U'z'; }

/// The keys that the game still reads while a field has the keyboard.
bool IsLeftToTheGame(Key key) { return key == Key::Console || key == Key::W || key == Key::E; }

}  // namespace

// The text is emptied and refilled before the one comparison, so handlers never see the empty
// state between, and setting the same text again does not run onChange.
void Input::SetText(std::string_view text) {
    const std::u32string before = std::exchange(_characters, {});
    _caret = 0;
    Insert(text);
    Changed(before);
}

void Input::SetPlaceholder(std::string_view text) {
    _placeholder = text;
    Show();
}

Input* Input::Focused() { return Service<Handle<Input>>().Get(); }

void Input::SetFocus(bool hasFocus) {
    // Ends the call that the next line makes on the old field from going further than that field,
    // and keeps onBlur from running when a field without focus is disabled.
    if (hasFocus == HasFocus()) return;
    // The old field's onBlur runs here, before the handle names this field.
    if (hasFocus && Focused()) Focused()->SetFocus(false);
    Service<Handle<Input>>() = hasFocus ? this : nullptr;
    InputState::Instance().textInputArea.reset();
    if (hasFocus) InputState::Instance().textInputArea = _label->WorldBounds();
    // An unfinished composition is dropped, not added to the text.
    _composition.clear();
    _isAllSelected = false;
    _caret = Length();
    Show();
    if (!hasFocus) onBlur.Run(*this);
}

void Input::Submit() { onSubmit.Run(*this); }

bool Input::Receive(const InputEvent& event) {
    const std::u32string before = _characters;
    if (event.kind == InputEvent::Kind::Composition) {
        _composition = DecodeUtf8(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
        _composition.clear();
        // Finished text replaces the composition. While one is open, key presses reach neither
        // this branch nor the next, so they do not edit the text beneath it.
        Insert(event.text);
    } else if (_composition.empty()) {
        if (event.key == Key::Enter && !_multiline) {
            Submit();
            return true;
        }
        PressKey(event.key);
    }
    Changed(before);
    // The back key closes the keyboard, as a device's does, and not the screen beneath the field as well.
    return event.kind != InputEvent::Kind::KeyDown || !IsLeftToTheGame(event.key);
}

// The cases that return skip the last line. Insert and Erase end the selection themselves, and
// copying leaves it as it was; moving the caret ends it.
void Input::PressKey(Key key) {
    switch (key) {
    case Key::Enter: return Insert("\n");
    case Key::Paste: return Insert(Host::Instance().Clipboard());
    case Key::Copy: return _password ? void() : Host::Instance().SetClipboard(Text());
    // At the start of the text this passes -1, which Erase ignores unless everything is selected.
    case Key::Backspace: return Erase(_caret - 1);
    case Key::Delete: return Erase(_caret);
    case Key::Back:
    case Key::Tab: return SetFocus(false);
    case Key::Left: _caret = std::max(_caret - 1, 0); break;
    case Key::Right: _caret = std::min(_caret + 1, Length()); break;
    case Key::Home: _caret = 0; break;
    case Key::End:
    case Key::SelectAll: _caret = Length(); break;
    case Key::Console:
    case Key::W:
    case Key::E: return;
    }
    _isAllSelected = key == Key::SelectAll;
}

void Input::Insert(std::string_view text) {
    // Goes before the limit is tested, so that pasting over a full field has room.
    if (_isAllSelected) Erase(0);
    for (const char32_t character : DecodeUtf8(text)) {
        if (_limit > 0 && Length() >= _limit) break;
        // A refused character is skipped and the rest goes on: with a limit of 3 and integer
        // validation, "1a234" becomes "123".
        if (Allows(character) && (!accepts || accepts(character))) _characters.insert(_caret++, 1, character);
    }
}

void Input::Erase(int position) {
    if (std::exchange(_isAllSelected, false)) {
        _characters.clear();
        _caret = 0;
    } else if (position >= 0 && position < Length()) {
        _characters.erase(position, 1);
        // Moves the caret back after Backspace and leaves it in place after Delete.
        _caret = position;
    }
}

bool Input::Allows(char32_t character) const {
    if (character < U' ') return character == U'\n' && _multiline;
    if (_validation == Validation::None) return true;
    if (_validation == Validation::Alphanumeric) return IsAsciiDigit(character) || IsAsciiLetter(character);
    // Nothing may go in front of a minus. In "-5", a 3 is refused at caret 0 and gives "-35" at
    // caret 1. Half-typed numbers such as "-" do pass, so readers of the text must expect them.
    if (_caret == 0 && _characters.starts_with(U'-')) return false;
    if (character == U'-') return _caret == 0;
    if (character == U'.') return _validation == Validation::Float && _characters.find(U'.') == std::u32string::npos;
    return IsAsciiDigit(character);
}

void Input::Changed(const std::u32string& before) {
    Show();
    if (_characters != before) onChange.Run(*this);
}

std::string Input::ShownText() const {
    return _password ? EncodeUtf8(std::u32string(_characters.size(), U'•')) : Text();
}

void Input::Show() {
    if (!_label) return;
    std::u32string shown = _characters;
    // The composition is only shown, at the caret; Text() and the limit do not count it.
    shown.insert(_caret, _composition);
    if (_password) shown.assign(shown.size(), U'•');
    std::size_t caret = _caret + _composition.size();

    TextFormat format = _label->CurrentFormat();
    // Zero leaves the width open, so the measurements below give the line's full length.
    if (!_multiline) format.box.x = 0;
    const auto lay = [&](std::size_t count) { return TextLayout(EncodeUtf8(shown.substr(0, count)), format); };
    if (HasFocus() && !_multiline) {
        // A line that is too long loses its start, so that the caret stays in sight.
        while (caret > 0 && lay(caret).Size().x > _label->Width() - format.size) {
            // Dropping an eighth at a time keeps the number of layouts small for long text: a
            // caret at 80 goes to 70, then to 62.
            const std::size_t dropped = std::max<std::size_t>(1, caret / 8);
            shown.erase(0, dropped);
            caret -= dropped;
        }
        // What follows the caret beyond the field's edge is left out while it is edited, not cut with an ellipsis as
        // the label would cut it: the line goes on, and the caret shows it by moving.
        while (shown.size() > caret && lay(shown.size()).Size().x > _label->Width() - kCaretGap - kCaretWidth)
            shown.pop_back();
    }
    // Among letters that read from right to left, the caret stands apart from where the text before it ends.
    // Otherwise it stands a little after the last letter, clear of its edge.
    const TextLayout whole = lay(shown.size());
    _caretOffset = whole.ReadsRightToLeft() ? whole.CaretAfter(static_cast<int>(caret))
                                            : lay(caret).End() + Vec2{kCaretGap + kCaretWidth / 2, 0};
    // The offset was measured without the label's width, so the shift from alignment is added
    // here. A 120 wide line in a 200 wide label leaves 80: centered text moves by 40,
    // right-aligned text by 80.
    if (!_multiline && format.align != TextAlign::Left) {
        const float room = std::max(_label->Width() - lay(shown.size()).Size().x, 0.0f);
        _caretOffset.x += format.align == TextAlign::Center ? room / 2 : room;
    }
    _label->SetText(shown.empty() ? _placeholder : EncodeUtf8(shown));
    _label->SetAlpha(shown.empty() ? kPlaceholderAlpha : 1);
}

void Input::Draw(DrawList& list, const DrawContext& context) {
    if (!HasFocus()) return;
    const bool isCaretLit = std::fmod(Time().unscaledSinceStart, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    // A selection is drawn steadily; only the caret blinks, lit for the first half of each second.
    if (!_isAllSelected && !isCaretLit) return;
    const Rect box = _label->Bounds();
    const Vec2 baseline = Vec2{box.min.x, box.max.y} + _caretOffset;
    const Rect caret = Rect::Around(baseline + Vec2{0, _label->FontSize() * 0.35f}, {kCaretWidth, _label->FontSize()});
    list.Add(DrawSprite{.transform = _label->GetNode().WorldTransform(),
                        .box = _isAllSelected ? box : caret,
                        .tint = _label->GetColor().WithAlpha(context.alpha * (_isAllSelected ? kSelectionAlpha : 1))});
}

void Input::ListStoredFields(StoredFields& fields) {
    AddStoredFields(fields, "label, placeholder, limit, validation, password, multiline",
                    {_label, _placeholder, _limit, _validation, _password, _multiline});
    for (Handlers<Input&>* handlers : {&onChange, &onSubmit, &onBlur}) handlers->ListOwners(fields);
}

void Input::OnCreate() {
    // Typed markup must appear as it was typed.
    _label->SetMarkup(false);
    _label->SetOverflow(Label::Overflow::Cut);
    _label->SetMaxLines(_multiline ? 0 : 1);
    if (_multiline) _label->SetVerticalAlign(TextVerticalAlign::Top);
    Show();
}
