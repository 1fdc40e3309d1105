/*
 * Lists the players waiting to join a guild and sends the answer for the one whose button is
 * pressed. InitPopup stores the guild id and requests the list, and UpdateList replaces the held
 * copy and rebuilds the rows from it. Each row node is named after the applicant's user id, which
 * Message reads back to know whom the answer concerns.
 */
#include "features/guild/popup_guild_new_member.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/guild/guild_member_endpoints.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildNewMember);

void PopupGuildNewMember::InitPopup(int guildId) {
    _guildId = guildId;
    RequestList();
}

void PopupGuildNewMember::RequestList() {
    SendRequest<WWWGetGuildNewMemberList>([&](auto& input) { input._guildId = _guildId; });
}

void PopupGuildNewMember::UpdateList(const GetGuildNewMemberListParamOutput& response) {
    Node& grid = Find("ScrollView/Grid");
    // The list can be requested again while the popup is open, so the old rows go first or
    // applicants would appear twice.
    for (Node* row : grid.Children()) row->DestroyNow();
    _dataList = response._listData;
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_GuildNewMemberItem");
    for (const GetGuildNewMemberPramOutPutData& applicant : _dataList) {
        Node& rowNode = row->Instantiate(&grid);
        rowNode.SetName(ToString(applicant._userId));
        View view(rowNode);
        view.SetText("Name", applicant._userName);
        const auto honor = Tables().GetDesignHonorByPoint(applicant._honor);
        view.SetText("Honor", honor ? Tables().String(honor->_name) : std::string());
    }
    if (_dataList.Count() > 1) grid.Get<Grid>().Reposition();
    ScrollView& scroll = Find<ScrollView>("ScrollView");
    scroll.ResetPosition();
    // Five rows leave scrolling off; a sixth turns it on.
    scroll.SetEnabled(_dataList.Count() > 5);
}

std::string PopupGuildNewMember::GetUserName(int userId) const {
    for (const GetGuildNewMemberPramOutPutData& applicant : _dataList) {
        if (applicant._userId == userId) return applicant._userName;
    }
    return {};
}

void PopupGuildNewMember::Message(Button& button) {
    const std::string& name = button.Name();
    // These names close the popup before any row is looked at, so a row's refusing button must not
    // be called No or Close.
    if (name == "No" || name == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    const Node* grid = parent ? parent->Parent() : nullptr;
    if (!grid || grid->Name() != "Grid") return;
    const int userId = TryParseInt(parent->Name()).value_or(0);
    SendRequest<WWWJoinGuildMember>(
        [&](auto& input) {
            input._guildMemberUserId = userId;
            // Within a row, a press on a button with a name other than Ok is sent as a refusal.
            input._isAccept = name == "Ok";
        },
        &button);
}
