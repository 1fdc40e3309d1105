#pragma once

#include "platform/widgets/widgets.h"
#include "ui/messages/wording.h"
#include "ui/popup/popup_type.h"

/// The modal notices and questions of the current scene, which lie above its popups. Most callers want `Tell` or `Ask`.
class MsgBox : public Component {
public:
    NESTED_ENUM(MSGBOXTYPE, int, None, MsgBox_One, MsgBox_Two, MsgBox_One_Big, MsgBox_Two_Item, Max);
    /// Hears every button of its box ("Yes" is the positive answer), and has to close the box itself.
    using PopupMessage = std::function<void(Node& box, Button& button)>;
    static constexpr int BaseDepth = 20000;

    static MsgBox& Instance();

    /// A notice with one button. `then` runs once it has been closed.
    static Node& Tell(const Wording& msg, std::function<void()> then = {});
    /// A yes-or-no question, which closes on either answer. Wrap a callback that uses a component in `WhileAlive`.
    static Node& Ask(const Wording& msg, std::function<void()> onYes, std::function<void()> onNo = {});
    /// The callback behind those two, for the other layouts.
    static PopupMessage Answers(std::function<void()> onYes, std::function<void()> onNo = {});

    /// Without a callback any button closes the box. `consumeDesignId` is the item that `MsgBox_Two_Item` shows.
    Node& Show(MSGBOXTYPE type, const Wording& msg, PopupMessage callBack = {}, int consumeDesignId = 0);
    Node& Show(MSGBOXTYPE type, const Wording& msg, PopupMessage callBack, PopupAnimation openAnimation,
               int consumeDesignId = 0);
    void Close(Node& box, PopupAnimation closeAnimation = PopupAnimation::Close) { Close(box, false, closeAnimation); }
    void Close(Node& box, bool isImmediately, PopupAnimation closeAnimation);
    /// The back key: declines the newest box. False when there is nothing to press.
    bool CloseTopMsg();
    bool IsMsgBoxOpen() const { return !OpenBoxes().empty(); }

    // An id here means the built-in text, or else the downloaded one.
    static void ChangeLabelYes(Node& box, const Wording& text);
    static void ChangeLabelNo(Node& box, const Wording& text);
    static void ChangeLabelButton(Node& box, const Wording& yes, const Wording& no);
    static void ChangeNotice(Node& box, const Wording& text);
    static void ChangeDepth(Node& box, int depth);
    int GetNextPopupDepth() const;

private:
    List<Handle<Node>> OpenBoxes() const;

    List<Handle<Node>> _msgList;
};

/// Added to a box that the back key must leave alone.
class MsgBoxIgnoreBackButton : public Component {};
