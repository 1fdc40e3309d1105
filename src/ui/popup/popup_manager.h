#pragma once

#include "ui/popup/popup_base.h"
#include "ui/popup/popup_class.h"

class AttachPopupGuide;
class PopupGuide;

/// The popups that are open in the current scene, at most one of each type.
class PopupManager : public Component {
public:
    using PopupType = ::PopupType;
    static constexpr int BaseDepth = 5000;

    static PopupManager& Instance();

    /// Opens a popup in place of any other of its type: `Popups().Show<PopupMail>().InitPopup(...)`.
    /// `isLock` puts a dimmed backdrop behind it that swallows touches.
    template <class T>
    T& Show(PopupAnimation openAnimation = PopupAnimation::Open, bool isLock = true) {
        return Show<T>(T::kType, openAnimation, isLock);
    }
    /// For a class that serves several types.
    template <class T>
    T& Show(PopupType type, PopupAnimation openAnimation = PopupAnimation::Open, bool isLock = true) {
        return static_cast<T&>(Open(type, std::make_unique<T>(), openAnimation, isLock));
    }
    /// Opens and sets up a popup whose `InitPopup` takes nothing, without naming its class.
    void Show(PopupType type);
    /// Opens the guide of a guide button. Null when the guide has no row or no layout.
    PopupGuide* Show(const AttachPopupGuide& attach, bool isLock = true);

    void Close(PopupType type, PopupAnimation closeAnimation = PopupAnimation::Close);
    void Close(Node* popup, PopupAnimation closeAnimation = PopupAnimation::Close);
    /// Closes with a clip of the popup's own.
    void Close(Node* popup, std::string_view closeAni);
    /// The back key: presses "Back" or else "Close" of the top popup. False when there is nothing to press.
    bool CloseTopPopup();
    void CloseAllPopup();
    /// Closes all popups half a second after the last call.
    void SetCloseAllPopup();

    Node* GetPopup(PopupType type) const;
    /// Null unless it is open: `if (auto* mail = Popups().GetPopupScript<PopupMail>()) mail->Refresh();`.
    template <class T>
    T* GetPopupScript(PopupType type = T::kType) const {
        Node* popup = GetPopup(type);
        return popup ? popup->TryGet<T>() : nullptr;
    }
    /// Calls a method of a popup if it is open: `Popups().IfOpen(&PopupMail::Refresh);`.
    template <class T, class Result, class... Parameters, class... Arguments>
    void IfOpen(Result (T::*method)(Parameters...), Arguments&&... arguments) const {
        if (T* popup = GetPopupScript<T>()) (popup->*method)(std::forward<Arguments>(arguments)...);
    }
    /// `Max` for a node that is not an open popup.
    PopupType GetPopupType(const Node& popup) const;
    bool IsOpenPopup(PopupType type) const { return GetPopup(type) != nullptr; }
    /// Whether a popup of any type but `skipPopup` is open.
    bool CheckOpenPopup(PopupType skipPopup = PopupType::None) const;
    /// A copy, so popups may open and close under the loop.
    List<PopupBase*> OpenPopups() const;

    /// Puts an open popup at `depth`, its backdrop just below, and every panel under it with a depth of its own by as
    /// much as the popup moves.
    void MoveTo(PopupType type, int depth);
    int GetNextPopupDepth() const;
    /// -1 for the types that are stacked.
    static int ForcePopupDepth(PopupType type);

    /// Has the open item lists read their counts again.
    void updateCount();

private:
    PopupBase& Open(PopupType type, std::unique_ptr<PopupBase> behaviour, PopupAnimation animation, bool isLock);
    PopupBase& Build(PopupType type, const Layout* layout, std::unique_ptr<PopupBase> behaviour, bool isLock);
    PopupBase& Install(PopupType type, const Layout& layout, std::unique_ptr<PopupBase> behaviour, bool isLock);
    PopupBase& OpenUnbuilt(PopupType type, std::unique_ptr<PopupBase> behaviour);
    void CheckAnotherPopup(PopupType type);
    void CheckIntergrationWait(PopupType type);
    void Unregister(Node& popup);
    /// A popup that has closed lets its pictures go a moment later.
    void UnloadAfterClosing();

    OrderedMap<PopupType, Handle<PopupBase>> _list;
};

inline PopupManager& Popups() { return PopupManager::Instance(); }
