#pragma once

#include "ui/popup/popup_base.h"

class SceneBase;

/// A short scene over the screen after a success: it plays one clip of its layout, leads on and closes.
class EffectPopup : public PopupBase {
public:
    /// "No" and "Close" cut it short, without what would have followed. One that must play out has no such button.
    void Message(Button& button) override;

protected:
    void Play(std::string_view clip);
    /// Plays a clip with an end of the caller's own.
    void Play(std::string_view clip, std::function<void()> then);
    /// What follows the clip, while this popup is still open.
    virtual void AnimationEnd() {}

    /// Writes a text of the language table on a label of the ribbon.
    template <class... Arguments>
    void Announce(std::string_view label, int textId, const Arguments&... arguments) {
        SetText(Format("text_line_mid/{0}", label), Format(TextOf(textId), arguments...));
    }
    /// The ribbon of three lines, with only the middle one.
    template <class... Arguments>
    void AnnounceInMiddle(int textId, const Arguments&... arguments) {
        for (const char* label : {"text_line_mid/Label1", "text_line_mid/Label3"}) SetText(label, "");
        Announce("Label2", textId, arguments...);
    }
    static std::string TextOf(int textId);
    /// Lets the scene show the next effect that it has queued. A popup that leads on only the queues of some scenes
    /// passes the test of those scenes: another scene's queue goes on from one of its own popups.
    static void NextShowEffect(bool (*isLedOn)(const SceneBase&) = nullptr);
};

template <PopupType Type>
using Effect = Popup<Type, EffectPopup>;
