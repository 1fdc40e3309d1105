/*
 * Serves a camp base's defence with two popups, one to pick the defending monsters and one to list
 * past attacks. In the first, `_selectList` holds the choice; taps on the strip and on the slots
 * both end in `SelectMonsterCard`, which updates it and redraws the slots, and nothing is sent
 * before "BattleStart". The second draws the history kept in `GameData` while it is fresh and
 * requests it otherwise.
 */
#include "features/world/camp/popup_camp_defense.h"

#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/world/camp/camp_endpoints.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextDefenceHeld = 4581;
constexpr int kTextLogTime = 4597;
constexpr int kTextDefendersOf = 4599;
constexpr int kHistoryFreshMinutes = 5;

// Strongest first, and on equal strength the higher design id first: strength 300 with id 15 comes
// before 300 with id 12, and both before 280 with id 99.
bool SortByAvgStatA(const Shared<Monster>& a, const Shared<Monster>& b) {
    return std::pair(a->getAvgStatA(), a->_designId) > std::pair(b->getAvgStatA(), b->_designId);
}

}  // namespace

REGISTER_POPUP(PopupCampDefenseParty);
REGISTER_POPUP(PopupCampDefenseLog);

void PopupCampDefenseParty::InitPopup(int worldId) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    _worldCamp = Inventory::Instance().GetWorldCamp(worldId);
    SetText("Information/Name",
            Format(Tables().String(kTextDefendersOf), Tables().String(_worldCamp->getDesignData()->_name)));
    FillText("Information/Desc", WorldCamp::_monCount);

    _monsterList = &ObjectListBottom::AddTo(Find("ObjectList"));
    // The strip raises its tool tip as it is lifted above the popup, below.
    _monsterList->_toolTipScript = &BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    _monsterList->init(
        CardType::Monster_Battle_Ready, WorldCamp::_monCount,
        [this](const Shared<BaseObject>& data, bool isSelect) { SelectMonsterCard(data.As<Monster>(), isSelect); },
        ObjectListBottom::Sort::Attack, {.isDeploySkip = true, .notSkipCampIdx = _worldCamp->_campIdx});
    // One depth above the popup, which raises the strip's tool tip by that depth.
    _monsterList->ChangeDepth(GetNode().Get<Panel>().Depth() + 1);
    // The strip comes after the popup has wired its buttons: its switch is sent to `Message` alone and reports nothing
    // to the director.
    for (Button* button : PartyPick::OfferSwitch(*_monsterList, {.monster = true}).GetAllInChildren<Button>())
        button->onClick.Set(this, &PopupCampDefenseParty::Message);

    for (int slot = 0; slot < WorldCamp::_monCount; ++slot) {
        CardIn<MonsterCard>(Find(Format("Character/Grid/{0}", slot)))._btn->onClick.Add(this, [this, slot](Button&) {
            UnSelectMonsterCard(slot);
        });
        // Saved ids that match no monster in the inventory are skipped, so the chosen ones close
        // up without gaps. Each one found is marked in the strip too, to keep strip and slots in
        // step.
        if (const auto monster = Inventory::Instance().GetMonsterData(_worldCamp->_monsterIdxs.Get(slot))) {
            _selectList.Add(monster);
            _monsterList->Select(monster->_idx);
        }
    }
    updateCharacter();
}

// A slot shows a rank, not a fixed place: taking out the first monster moves the others up. The
// list is sorted before drawing, so the index of a tapped slot matches the monster drawn there.
// Slots past the last choice are drawn from an empty entry.
void PopupCampDefenseParty::updateCharacter() {
    _selectList.Sort(SortByAvgStatA);
    for (int slot = 0; slot < WorldCamp::_monCount; ++slot) {
        ShowMonsterCard(Find(Format("Character/Grid/{0}", slot)), _selectList.Get(slot), CardType::Monster_BattleScene);
    }
}

void PopupCampDefenseParty::SelectMonsterCard(const Shared<Monster>& monster, bool isSelect) {
    if (isSelect && _selectList.Count() < WorldCamp::_monCount) {
        // Space is checked here because the strip can report a selection when all slots are taken.
        _selectList.Add(monster);
    } else {
        // Reached by a real deselection and by a selection that found no room. In the second case
        // this takes the strip's mark off again, and the removal below finds nothing to remove.
        _monsterList->UnSelect(monster->_idx);
        _selectList.Remove(monster);
    }
    updateCharacter();
}

void PopupCampDefenseParty::UnSelectMonsterCard(int slot) {
    // Taps on an empty slot, or while the strip is animating a card, do nothing.
    if (const auto monster = _selectList.Get(slot); monster && !_monsterList->IsCardAnimation())
        SelectMonsterCard(monster, false);
}

void PopupCampDefenseParty::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
    if (button.Name() == "BattleStart") OnDefencerChange(button);
}

void PopupCampDefenseParty::OnDefencerChange(Button& button) {
    List<std::int64_t> defenders;
    for (const auto& monster : _selectList) defenders.Add(monster->_idx);
    // Order does not count, because `updateCharacter` has sorted the choice: saved 3, 5 and chosen
    // 5, 3 are the same party, and the popup closes without a request.
    if (std::ranges::is_permutation(defenders, _worldCamp->_monsterIdxs)) return Close();
    // The new party travels in its own list; the held camp's monsters are not touched here.
    WWWChangeCharacterCamp::Send(*_worldCamp, _worldCamp->_characterIdxs, defenders, &button);
}

void PopupCampDefenseLog::InitPopup(int worldID) {
    _campIdx = Inventory::Instance().GetWorldCamp(worldID)->_campIdx;
    const DateTime now = Util::GetCurrentTime();
    SetText("UTC_Label", Format(Tables().String(kTextLogTime), now.ToString(Util::kDesignDateFormat)));
    // Request times are kept per camp. A history fetched 4 minutes ago is drawn at once, one
    // fetched exactly 5 minutes ago is requested again.
    if (now - GameData::Instance()._campBaseHistoryReqTime.Get(_campIdx) < TimeSpan::FromMinutes(kHistoryFreshMinutes))
        return UpdateList();
    SendRequest<WWWGetCampBaseBattleHistory>([&](auto& input) { input._campIdx = _campIdx; });
}

void PopupCampDefenseLog::UpdateList() {
    Grid& grid = Find<Grid>("List/ScrollView/Grid");
    // The old rows go first, so the list can be drawn again whenever the history changes.
    grid.GetNode().DestroyChildren();
    const auto history = GameData::Instance()._campBaseHistory.Get(_campIdx);
    for (int i = 0; i < history.Count(); ++i) {
        const CampBaseHistory& line = *history[i];
        // Even and odd rows use two different templates, starting with "Prefab_DefenceLog".
        const View row = Instantiate(Find(i % 2 == 0 ? "Prefab_DefenceLog" : "Prefab_DefenceLog_2"), &grid.GetNode());
        row.SetText("Time", line._battleTime.ToString(Util::kDesignDateFormat));
        row.SetText("UserNickname", line._battleName);
        row.SetText("Result_Victory", Format(Tables().String(kTextDefenceHeld), line._itemCountBonus));
        // The sign of the bonus count tells the outcome: 0 or more is a defence held, below 0 a
        // defeat. The victory text is written in both cases but hidden for a defeat.
        row.Show("Result_Victory", line._itemCountBonus >= 0);
        row.Show("Result_Defeat", line._itemCountBonus < 0);
    }
    grid.Reposition();
    Find<ScrollView>("List/ScrollView").ResetPosition();
}
