/*
 * Lists guilds to join and leads on to founding one, to a guild's details and to the ranking. A
 * request for the plain list or for a name is answered through UpdateList, which rebuilds the rows
 * and names them after their guild ids. Message handles the popup's own buttons by name and
 * recognises a row by its parent, the grid.
 */
#include "features/guild/popup_guild_search.h"

#include "app/scene_director.h"
#include "design/core/heroes/domain/design_nation.h"
#include "design/lookup/hero_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild_create.h"
#include "features/guild/popup_guild_detail.h"
#include "features/guild/popup_guild_ranking.h"
#include "foundation/texts.h"
#include "platform/engine/engine.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildSearch);

namespace {

constexpr int kTextSearchCaption = 60104;
constexpr Color kSearchUntouched = Color::Rgb(0xB3B1B1);
constexpr Color kSearchWritten = Color::Black();

}  // namespace

void PopupGuildSearch::InitPopup() {
    _nameInput = &Find<Input>("Info/NameInput");
    _nameInput->onChange.Set(this, [this](Input&) { OnChange(); });
    _nameInput->GetLabel().SetColor(kSearchUntouched);
    RequestUpdateList({});
}

void PopupGuildSearch::RequestUpdateList(const std::string& guildName) {
    SendRequest<WWWGetGuild>([&](auto& input) {
        input._search = guildName;
        input._countPerPage = TableManager::GameConfigInt("guildListCount");
    });
}

void PopupGuildSearch::UpdateList(const GetGuildParamOutput& response) {
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    List<GetGuildPramOutPutData> guilds = response._listData;
    // The answer is constant and sorting works in place, so a copy is sorted; guilds with the most
    // members come first.
    guilds.SortByDescending([](const GetGuildPramOutPutData& guild) { return guild._member; });
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_GuildSearchItem");
    const int maxMember = TableManager::GameConfigInt("GUILD_MAXMEMBER");
    for (const GetGuildPramOutPutData& guild : guilds) {
        Node& rowNode = row->Instantiate(&grid);
        rowNode.SetName(ToString(guild._guildId));
        SceneDirector::BuildButtonMessage(rowNode, this, &PopupGuildSearch::Message);
        View view(rowNode);
        const auto nation = TableManager::getNation(guild._nationId);
        view.Show("NationFlag", nation != nullptr);
        if (nation) view.SetSprite("NationFlag", nation->_image);
        view.FillText("Name", guild._guildName);
        view.SetText("JoinWay", Tables().String(guild._joinWay == 1 ? Texts::kJoinAlways : Texts::kJoinRecognition));
        view.FillText("MemberNumber", guild._member, maxMember);
        view.FillText("Score", guild._accumMedal);
    }
    if (guilds.Count() > 1) grid.Get<Grid>().Reposition();
    ScrollView& scroll = Find<ScrollView>("ScrollView");
    scroll.ResetPosition();
    scroll.SetEnabled(guilds.Count() > 5);
    Show("Nothing", guilds.empty());
}

// The colour changes one way: clearing the text does not bring the first colour back.
void PopupGuildSearch::OnChange() {
    if (!_nameInput->GetLabel().Text().empty()) _nameInput->GetLabel().SetColor(kSearchWritten);
}

// A stored -1 means no press was accepted yet, so the first one passes. After that the whole
// second must have moved on: with 12 stored, a press at 12 is refused, and one at 13 passes and is
// stored. A refused press leaves the stored second alone.
bool PopupGuildSearch::AcceptsReset(int& prevSeconds, int nowSeconds) {
    if (prevSeconds != -1 && nowSeconds - prevSeconds < 1) return false;
    prevSeconds = nowSeconds;
    return true;
}

void PopupGuildSearch::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Sell") return Popups().Show<PopupGuildCreate>().InitPopup();
    if (name == "Reset") {
        if (AcceptsReset(prevSeconds, static_cast<int>(Time().unscaledSinceStart))) RequestUpdateList({});
        return;
    }
    if (name == "Search") {
        _search = _nameInput->Text();
        // A text equal to the caption counts as nothing entered, just like an empty one.
        if (_search.empty() || _search == Tables().String(kTextSearchCaption))
            return ToastCenter(Texts::kEnterGuildName);
        return RequestUpdateList(_search);
    }
    const Node* parent = button.GetNode().Parent();
    // Rows are tested after most of the named buttons. The id comes from the node name given in
    // UpdateList; a name that is not a number gives 0.
    if (parent && parent->Name() == "Grid") {
        const int guildId = TryParseInt(button.GetNode().Name()).value_or(0);
        Popups().Show<PopupGuildDetail>().InitPopup(guildId, false);
        return;
    }
    // Zero is the guild id that the ranking request will carry; the player's own record there is
    // found through GameData instead.
    if (name == "RankingBtn") Popups().Show<PopupGuildRanking>().InitPopup(0);
}
