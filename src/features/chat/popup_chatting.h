#pragma once

#include <vector>

#include "foundation/limited_size_list.h"
#include "protocol/chat/chat_records.h"
#include "ui/popup/popup_base.h"

class Input;
class Layout;
class ScrollView;

/// The chat window: the world channel and the guild's, what they said, and the line that the player types.
class PopupChatting : public Popup<PopupType::Chatting> {
public:
    /// At most this many sends within `kSendSpanSeconds`.
    static constexpr int kSendsInSpan = 4;
    static constexpr double kSendSpanSeconds = 2;

    void InitPopup(int tab);
    void UpdateTab(int tab);
    void UpdateCurTab() { UpdateTab(_tab); }
    void AddChat(const ChatData& chat);
    void InputSubmit();
    void Message(Button& button) override;

    /// Whether one more send now would be too many, given the times of the latest ones.
    static bool IsOverChat(const LimitedSizeList<DateTime>& sends, DateTime now);
    int ShownLineCount() const { return static_cast<int>(_items.size()); }

private:
    void AddChatObj(const ChatData& chat);
    void ScrollToEnd();
    void ShowGuildTab(Button& button);
    void OnPopupGuildSearch(bool wantsGuild);

    Handle<Input> _input;
    Handle<Label> _inputLabel;
    Handle<ScrollView> _scrollView;
    Handle<Node> _chatChildList;
    Shared<Layout> _prefabChatItem;
    /// Made once from the template, card included, and copied for each line.
    Handle<Node> _chatItemPrototype;
    std::uint8_t _tab = 1;
    bool _init = false;
    LimitedSizeList<DateTime> _checkOverChat{6};
    std::vector<Handle<Node>> _items;
    float _accumPosY = 0;
    float _prevChatItemSizeY = 0;
};
