/*
 * Lists the advisers as cards and lets the player pick one to appoint or buy. A click on a card
 * goes to Select and changes only the local selection; the popup's own buttons go to Message,
 * which acts on that selection. Cards are found by adviser id through _objList, which InitPopup
 * fills before anything is drawn.
 */
#include "features/town/popup_npc_setting.h"

#include "design/feature/town/design_npc.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/town_staff_endpoints.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupNpcSetting);

namespace {

constexpr const char* kAdviserStates[] = {"Now", "Setting", "Purchase"};

int CurrentAdviser() { return Inventory::Instance().GetTownState(false)->_curNpc; }

}  // namespace

void PopupNpcSetting::InitPopup() {
    // Set before UpdateInfo, which ends by selecting this adviser.
    _curSelectNpcId = CurrentAdviser();
    _scrollView = Find<ScrollView>("ScrollView");
    Grid& grid = Find<Grid>("ScrollView/Grid");
    const auto advisers = Tables().GetNpcList();
    const Node& prefab = Find("Prefab_NpcCard");
    _objList.Clear();
    grid.Show(advisers.Count(), prefab, [&](Node& card, int index) {
        const int id = advisers[index]->_id;
        // Select reads the id back from this name, so it must stay a plain number.
        card.SetName(Format("{0}", id));
        Button::RouteAll(card, this, &PopupNpcSetting::Select);
        _objList.Set(id, Handle<Node>(&card));
    });
    // Comes before FirstFocus, or it would undo the centring on the current adviser.
    _scrollView->ResetPosition();
    UpdateInfo();
    FirstFocus();
}

// Can be run again at any time after InitPopup: it redraws each card and keeps the selection.
void PopupNpcSetting::UpdateInfo() {
    for (const int id : _objList.Keys()) UpdateInfo(id);
    UpdateSelect(_curSelectNpcId);
}

void PopupNpcSetting::UpdateInfo(int npcId) {
    const Handle<Node>* card = _objList.Find(npcId);
    const auto npc = Tables().GetNpc(npcId);
    if (!card || !*card || !npc) return;
    const View view(**card);
    view.SetSprite("Img", npc->_folder + npc->_atlas, npc->_image);
    view.SetText("Name", Tables().String(npc->_name));
    const int eventBonus = EventBuffs().GetBuffValue(
        EventBuff::type::up_npc_value_ratio, {._honorPoint = GameData::Instance()._honorPoint(), ._npcId = npcId});
    const std::string desc = npc->GetFunctionDesc();
    view.Show("Image_Event", eventBonus > 0);
    // A running event only colours the description; the bonus itself is not written into it.
    view.SetText("Desc", eventBonus > 0 ? Format("[FF00DD]{0}[-]", desc) : desc);
    UpdateLock(npcId);
}

void PopupNpcSetting::FirstFocus() {
    const Handle<Node>* card = _objList.Find(CurrentAdviser());
    if (card && *card && _scrollView) _scrollView->CentreOn(**card, false);
}

void PopupNpcSetting::UpdateSelect(int npcId) {
    // Must be set before UpdateSay, which goes by this field.
    _curSelectNpcId = npcId;
    for (const auto& [id, card] : _objList) {
        if (card) View(*card).Show("Select", id == npcId);
    }
    // The current adviser is tested first, so it reads "Now" even if it is also held. With 3
    // current and 5 held, choosing 5 gives "Setting" and choosing 7, not held, gives "Purchase".
    const char* state = npcId == CurrentAdviser()             ? "Now"
                        : Inventory::Instance().GetNpc(npcId) ? "Setting"
                                                              : "Purchase";
    for (const char* child : kAdviserStates) Show(Format("State/{0}", child), child == std::string_view(state));
    UpdateSay(npcId);
}

void PopupNpcSetting::UpdateLock(int npcId) {
    const Handle<Node>* card = _objList.Find(npcId);
    if (card && *card) View(**card).Show("Lock", !Inventory::Instance().GetNpc(npcId));
}

void PopupNpcSetting::UpdateSay(int npcId) {
    for (const auto& [id, card] : _objList) {
        if (!card) continue;
        const View view(*card);
        view.Show("Saying", id == _curSelectNpcId);
        if (id != _curSelectNpcId) continue;
        const auto npc = Tables().GetNpc(id);
        view.SetText("Saying/Saying", npc ? Tables().String(npc->_selectDescription) : "");
    }
}

void PopupNpcSetting::Select(Button& button) {
    // Climbs from the clicked button to the nearest node named by a number, which is the card.
    // Nodes inside a card must therefore not have numeric names. If none is found, the selection
    // stays.
    const Node* card = &button.GetNode();
    while (card && !TryParseInt(card->Name())) card = card->Parent();
    if (card) UpdateSelect(ParseInt(card->Name()));
}

void PopupNpcSetting::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // Buying is left to the shop popup, which is handed the selected adviser.
    if (name == "Purchase") return Popups().Show<PopupShopNPC>().InitPopup(_curSelectNpcId, false);
    if (name == "Setting") SendRequest<WWWSetNpc>([&](auto& input) { input._npcId = _curSelectNpcId; }, &button);
}
