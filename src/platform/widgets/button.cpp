/*
 * Turns pointer events into clicks and looks. A button only keeps flags for being pressed and
 * hovered; the callback that it gives its sprite at creation works out the look from them, so a
 * changed flag needs no further call. A toggle takes clicks on its own account, unless a button on
 * its node is disabled, and turns its rivals off before it goes on.
 */
#include "platform/widgets/button.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Button::ClearHandlers() {
    onClick.Clear();
    _routed = false;
}

void Button::Click() {
    // Its own handlers win over the route to a `ButtonHandler`. `ClearHandlers` shuts that route
    // for good, so afterwards the button does nothing until a handler is added.
    if (!onClick.IsEmpty()) return onClick.Run(*this);
    if (ButtonHandler* handler = _routed ? GetNode().TryGetInParents<ButtonHandler>() : nullptr)
        handler->Message(*this);
}

void Button::SetStateSprites(std::string_view hover, std::string_view pressed) {
    _hoverSprite = hover;
    _pressedSprite = pressed;
    _statesBelongTo = NormalSprite();
}

void Button::SetStateColors(Color hover, Color pressed, Color disabled) {
    _hoverColor = hover;
    _pressedColor = pressed;
    _disabledColor = disabled;
}

void Button::ListStoredFields(StoredFields& fields) {
    AddStoredFields(
        fields, "sound, hoverSprite, pressedSprite, disabledSprite, hoverColor, pressedColor, disabledColor",
        {_sound, _hoverSprite, _pressedSprite, _disabledSprite, _hoverColor, _pressedColor, _disabledColor});
    onClick.ListOwners(fields);
}

void Button::OnCreate() {
    _isPressed = _isHovered = false;
    if (Sprite* sprite = GetNode().TryGet<Sprite>()) {
        if (_statesBelongTo.empty()) _statesBelongTo = sprite->SpriteName();
        sprite->look = [self = Handle<Button>(this)] { return self ? self->CurrentLook() : Sprite::Look{}; };
    }
}

void Button::OnClick() {
    if (const auto& play = Service<ButtonSounds>().play; play && !_sound.empty()) play(*this, _sound);
    Click();
}

float Button::ContentAlpha() const {
    constexpr float kDisabledAlpha = 0.5f;
    return IsEnabled() || _statesBelongTo.empty() ? 1 : kDisabledAlpha;
}

Sprite::Look Button::CurrentLook() const {
    if (!IsEnabled()) return {_disabledSprite, _disabledColor, _disabledSprite.empty()};
    if (!_isPressed && !_isHovered) return {};
    const std::string& sprite = _isPressed ? _pressedSprite : _hoverSprite;
    // State sprites set while the normal one was "a" are passed over once it is "b", and the tint
    // below is used.
    if (!sprite.empty() && NormalSprite() == _statesBelongTo) return {sprite};
    return {{}, _isPressed ? _pressedColor : _hoverColor};
}

void Toggle::SetOn(bool isOn) {
    if (_on == isOn) return;
    // Each rival's `onChange` runs here while this toggle is still off, so a handler may briefly
    // find the whole group off.
    for (Toggle* rival : isOn ? Rivals() : List<Toggle*>()) rival->SetOn(false);
    SetOnSilently(isOn);
    onChange.Run(*this);
}

void Toggle::SetOnSilently(bool isOn) {
    // `OnCreate` passes the value already held, which sets the marks and leaves the rivals alone.
    if (isOn && !_on) {
        for (Toggle* rival : Rivals()) rival->SetOnSilently(false);
    }
    _on = isOn;
    if (_mark) _mark->SetActive(isOn);
    if (_offMark) _offMark->SetActive(!isOn);
}

void Toggle::ListStoredFields(StoredFields& fields) {
    AddStoredFields(fields, "on, group, mark, offMark", {_on, _group, _mark, _offMark});
    onChange.ListOwners(fields);
}

void Toggle::OnClick() {
    const Button* button = GetNode().TryGet<Button>();
    if (!button || button->IsEnabled()) SetOn(_group != 0 || !_on);
}

List<Toggle*> Toggle::Rivals() const {
    const auto isRival = [&](const Toggle* other) { return other != this && other->_group == _group; };
    // The search widens one ancestor at a time and ends at the first with a rival below it or with
    // a `ButtonHandler`, so equal group numbers under separate handlers do not meet.
    for (const Node* scope = GetNode().Parent(); scope && _group != 0; scope = scope->Parent()) {
        const List<Toggle*> rivals = scope->GetAllInChildren<Toggle>().Where(isRival);
        if (!rivals.empty() || scope->TryGet<ButtonHandler>()) return rivals;
    }
    return {};
}
