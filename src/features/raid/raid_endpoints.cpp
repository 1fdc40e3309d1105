/*
 * Takes the server's raid answers, puts their records into RaidManager and then redraws the
 * screens that read them. Storing comes before redrawing, because the popups and the menu read the
 * manager and not the answer. The two construct requests store records on a refusal as well. When
 * the refusal shows that the raid has moved on, they also raise a toast, ask for the schedule
 * again and return true.
 */
#include "features/raid/raid_endpoints.h"

#include "design/feature/guild/design_raid_reward.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

using STATE = WWWState;

constexpr int kTextAlreadyFired = 60670;
constexpr int kTextContributed = 60662;
constexpr int kTextRewardFled = 60695;
constexpr int kTextRewardKilled = 60696;

/// The toast for a refusal that the raid's moving on explains; 0 for any other result.
int RaidRefusalText(STATE result, bool isConstruction) {
    switch (result) {
    case STATE::STATE_RAID_NOT_SYNC:
    case STATE::STATE_RAID_BATTLE_ALREADY_FLED: return Texts::kRaidMoved;
    case STATE::STATE_RAID_BATTLE_ALREADY_DAEAD: return Texts::kRaidBossDead;
    case STATE::STATE_RAID_COMPLETE_CONSTRUCT_NOT_PERMISSION: return Texts::kNotOfficer;
    // These two results count only for a contribution. When firing a weapon they give 0, and
    // WWWCompleteConstruct::OnFailure then returns false without a toast or a new schedule
    // request.
    case STATE::STATE_RAID_CONSTRUCT_ALREADY_COMPETED: return isConstruction ? kTextAlreadyFired : 0;
    case STATE::STATE_RAID_CONSTRUCT_ALREADY_FULL_POINT: return isConstruction ? Texts::kWeaponFull : 0;
    default: return 0;
    }
}

// Covers the weapon popup and its two pickers, so that none is left standing over a raid that has
// moved on.
void CloseSiegeWeapons() {
    for (const PopupType type :
         {PopupType::GuildSiegeWeapon, PopupType::GuildSiegeWeapon_Character, PopupType::GuildSiegeWeapon_Item})
        Popups().Close(type);
}

// Each call takes effect only where its target is open, so this can run from any screen.
void RedrawRaid() {
    Popups().IfOpen(&PopupGuild::OpenRaidBoss);
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
}

void AskForRaidSchedule() { SendRequest<WWWGetRaidSchedule>(); }

}  // namespace

void WWWGetRaidSchedule::Req() {
    // The guild id is filled in at sending, and before the base Req, so the request carries the
    // player's guild of that moment.
    _inputParam._guildId = GameData::Instance()._guildId;
    Endpoint::Req();
}

void WWWGetRaidSchedule::OnSuccess() {
    // Noted on success and on refusal alike, so either one counts as the last time the schedule
    // was got.
    FeatureRequests::LastGetTimes::Instance().raidSchedule = Util::GetCurrentTime();
    RaidManager& raids = RaidManager::Instance();
    raids.SetRaidSchedule(_outputParam._data);
    // When there is no raid before, an empty record with index 0 changes nothing, since the
    // manager drops schedules and rewards below 1.
    raids.SetRaidSchedule(_outputParam._prevData);
    raids.SetRaidUserReward(_outputParam._prevRewardData);
    for (const RaidGuild& weapon : _outputParam._guildList) raids.SetRaidGuild(weapon);
    for (const RaidUser& part : _outputParam._userList) raids.SetRaidUser(part);
    if (PopupGuild* hub = Popups().GetPopupScript<PopupGuild>()) {
        // A request that named no raid only updates the hub's raid tab; one with an index of 1 or
        // more opens the raid view.
        if (_inputParam._raidScheduleIdx < 1)
            hub->UpdateRaidBossTab();
        else
            hub->OpenRaidBoss();
    }
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
}

bool WWWGetRaidSchedule::OnFailure(STATE result) {
    FeatureRequests::LastGetTimes::Instance().raidSchedule = Util::GetCurrentTime();
    return true;
}

void WWWCompleteConstruct::StoreRecords() {
    RaidManager::Instance().SetRaidSchedule(_outputParam._raidSchedule);
    RaidManager::Instance().SetRaidGuild(_outputParam._raidGuild);
}

void WWWCompleteConstruct::OnSuccess() {
    StoreRecords();
    RedrawRaid();
}

bool WWWCompleteConstruct::OnFailure(STATE result) {
    // Runs before the result is looked at. A refusal with empty records leaves the held ones
    // alone, because the manager's setters ignore indexes below 1.
    StoreRecords();
    const int text = RaidRefusalText(result, false);
    if (text == 0) return false;
    ToastCenter(text);
    AskForRaidSchedule();
    // Draws the records stored above at once; the schedule asked for just before arrives later and
    // redraws on its own.
    RedrawRaid();
    return true;
}

void WWWConsumeConstruct::StoreRecords() {
    RaidManager& raids = RaidManager::Instance();
    raids.SetRaidSchedule(_outputParam._raidSchedule);
    raids.SetRaidGuild(_outputParam._raidGuild);
    raids.SetRaidUser(_outputParam._raidUser);
}

void WWWConsumeConstruct::OnSuccess() {
    StoreRecords();
    ToastCenter(Format(Tables().String(kTextContributed), _outputParam._addConstructPoint));
    GameData& account = GameData::Instance();
    // The answer carries the new balances, which replace the old ones and are not added to them.
    account.set_gold(_outputParam._gold);
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    Inventory::Instance().changeItemListData(_outputParam._listData);
    // The answer does not name the monster, so its index comes from the request. It leaves the
    // inventory only on success; a refusal keeps it.
    Inventory::Instance().RemoveMonster(_inputParam._monsterIdx);
    SendRequest<WWWGetStorageCount>();
    RedrawRaid();
}

bool WWWConsumeConstruct::OnFailure(STATE result) {
    StoreRecords();
    const int text = RaidRefusalText(result, true);
    if (text == 0) return false;
    ToastCenter(text);
    // Unlike a refused firing, a refused contribution also closes the weapon popups, since the
    // choice made in them no longer applies.
    CloseSiegeWeapons();
    AskForRaidSchedule();
    RedrawRaid();
    return true;
}

void WWWGetRaidUserReward::OnSuccess() {
    RaidManager::Instance().SetRaidUserReward(_outputParam._data);
    // The reward is stored first, so the hub and the menu already find it when they redraw.
    Popups().IfOpen(&PopupGuild::UpdateRaidBossRewardPrevSchedule, _outputParam._data._raidScheduleIdx);
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
    const auto rows = Tables().GetDesignRaidReward(false, _outputParam._guildRank._rank);
    // Without a reward row for the guild's rank there is neither a toast nor a storage count
    // request.
    if (rows.empty()) return;
    const std::string label = rows[0]->GetRankLabel();
    // An empty label drops only the toast; the storage count is still asked for.
    if (!label.empty())
        ToastCenter(Format(Tables().String(_outputParam._isKilled ? kTextRewardKilled : kTextRewardFled), label));
    SendRequest<WWWGetStorageCount>();
}

void WWWGetRaidBossRanking::OnSuccess() {
    RaidManager::Instance().SetRaidRank(_inputParam._raidScheduleIdx, _outputParam._ranking);
    using Tab = PopupRaidBossRanking::eTab;
    if (auto* ranking = Popups().GetPopupScript<PopupRaidBossRanking>())
        ranking->UpdateTab(_inputParam._isPrevSchedule ? Tab::prevScheduleRank : Tab::currentScheduleRank);
    // Follows the storing of the ranks, so the battle popup opens with the new list.
    if (_inputParam._isBattlePopup) Popups().IfOpen(&PopupGuild::OpenRaidBattlePopup);
}

void WWWGetRaidBossGuildRanking::OnSuccess() {
    // Filed by type, raid and guild as they were asked for, so an answer for one kind of points
    // leaves the other kind untouched.
    RaidManager::Instance().SetRaidGuildPointRank(_inputParam._rankType, _inputParam._raidScheduleIdx,
                                                  _inputParam._guildId, _outputParam._ranking);
    using Tab = PopupRaidBossRanking::eTab;
    const bool isConstruct = _inputParam._rankType == RaidManager::RankType::constructPoint;
    if (auto* ranking = Popups().GetPopupScript<PopupRaidBossRanking>())
        ranking->UpdateTab(isConstruct ? Tab::currentGuildConstructPointRank : Tab::currentGuildBattlePointRank);
}

void WWWGetRaidGuild::OnSuccess() {
    // Only stores; screens that are open are not redrawn from here.
    for (const RaidGuild& weapon : _outputParam._guildList) RaidManager::Instance().SetRaidGuild(weapon);
    for (const RaidUser& part : _outputParam._userList) RaidManager::Instance().SetRaidUser(part);
}

void WWWGetRaidUser::OnSuccess() { RaidManager::Instance().SetRaidUser(_outputParam._data); }
