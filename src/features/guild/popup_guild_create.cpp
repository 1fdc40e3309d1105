/*
 * Collects and checks what a new guild needs before its emblem is chosen. PopupGuildCreate holds
 * the name, join way and nation; its OK runs CheckName and, if nothing is refused, passes all
 * three to the emblem popup. PopupGuildNation keeps a choice of its own and hands it back on OK,
 * to the founding popup or to the guild's detail popup, whichever is open. The founding popup and
 * the picker's rows show a nation by the same rule in GuildNation::Show.
 */
#include "features/guild/popup_guild_create.h"

#include "app/scene_director.h"
#include "design/core/heroes/domain/design_nation.h"
#include "design/lookup/hero_lookups.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/guild/popup_guild_detail.h"
#include "foundation/texts.h"
#include "foundation/user_name.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildCreate);
REGISTER_POPUP(PopupGuildNation);

namespace {

constexpr int kTextNameCaption = 60156;
constexpr Color kNameUntouched = Color::Rgb(0xB3B1B1);
constexpr Color kNameWritten = Color::Black();

// The same number is shown as the cost and tested in CheckName, read afresh from the configuration
// each time.
std::int64_t MakePrice() { return ParseIntegerIn(TableManager::GameConfig("GUILD_MAKEPRICE"), 0, INT64_MAX); }

}  // namespace

// With an unknown id the name and the picture keep what they had and the flag is hidden; the label
// is still shown if the id is 1.
void GuildNation::Show(View label, View flag, int nationId) {
    const auto nation = TableManager::getNation(nationId);
    const bool byName = nationId == 1;
    label.GetNode().SetActive(byName);
    flag.GetNode().SetActive(!byName && nation != nullptr);
    if (!nation) return;
    label.GetNode().Get<Label>().SetText(Tables().String(nation->_name));
    if (!byName) flag.GetNode().Get<Sprite>().SetSprite(nation->_image);
}

void PopupGuildCreate::InitPopup() {
    _nameInput = &Find<Input>("NameInput");
    _nameInput->onSubmit.Clear();
    _nameInput->onChange.Set(this, [this](Input&) { OnChange(); });
    _nameInput->GetLabel().SetColor(kNameUntouched);
    SetJoinWay(1);
    SetNationId(_nationId);
    FillText("OK/Cost", MakePrice());
}

void PopupGuildCreate::SetJoinWay(std::uint8_t joinWay) {
    _joinWay = joinWay;
    Show("JoinCheck1/Check", joinWay == 1);
    Show("JoinCheck2/Check", joinWay == 2);
}

void PopupGuildCreate::SetNationId(int nationId) {
    _nationId = nationId;
    GuildNation::Show(View(Find("Nation/Label")), View(Find("Nation/NationFlag")), nationId);
}

void PopupGuildCreate::OnChange() {
    if (!_nameInput->GetLabel().Text().empty()) _nameInput->GetLabel().SetColor(kNameWritten);
}

// The first failed test wins, and the order decides between notice and box: a missing name and too
// little gold are passing notices, the rest are boxes. The length is counted in UTF-16 units from
// 2 to 12, so one character above U+FFFF counts as two and is long enough. The untouched caption
// counts as no name.
int PopupGuildCreate::CheckName(const std::string& name, std::int64_t gold, bool& isToast) {
    isToast = true;
    if (name.empty() || name == Tables().String(kTextNameCaption)) return Texts::kEnterGuildName;
    if (gold < MakePrice()) return Texts::kCannotPay;
    isToast = false;
    if (UserName::HasProhibitedWord(name)) return Texts::kNameHasBadWord;
    if (const int length = UserName::Utf16Length(name); length < 2 || length > 12) return Texts::kGuildNameLength;
    if (UserName::HasForbiddenCharacters(name)) return Texts::kNameHasBadWord;
    return 0;
}

void PopupGuildCreate::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "OK") {
        const std::string typed = _nameInput->Text();
        bool isToast = false;
        if (const int refusal = CheckName(typed, GameData::Instance()._gold(), isToast)) {
            if (isToast) return ToastCenter(refusal);
            MsgBox::Tell(refusal);
            return;
        }
        Popups().Show<PopupGuildAgitEmblemChange>().InitPopup(typed, _joinWay, _nationId);
        return;
    }
    if (name == "Nation") return Popups().Show<PopupGuildNation>().InitPopup(_nationId);
    if (name == "JoinCheck1") return SetJoinWay(1);
    if (name == "JoinCheck2") return SetJoinWay(2);
}

void PopupGuildNation::InitPopup(int nationId) {
    _nationId = nationId;
    UpdateList();
}

void PopupGuildNation::UpdateList() {
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_GuildNationItem");
    for (const auto& [index, nation] : TableManager::getNationList()) {
        Node& rowNode = row->Instantiate(&grid);
        // The row's name is the nation's id: Message parses it back, and looks up the old row by
        // it.
        rowNode.SetName(ToString(index));
        SceneDirector::BuildButtonMessage(rowNode, this, &PopupGuildNation::Message);
        View view(rowNode);
        GuildNation::Show(View(rowNode.Find("Label")), View(rowNode.Find("NationFlag")), index);
        view.Show("On", index == _nationId);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupGuildNation::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "OK") {
        // The picker does not know which popup opened it, so it offers the choice to both.
        Popups().IfOpen(&PopupGuildCreate::SetNationId, _nationId);
        Popups().IfOpen(&PopupGuildDetail::SetNationId, _nationId);
        return Close();
    }
    const Node* parent = button.GetNode().Parent();
    if (!parent || parent->Name() != "Grid") return;
    // The old tick is removed while _nationId still names the old row. A row name that is no
    // number leaves the choice as it was.
    if (Node* previous = Find("ScrollView/Grid").TryFind(ToString(_nationId))) View(*previous).Show("On", false);
    _nationId = TryParseInt(button.GetNode().Name()).value_or(_nationId);
    View(button.GetNode()).Show("On", true);
}
