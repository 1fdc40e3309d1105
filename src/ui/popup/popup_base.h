#pragma once

#include "platform/widgets/widgets.h"
#include "ui/popup/popup_type.h"

/// The behaviour of a screen that opens over the scene; see docs/popups.md.
class PopupBase : public ViewComponent, public ButtonHandler {
public:
    /// Hears every button of the popup, and tells them apart by name. By default any of them closes it.
    void Message(Button& button) override;
    /// Called once the popup has come up: after its open animation or, without one, before `InitPopup`.
    virtual void OpenOpenAnimationAnd() {}
    /// Called when all popups are closed together, for one that has to tell its opener.
    virtual void CloseWithAll() { CloseNow(); }
    /// The player's currencies have changed.
    virtual void UpdateMoneyInfo() {}
    virtual void OnCharacterChanged(std::int64_t /*characterIdx*/) {}

    /// The popup is no longer open from here on, but its members stay valid for the rest of the handler.
    void Close(PopupAnimation animation);
    void Close() { Close(PopupAnimation::Close); }
    void CloseNow() { Close(PopupAnimation::None); }
    bool IsOpen() const;

    /// The handler of buttons that carry an `AttachPopupGuide`.
    void GuideMessage(Button& button);

private:
    friend class PopupManager;

    void SetupInteraction();
    void ReportToPart(Button& button);
    void OpenAnimation(PopupAnimation animation);
};

/// What popups derive from: `class PopupMail : public Popup<PopupType::Mail>`.
template <PopupType Type, class Base = PopupBase>
class Popup : public Base {
public:
    static constexpr PopupType kType = Type;
};

/// Marks the layout of a popup that is only an effect: it opens and closes without the popup animations and sounds.
class IsEffectPopup : public Component {};
