#pragma once

#include "platform/engine/input.h"
#include "platform/widgets/handlers.h"
#include "platform/widgets/label.h"

/// A field that the player types in. Its label shows the text, or the placeholder while it is empty.
class Input : public Drawable {
public:
    NESTED_ENUM(Validation, int, None, Integer, Float, Alphanumeric);

    /// Also runs when code changes the text.
    Handlers<Input&> onChange;
    Handlers<Input&> onSubmit;
    /// Runs when the focus leaves, whether or not the text was submitted.
    Handlers<Input&> onBlur;
    /// Asked for each new character, after the validation. False refuses it.
    std::function<bool(char32_t character)> accepts;

    std::string Text() const { return EncodeUtf8(_characters); }
    /// What the field shows of its text: a password as one dot a character.
    std::string ShownText() const;
    /// Validated and cut to the limit, like typed text.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);
    int CharacterLimit() const { return _limit; }
    /// 0 for none.
    void SetCharacterLimit(int limit) { _limit = limit; }
    void SetValidation(Validation validation) { _validation = validation; }
    Label& GetLabel() const { return *_label; }

    /// The field that gets the keyboard, or null.
    static Input* Focused();
    bool HasFocus() const { return Focused() == this; }
    void SetFocus(bool hasFocus);
    void Submit();
    /// Takes a key, text or composition event. False for a key that it leaves to the game.
    bool Receive(const InputEvent& event);

    void Draw(DrawList& list, const DrawContext& context) override;
    void ListStoredFields(StoredFields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { SetFocus(false); }
    void OnClick() override { SetFocus(true); }
    bool SortsByZ() const override { return false; }
    void PressKey(Key key);
    void Insert(std::string_view text);
    void Erase(int position);
    bool Allows(char32_t character) const;
    int Length() const { return static_cast<int>(_characters.size()); }
    void Changed(const std::u32string& before);
    void Show();

    std::u32string _characters;
    std::u32string _composition;
    int _caret = 0;
    bool _isAllSelected = false;
    /// From the label's top left corner.
    Vec2 _caretOffset;
    std::string _placeholder;
    int _limit = 0;
    Validation _validation = Validation::None;
    bool _password = false;
    bool _multiline = false;
    Handle<Label> _label;
};
