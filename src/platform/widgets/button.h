#pragma once

#include "platform/widgets/handlers.h"
#include "platform/widgets/sprite.h"

class Button;

/// A second base for a component that handles the buttons at and below its node: every button without handlers of its
/// own reports to the nearest one.
class ButtonHandler {
public:
    virtual void Message(Button& button) = 0;

protected:
    ~ButtonHandler() = default;
};

/// The game sets `play`, which gets the sound's name of each clicked button.
struct ButtonSounds {
    std::function<void(Button& button, const std::string& sound)> play;
};

/// Reports clicks, and shows its state on the sprite of its node. `SetEnabled(false)` greys it out; it still blocks.
class Button : public Component {
public:
    Handlers<Button&> onClick;

    /// Drops the handlers and the route to the nearest `ButtonHandler`.
    void ClearHandlers();
    /// Gives every button at and below `root` one more handler.
    template <class T, class Handler>
    static void RouteAll(const Node& root, T* owner, Handler handler) {
        for (Button* button : root.GetAllInChildren<Button>()) button->onClick.Add(owner, handler);
    }
    /// Does what a click does, without the sound.
    void Click();

    const std::string& NormalSprite() const { return Find<Sprite>("").SpriteName(); }
    void SetNormalSprite(std::string_view name) { Find<Sprite>("").SetSprite(name); }
    /// They show only while the normal sprite is the present one. An empty name tints the normal sprite instead.
    void SetStateSprites(std::string_view hover, std::string_view pressed);
    void SetDisabledSprite(std::string_view name) { _disabledSprite = name; }
    /// These multiply the sprite's own colour.
    void SetStateColors(Color hover, Color pressed, Color disabled);

    /// Shows the normal look while the press goes on, until the pointer leaves or presses it again.
    void ShowNormal() { _isPressed = _isHovered = false; }

    /// "Click" at first; empty for none.
    const std::string& Sound() const { return _sound; }
    void SetSound(std::string_view sound) { _sound = sound; }

    /// The text and icon of a disabled button fade. What lies on an invisible button, such as a card, does not.
    float ContentAlpha() const;

    void ListStoredFields(StoredFields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { _isPressed = _isHovered = false; }
    void OnPress(bool isDown) override { _isPressed = isDown; }
    void OnHover(bool isOver) override { _isHovered = isOver; }
    void OnDragStart() override { _isPressed = false; }
    void OnClick() override;
    Sprite::Look CurrentLook() const;

    bool _routed = true;
    bool _isPressed = false;
    bool _isHovered = false;
    std::string _sound = "Click";
    std::string _statesBelongTo;
    std::string _hoverSprite;
    std::string _pressedSprite;
    std::string _disabledSprite;
    Color _hoverColor{0.92f, 0.92f, 0.92f};
    Color _pressedColor{0.78f, 0.78f, 0.78f};
    Color _disabledColor{0.75f, 0.75f, 0.75f};
};

/// A value that a click turns on and off. It shows `mark` while on and `offMark` while off.
class Toggle : public Component {
public:
    /// Also runs when code changes the value.
    Handlers<Toggle&> onChange;

    bool IsOn() const { return _on; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);
    /// Of the nearest toggles with the same group other than 0, only one is on, and a click never turns it off.
    void SetGroup(int group) { _group = group; }

    void ListStoredFields(StoredFields& fields) override;

private:
    void OnCreate() override { SetOnSilently(_on); }
    void OnClick() override;
    List<Toggle*> Rivals() const;

    bool _on = false;
    int _group = 0;
    Handle<Node> _mark;
    Handle<Node> _offMark;
};
