/*
 * Rebuilds the list of blocked players from ChatManager and lifts a block after a confirmation.
 * Each row is named with the player's id, which is how OnBlock learns whose button was pressed.
 * OnBlock prepares the request and holds it in _www while the question is open; OnRemoveBlock
 * sends or disposes of it. The request's success handler calls UpdateInfo again, so the row
 * disappears then and not on the click.
 */
#include "features/chat/popup_block.h"

#include "features/chat/chat_endpoints.h"
#include "features/chat/chat_manager.h"
#include "features/friends/leader_card.h"
#include "foundation/util.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupBlock);

namespace {

constexpr int kTextBlockCount = 68126;
constexpr int kTextAskUnblock = 68132;
constexpr int kTextUnknownChange = 68238;

void ShowBlocked(View panel, const ChatBlockInfo& blocked) {
    const LeaderInfo& leader = blocked._leaderInfo;
    // The summary may be missing, shown by a user id below 1; name and honour then come from the
    // block entry itself, and the last change is shown as unknown.
    const bool hasSummary = leader._userId >= 1;
    LeaderCard::Show(panel.GetNode().Find("CharacterPosition"), &panel.GetNode().Find("NoLeader"), leader);
    panel.SetText("NameGrid/Name", hasSummary ? leader._userName : blocked._blockUserName);
    const std::string title = LeaderCard::TitleName(leader._titleId);
    panel.Show("NameGrid/TitleName", !title.empty());
    panel.SetText("NameGrid/TitleName", title);
    panel.SetText("Peerage", LeaderCard::HonorName(hasSummary ? leader._honorPoint : blocked._blockHonorPoint));
    panel.SetText("LogoutTime", hasSummary ? LeaderCard::LastSeenText(leader._changeTime(), Util::GetCurrentTime())
                                           : Tables().String(kTextUnknownChange));
    panel.SetText("Ranking", LeaderCard::RankingText(leader));
    panel.SetText("Gold", LeaderCard::IncomeText(leader));
}

}  // namespace

void PopupBlock::UpdateInfo() {
    Node& grid = Find("BlockListRoot/ScrollView/Grid");
    grid.DestroyChildren();
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_BlockSet");
    // A copy, so sorting the latest blocks first leaves ChatManager's list alone.
    List<ChatBlockInfo> blocked = ChatManager::Instance().BlockList().Values();
    blocked.SortByDescending([](const ChatBlockInfo& entry) { return entry._blockTime(); });
    for (const ChatBlockInfo& entry : blocked) {
        Node& rowNode = row->Instantiate(&grid);
        rowNode.SetName(ToString(entry._userId));
        ShowBlocked(View(rowNode.Find("Facebook")), entry);
        Button::RouteAll(rowNode, this, &PopupBlock::OnBlock);
    }
    grid.Get<Grid>().Reposition();
    // The list stays where the player scrolled it, and only a list that got shorter than that glides back.
    Find<ScrollView>("BlockListRoot/ScrollView").RestrictWithinBounds(false);
    Show("BlockListRoot/NoBlock", blocked.empty());
    SetText("BlockListRoot/Count/Label",
            Format(Tables().String(kTextBlockCount), blocked.Count(), ChatManager::_maxBlockCount));
}

void PopupBlock::OnBlock(Button& button) {
    // The row is two levels above the button. A name that is no positive id ends the call without
    // a request.
    const Node* parent = button.GetNode().Parent();
    const Node* row = parent ? parent->Parent() : nullptr;
    const int userId = row ? TryParseInt(row->Name()).value_or(0) : 0;
    if (userId < 1) return;
    // A request left over from an earlier question would lose its handle below, so it is disposed
    // of first.
    DisposeRequest();
    auto& www = WebConnector::Instance().Add<WWWRemoveChatBlock>(&button);
    www._inputParam._blockUserId = userId;
    _www = &www;
    MsgBox::Ask(kTextAskUnblock, WhileAlive([this] { OnRemoveBlock(true); }),
                WhileAlive([this] { OnRemoveBlock(false); }));
}

void PopupBlock::OnRemoveBlock(bool isYes) {
    if (!isYes) return DisposeRequest();
    // The handle is emptied before sending, so a later DisposeRequest, such as the one in
    // OnDestroy, does not touch the request under way.
    if (_www) std::exchange(_www, {})->Req();
}

void PopupBlock::DisposeRequest() {
    if (_www) std::exchange(_www, {})->Dispose();
}

void PopupBlock::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
