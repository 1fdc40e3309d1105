/*
 * Settles battles over places on the world map: dungeons, essences and event essences. A handler
 * reads what the account knew of the place while that is still needed, then stores the answer's
 * area, monsters or essence and leaves the result in GameData. That order matters, because storing
 * the answer overwrites the old state that the reports rely on. The failure handlers deal with
 * places that changed hands or vanished meanwhile, by telling the player and fetching or dropping
 * the outdated data.
 */
#include "battle/flow/requests/occupation_battles.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "battle/flow/requests/battle_answers.h"
#include "battle/flow/requests/battle_links.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/titles/title_manager.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

using namespace BattleAnswers;

namespace {

constexpr int kTextSanctumTaken = 53771;

// Null when the account does not hold the area, so callers check before using the row.
Shared<DesignDungeonData> FoundDungeonOf(int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    return area ? Tables().GetDungeon(area->_findDungeonId) : nullptr;
}

// A template because the two dungeon answers are different types with the same fields. The answer
// is not const, as its monster times are converted in place, which must happen before the monsters
// go into the inventory.
template <class DungeonAnswer>
void ApplyDungeonBattle(DungeonAnswer& answer) {
    ConvertTimes(answer._listMonData);
    NoteParty(answer);
    if (answer._closeAds > 0) GameData::Instance()._dungeonAdsList.Remove(answer._worldId);
    SetItemsAndBalances(answer);
    // Party, items and balances count after a loss too; the area and the monsters change only
    // otherwise.
    if (answer._win == BattlePlayer::kLoss) return;
    SetArea(answer._data);
    Inventory::Instance().addMonsterListData(answer._listMonData);
}

void ReportOccupation(const DesignDungeonData& dungeon) {
    const int grade = dungeon._dungeonGrade;
    // These goals add up: grade 5 reports both, grade 3 or 4 only the first.
    if (grade > 2) ReportMission(MissionGoal::Dungeon_Get_Grade_3);
    if (grade > 4) ReportMission(MissionGoal::Dungeon_Get_Grade_5);
    if (dungeon._type == DungeonKind::Fortress) {
        ReportMission(MissionGoal::Occupy_FortDungeon);
        ReportUnion(UnionGoal::Occupy_Fortress);
    } else if (grade >= 4 && grade <= 7) {
        // Relies on the goals for grades 4 to 7 standing next to each other in MissionGoal. Grade
        // 6 gives Occupy_Dungeon_Grade_4 plus 2. A fortress never gets here, whatever its grade.
        ReportMission(static_cast<MissionGoal>(static_cast<int>(MissionGoal::Occupy_Dungeon_Grade_4) + grade - 4));
    }
    if (dungeon._type == DungeonKind::Special) ReportUnion(UnionGoal::Occupy_Special);
    TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Dungeon_Occupy, grade);
}

void ReportEssenceBattle(int essenceId, bool isWon, bool isNew) {
    const auto row = Tables().getEssenceProduction(essenceId);
    if (!row) return;
    const std::string level = Format(Tables().String(Texts::kLevelShort), row->_level);
    // A win over an essence without an owner is logged as "battle_occupyessence_win_new", a defeat
    // by an owner as "battle_occupyessence_lose".
    Analytics().LogRetention(Format("battle_occupyessence_{0}{1}", isWon ? "win" : "lose", isNew ? "_new" : ""),
                             Format("{0} {1}", level, Tables().String(row->_name)));
}

void TellAndClose(int textId, List<PopupType> popups) {
    // The list is moved into the callback, which owns it from then on and does not depend on this
    // function's argument.
    MsgBox::Tell(textId, [popups = std::move(popups)] {
        for (const PopupType type : popups) Popups().Close(type);
    });
}

}  // namespace

void WWWBattleOccupyDungeon::OnSuccess() {
    auto& answer = _outputParam;
    // Looked up before ApplyDungeonBattle, which may replace the area whose _findDungeonId leads
    // to the row.
    const auto dungeon = FoundDungeonOf(answer._worldId);
    if (dungeon) ReportOutcome("battle_occupydungeon", answer, Tables().String(dungeon->_name));
    ReportFought(dungeon ? dungeon->_index : 0);
    ApplyDungeonBattle(answer);
    KeepRecord();
    // Zero after a loss, so that the dungeon of an earlier victory is not taken for this battle's.
    GameData::Instance()._occupyDungeonIdx = IsLost() ? 0 : answer._dataDungeon._idx;
    if (!IsLost()) {
        Inventory::Instance().AddDungeon(answer._dataDungeon);
        ReportMission(MissionGoal::Dungeon_Occupy);
        ReportUnion(UnionGoal::Dungeon_Occupy);
        if (dungeon) ReportOccupation(*dungeon);
    }
    ReportMonsterBattle();
    Close(answer);
}

void WWWBattleCoercionCancelOccupyDungeon::OnSuccess() {
    auto& answer = _outputParam;
    const auto dungeon = FoundDungeonOf(answer._worldId);
    if (dungeon) ReportOutcome("battle_occupydungeon_coercion", answer, Tables().String(dungeon->_name));
    ReportFought();
    ApplyDungeonBattle(answer);
    KeepRecord();
    // The index is set whatever the outcome, so it has to be read together with the win flag
    // below.
    GameData::Instance()._coercionCancelOccupyDungeonID = dungeon ? dungeon->_index : 0;
    GameData::Instance()._coercionCancelOccupyDungeonWin = !IsLost();
    if (!IsLost() && dungeon && dungeon->_type == DungeonKind::Fortress)
        ReportMission(MissionGoal::Destroy_FortDungeon);
    ReportMonsterBattle();
    Close(answer);
}

void WWWBattleDungeonEventAttacked::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    NoteParty(answer);
    SetBalances(answer);
    KeepRecord();
    WorldScene::IfCurrent(&WorldScene::CheckDungeonEvent);
    // The event is over once the attackers are gone or beaten; after a loss it stays in the
    // inventory.
    if (answer._notExists || !IsLost()) Inventory::Instance()._dicDungeonEvent.Remove(answer._dungeonIdx);
    // Attackers who have left take precedence over the outcome: the player returns to the map with
    // a message, and no event is marked as won.
    if (answer._notExists) {
        account._worldMapTopInstanceMsg = Texts::kAttackersLeft;
        SceneDirector::Instance().ForceChangeScene("World");
    } else if (!IsLost()) {
        account._dungeonEventAttackedIdx = answer._dungeonIdx;
    }
    ReportFought();
    ReportMonsterBattle();
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    Close(answer);
}

void WWWBattleOccupyEssence::OnSuccess() {
    auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();
    NoteParty(answer);
    inventory.changeItemListData(answer._itemList);
    account.set_gold(answer._gold);
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    KeepRecord();

    const auto area = inventory.GetWorld(answer._worldId);
    // Must be read before the essence is removed below, as the reports and ShowBattle depend on
    // the former owner.
    const auto contested = area ? inventory.GetEssence(area->_findEssenceIdx) : nullptr;
    const bool hasOwner = contested && contested->_owner._userId >= 1;
    const bool isWon = answer._win == BattlePlayer::kWin;
    ReportFought();
    // New means that the account knew the essence and saw no owner. An essence it did not hold is
    // not logged as new, although hasOwner is false then as well.
    ReportEssenceBattle(answer._essence->_essenceId, isWon, contested && !hasOwner);
    account._occupyEssenceId = isWon ? answer._essence->_essenceId : 0;
    account._occupyEssenceCount = isWon ? answer._getEssence : 0;
    account._occupyEssenceIdx = isWon ? answer._essence->_idx : 0;
    if (isWon) {
        // The record of the essence as its former holder kept it goes first, and the area as the answer has it is
        // stored after. The answer's area names the essence just won: taking the essence off the area after storing
        // it would leave no area naming that essence, so that neither the essence nor its first defence placement
        // could be opened until the next login reads the world again.
        inventory.RemoveEssence(answer._data._worldId);
        SetArea(answer._data);
        WorldScene::IfMap(&WorldManager::UpdateWorldEssenceState, answer._worldId);
    }
    Close(answer);
    ShowBattle(!hasOwner);
}

bool WWWBattleOccupyEssence::OnFailure(STATE result) {
    if (!List<WWWState>{STATE::STATE_ESSENCE_UPDATE, STATE::STATE_ESSENCE_DEFENCE_NOT_YET}.Contains(result))
        return false;
    // Either result means that the essence is no longer as the player saw it, so the popups that
    // show it close and its data is fetched again.
    TellAndClose(Texts::kEssenceChanged, {PopupType::Battle, PopupType::SupplierOccupy, PopupType::SupplierOld});
    BattleLinks::RefreshEssence(_outputParam._worldIdx, _outputParam._worldId);
    return true;
}

void WWWBattleOccupyEventEssence::OnSuccess() {
    const auto& answer = _outputParam;
    ReportFought();
    NoteParty(answer);
    SetBalances(answer);
    KeepRecord();
    // Cleared whatever the outcome, while the event essence itself is replaced only if the battle
    // was not lost.
    GameData::Instance()._worldOpenRegionID = 0;
    if (!IsLost()) Inventory::Instance().SetEventEssence(answer._eventEssenceData);
    Close(answer);
    ShowBattle();
}

bool WWWBattleOccupyEventEssence::OnFailure(STATE result) {
    if (result == STATE::STATE_EVENT_ESSENCE_DELETED) {
        // A deleted essence cannot be fought over any more, so its invitation goes too.
        GameData::Instance().RemoveEventEssenceInviteRequestByEssenceIdx(_inputParam._eventEssenceIdx);
        ToastTop(Texts::kSanctumGone);
        return true;
    }
    if (result != STATE::STATE_EVENT_ALREADY_OCCUPY) return false;
    TellAndClose(kTextSanctumTaken, {PopupType::Battle, PopupType::InviteSanctumOccupy});
    // Asks for just the essence named in the answer, so that its new holder becomes known here.
    SendRequest<WWWGetEventEssence>(
        [&](auto& input) { input._eventEssenceIdxList = {_outputParam._eventEssenceData->_idx}; });
    return true;
}
