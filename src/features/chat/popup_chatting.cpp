/*
 * Draws one tab of the chat as a column of copied items and sends what the player types. UpdateTab
 * rebuilds the column from the lines ChatManager keeps, and AddChat appends a single new one; both
 * filter with CheckChatData and place items through AddChatObj, which relies on the height summed
 * in _accumPosY. The tab shown is also written to ChatManager::_lastChatTab, which steers the
 * one-line chat. InitPopup must run first, since it fetches the widgets and the item to copy.
 */
#include "features/chat/popup_chatting.h"

#include "design/table_manager.h"
#include "features/chat/chat_endpoints.h"
#include "features/chat/chat_func.h"
#include "features/chat/chat_manager.h"
#include "features/friends/leader_card.h"
#include "features/guild/guild_endpoints.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/widgets/input.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupChatting);

namespace {

constexpr int kTextChannel = 68104;
constexpr int kTextAskGuildSearch = 68129;
constexpr int kTextSendingTooFast = 68235;
constexpr float kItemGap = 10;
constexpr float kNarrowestOtherLine = 136;
constexpr float kBlankWidth = 4;
constexpr float kTallOtherLine = 40;
constexpr float kTallOtherLineExtra = 6;

}  // namespace

void PopupChatting::InitPopup(int tab) {
    // Each subscription answer calls this again on an open window.
    if (!_prefabChatItem) {
        _prefabChatItem = FindAsset<Layout>("Prefab/Object/Prefab_ChatItem");
        _scrollView = &Find<ScrollView>("ChattingRoot/ScrollView");
        _chatChildList = &Find("ChattingRoot/ScrollView/ChatList");
        // Placed where the lines go, so that its copies start from the top of the list.
        Node& prototype = _prefabChatItem->Instantiate(_chatChildList.Get());
        CardIn<ItemCharacterCard>(prototype.Find("Other/Char_Position"));
        prototype.SetActive(false);
        _chatItemPrototype = &prototype;
        _input = &Find<Input>("Input");
        _inputLabel = &_input->GetLabel();
        _input->onSubmit.Set(this, &PopupChatting::InputSubmit);
    }
    UpdateTab(tab);
    // Until this is set AddChat ignores new lines; UpdateTab has by then drawn the kept ones.
    _init = true;
}

void PopupChatting::UpdateTab(int tab) {
    ChatManager& chat = ChatManager::Instance();
    const int guildId = GameData::Instance()._guildId;
    _tab = static_cast<std::uint8_t>(tab);
    // The guild tab needs a guild, and a guild channel already joined must be that guild's. A
    // channel of 0, not joined yet, is let through. Otherwise the world tab is shown while the
    // player is asked about looking for a guild.
    if (_tab == ChatManager::kGuildTab &&
        (guildId < 1 || (chat._chatGuildChannel > 0 && chat._chatGuildChannel != guildId))) {
        _tab = ChatManager::kWorldTab;
        MsgBox::Ask(kTextAskGuildSearch, WhileAlive([this] { OnPopupGuildSearch(true); }),
                    WhileAlive([this] { OnPopupGuildSearch(false); }));
    }
    const bool isWorld = _tab == ChatManager::kWorldTab;
    chat._lastChatTab = _tab;
    if (isWorld) SetText("Channel/Label", Format(Tables().String(kTextChannel), chat._chatChannel));
    Show("Channel", isWorld);
    Show("Channel_Guild", !isWorld);
    Show("AllBtn/On", isWorld);
    Show("AllBtn/Off", !isWorld);
    Show("UnionBtn/On", !isWorld);
    Show("UnionBtn/Off", isWorld);

    for (const Handle<Node>& line : _items) {
        if (line) line->DestroyNow();
    }
    _items.clear();
    // The next item starts at the top again, as none is left above it.
    _accumPosY = _prevChatItemSizeY = 0;
    const bool isSystemChat = ChatManager::IsSystemChat();
    for (const ChatData& line : isWorld ? chat._chatList : chat._guildChatList) {
        if (line.CheckChatData(_tab, isSystemChat)) AddChatObj(line);
    }
    ScrollToEnd();
    chat.UpdateLineChat();
    Show("CheckBox/Check/CheckOn", isSystemChat);
}

void PopupChatting::AddChat(const ChatData& chat) {
    if (!_init || !chat.CheckChatData(_tab, ChatManager::IsSystemChat())) return;
    AddChatObj(chat);
    ScrollToEnd();
}

void PopupChatting::AddChatObj(const ChatData& chat) {
    using Owner = ChatData::eOwnerType;
    using Key = ChatData::ConditionValue;
    Node& item = Instantiate(*_chatItemPrototype, _chatChildList.Get());
    const Owner owner = chat.GetOwnerType();
    View view(item);
    view.Show("Other", owner == Owner::otherUser);
    view.Show("My", owner == Owner::my);
    view.Show("System", owner == Owner::system);
    Label& text = view.GetNode().Find<Label>(owner == Owner::my       ? "My/ChattingText"
                                             : owner == Owner::system ? "System/Label"
                                                                      : "Other/ChattingText");
    if (owner == Owner::otherUser) {
        const std::string sender = ToString(chat._userId);
        Node& position = view.GetNode().Find("Other/Char_Position");
        LeaderCard::Show(position, &view.GetNode().Find("Other/NoLeader"), chat._leaderCharId, chat._leaderCharGrade, 0,
                         chat._leaderCharSkinId, 0);
        // Cards and the chat button bear the sender's id as their name, which Message reads to
        // open that player's profile.
        for (Node* card : position.Children()) card->SetName(sender);
        view.SetText("Other/UserChatBtn/UserID", chat.GetConditionString(Key::userName));
        view.SetText("Other/UserChatBtn/ChatID", chat.GetConditionString(Key::userCode));
        view.GetNode().Find("Other/UserChatBtn").SetName(sender);
    }
    text.SetMarkup(chat.IsBBCode());
    std::string message = chat.GetMsg();
    if (owner == Owner::otherUser) {
        // The text is set once just to measure it. A message 120 wide falls 16 short of 136 and
        // gets 4 blanks; one 130 wide falls 6 short and gets 2, as the count is rounded up.
        text.SetText(message);
        const float shortfall = kNarrowestOtherLine - text.PrintedSize().x;
        if (shortfall > 0) message.append(static_cast<std::size_t>(CeilToInt(shortfall / kBlankWidth)), ' ');
    }
    text.SetText(message);

    const Vec3 home = item.Position();
    // The copy starts at the prototype's place and moves down by everything above it: after items
    // 30 and 52 high the third sits 40 + 62 = 102 lower.
    item.SetPosition({home.x, home.y - _accumPosY, home.z});
    // Measured after the text is set, since the text affects the height. An item without bounds
    // counts as 0 high.
    const Rect bounds = BoundsOfChildren(item, item).value_or(Rect{});
    float height = std::floor(bounds.Size().y);
    if (owner == Owner::otherUser && text.Height() > kTallOtherLine) height += kTallOtherLineExtra;
    _prevChatItemSizeY = height;
    _accumPosY += height + kItemGap;
    _items.push_back(&item);
}

void PopupChatting::ScrollToEnd() {
    if (_scrollView) _scrollView->SetScrollAmount({0, 1});
}

bool PopupChatting::IsOverChat(const LimitedSizeList<DateTime>& sends, DateTime now) {
    // Only sends less than kSendSpanSeconds old count; a new line is refused once kSendsInSpan of
    // them are found.
    const auto recent =
        std::ranges::count_if(sends, [&](DateTime sent) { return (now - sent).TotalSeconds() < kSendSpanSeconds; });
    return recent >= kSendsInSpan;
}

void PopupChatting::InputSubmit() {
    if (!_input || !_inputLabel) return;
    const std::string text = _input->Text();
    _input->SetText("");
    if (text.empty()) return;
    const DateTime now = Util::GetCurrentTime();
    // A line refused for coming too fast is gone: the player types it again.
    if (IsOverChat(_checkOverChat, now)) return ToastTop(kTextSendingTooFast);
    for (const std::string& json : ChatFunc::Chat(text, _tab != ChatManager::kWorldTab)) {
        ChatManager::Instance().SendChat(json);
    }
    // One entry for each submit, however many templates it filled; refused attempts are not noted
    // and so do not prolong the wait.
    _checkOverChat.Push(now);
}

void PopupChatting::Message(Button& button) {
    const std::string& name = button.Name();
    const std::string parent = button.GetNode().Parent() ? button.GetNode().Parent()->Name() : "";
    // Buttons named with a number of 1 or more stand for a player, so this test comes before the
    // fixed names.
    if (const auto userId = TryParseInt(name); userId && *userId >= 1) {
        return SendRequest<WWWGetUserInformation>([&](auto& input) { input._otherUserId = *userId; }, &button);
    }
    if (name == "No" || name == "Close") return Close();
    if (name == "Off" && parent == "AllBtn" && ChatManager::Instance()._lastChatTab != ChatManager::kWorldTab) {
        return UpdateTab(ChatManager::kWorldTab);
    }
    if (name == "Off" && parent == "UnionBtn" && ChatManager::Instance()._lastChatTab != ChatManager::kGuildTab) {
        return ShowGuildTab(button);
    }
    if (name == "CheckBox") {
        Option::SetOption(Option::OptionType::SystemChat, ChatManager::IsSystemChat() ? 0 : 1);
        // The filter applies while the list is drawn, so a changed setting needs a rebuild.
        return UpdateTab(_tab);
    }
    if (name == "BlockList") return Popups().Show(PopupType::Block);
    if (name == "Channel") return Popups().Show(PopupType::ChannelChange);
}

void PopupChatting::ShowGuildTab(Button& button) {
    const int guildId = GameData::Instance()._guildId;
    if (guildId >= 1 && ChatManager::Instance()._chatGuildChannel != guildId) {
        // The notice's answer joins the guild's channel, whose answer opens the tab.
        return SendRequest<WWWGetGuildNotice>([&](auto& input) { input._guildId = guildId; }, &button);
    }
    // Reached with the guild's channel already joined, or without a guild, where UpdateTab falls
    // back to the world tab and asks.
    UpdateTab(ChatManager::kGuildTab);
}

void PopupChatting::OnPopupGuildSearch(bool wantsGuild) {
    // A refusal needs nothing more, as UpdateTab has already chosen the world tab.
    if (wantsGuild) Popups().Show(PopupType::GuildSearch);
}
