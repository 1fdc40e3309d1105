/*
 * Shows adverts, claims their bonus from the server and spreads the answer over the game's state
 * and open screens. A claim goes out when the advert was earned or none was available; a cut-short
 * advert claims nothing. On success the reward is chosen by the type in the answer, shared state
 * such as Inventory and GameData is updated, and then the shop lists are refreshed. On failure the
 * screens that may be waiting are told to give up, and only the two count limits are settled here.
 */
#include "features/shop/advert_rewards.h"

#include "app/account/account_screens.h"
#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "battle/flow/popup_battle_result.h"
#include "battle/flow/requests/battle_answers.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "features/collections/collection_func.h"
#include "features/dungeon/popup_dungeon_destroy.h"
#include "features/dungeon/popup_dungeon_event.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/monsters/popup_monster_get.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/shop_endpoints.h"
#include "features/town/popup_pub.h"
#include "features/town/town_endpoints.h"
#include "features/world/expedition/popup_expedition_battle_result.h"
#include "features/world/map/world_manager.h"
#include "features/world/merchant/popup_general_store.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/shop.h"
#include "state/records/world.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

void WatchAdvertFor(AdsIntegration::eType type, std::function<void()> onCutShort) {
    // Only the type is filled in, so a claim made here names no shop or dungeon.
    const auto claim = [type] { SendRequest<WWWPlayAds>([&](auto& input) { input._type = static_cast<int>(type); }); };
    // The callback copies the claim and `onCutShort`, so it stays valid even if the outcome
    // arrives after this function has returned.
    AdsIntegration::Instance().Show(type, [=](AdsIntegration::Outcome outcome) {
        if (outcome == AdsIntegration::Outcome::Earned) return claim();
        if (outcome == AdsIntegration::Outcome::NoAdvert) {
            // The claim is handed to the message box instead of being sent at once.
            MsgBox::Tell(Texts::kNoAdvert, claim);
        } else {
            // `onCutShort` must hold a callable, as calling an empty std::function throws. It runs
            // before the message is put up.
            onCutShort();
            MsgBox::Tell(Texts::kAdvertCutShort);
        }
    });
}

namespace {

constexpr int kTextNoBonusNow = 53583;

/// Releases the shop confirmations that wait for an advert: the bonus was paid, or the server refuses it today. The
/// package and cash theme confirmations are released with the plain one, or their Close button would stay dead.
void ReleaseShopConfirmations() {
    for (const PopupType type :
         {PopupType::ShopConfirm, PopupType::ShopPackageConfirm, PopupType::ShopTownThemaCashConfirm}) {
        // A confirmation that is not open gives null and is passed over.
        if (auto* confirm = Popups().GetPopupScript<ShopConfirmBase>(type)) confirm->OnAdsAnswered();
    }
}

// Drops the event with this index, if one is held. The answer names the event by its own index
// while removal goes by world id, hence the search.
void ForgetMonsterEvent(std::int64_t idx) {
    auto& events = GameData::Instance()._monsterEventList;
    for (const auto& [worldId, event] : events) {
        if (event->_idx != idx) continue;
        events.Remove(event->_worldId);
        // The loop must end here, because the removal has changed the list it walks.
        return;
    }
}

// Tells each screen that can wait for an advert that none is coming. The failed claim's type is
// not looked at, so a screen is told whichever advert failed.
void FailAdvertScreens() {
    Popups().IfOpen(&PopupPub::OnAdsFail);
    for (const PopupType type :
         {PopupType::DungeonEvent_Attacked, PopupType::DungeonEvent_Collapse, PopupType::DungeonEvent_Strike}) {
        if (auto* event = Popups().GetPopupScript<PopupDungeonEventBase>(type)) event->OnAdsFail();
    }
    Popups().IfOpen(&PopupMonsterGetAds::OnAdsFail);
    Popups().IfOpen(&PopupGeneralStore::OnAdsFail);
    Popups().IfOpen(&PopupExpeditionBattleResult::OnAdsFail);
    Popups().IfOpen(&PopupBattleResult::OnAdsFail);
}

}  // namespace

// Stores everything the answer brings before refreshing what shows it. The mission and union
// counts for a watched advert go up for any type, even one that ApplyReward has no case for.
void WWWPlayAds::OnSuccess() {
    ForgetMonsterEvent(_outputParam._monsterEventIdx);
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Show_Ads);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Show_Ads, 0, 1, false);
    // The type is the one in the answer, not the one that was sent.
    ApplyReward(static_cast<AdsIntegration::eType>(_outputParam._type));
    if (const auto shop = Tables().getShop(_inputParam._shopId)) {
        using enum DesignShopData::LimitedType;
        // The plain buy count is taken only for the two count-limited kinds of shop row, while the
        // step count below needs no such kind. A count absent from the answer leaves the held one
        // alone.
        if ((shop->_limitedType == Count || shop->_limitedType == TimeCount) && _outputParam._dataShopBuyCount)
            Inventory::Instance().SetShopBuyCount(_outputParam._dataShopBuyCount);
        if (_outputParam._dataShopBuyCountForStep)
            Inventory::Instance().SetShopBuyCountForStep(_outputParam._dataShopBuyCountForStep);
    }
    // Comes after the reward and the buy counts, so that the lists can be redrawn from the new
    // values.
    RefreshShopAndQuickLists();
    SendRequest<WWWGetStorageCount>();
}

// Applies the part of the answer that belongs to one type; the fields of the other types are not
// read. In most cases the state is written first and the open popup told afterwards, so that the
// popup finds the new values in place.
void WWWPlayAds::ApplyReward(AdsIntegration::eType type) {
    Inventory& inventory = Inventory::Instance();
    GameData& account = GameData::Instance();
    switch (type) {
    case AdsIntegration::eType::shop_cash:
    case AdsIntegration::eType::shop_ap:
    case AdsIntegration::eType::shop_gold:
        MsgBox::Tell(Texts::kThankYou);
        // Only the currency of the answered type is written, and the money display is updated
        // after it.
        if (type == AdsIntegration::eType::shop_gold) account.set_gold(_outputParam._gold);
        if (type == AdsIntegration::eType::shop_ap) account.set_actionPoint(_outputParam._actionPoint);
        if (type == AdsIntegration::eType::shop_cash) account.set_eventCash(_outputParam._eventCash);
        SceneDirector::Instance().UpdateMoneyInfo();
        ReleaseShopConfirmations();
        break;
    case AdsIntegration::eType::generalstore_refresh_all:
        account._isGeneralStoreRefresh = true;
        inventory._generalStore->Restock();
        Popups().IfOpen(&PopupGeneralStore::OnAdsRefresh);
        break;
    case AdsIntegration::eType::expedition:
        inventory.changeItemListData(_outputParam._itemList);
        inventory._expeditionRewardList = _outputParam._rewardList;
        // The flag is cleared before the popup hears of the reward.
        inventory._expeditionIsAds = false;
        Popups().IfOpen(&PopupExpeditionBattleResult::OnAdsReward);
        break;
    case AdsIntegration::eType::world_intimacy:
        Popups().IfOpen(&PopupBattleResult::OnAdsIntimacy);
        // Intimacy is only ever raised here: a held 40 becomes an answered 55, but a held 60
        // stays. An area that is not held is skipped.
        if (const auto area = inventory.GetWorld(_outputParam._intimacyWorld);
            area && area->_intimacy < _outputParam._intimacy) {
            area->_intimacy = _outputParam._intimacy;
            inventory.SetWorld(area);
        }
        break;
    case AdsIntegration::eType::monster_catch: TakeMonsterBack(); break;
    case AdsIntegration::eType::pub_refresh_1hour:
        // The tavern redraws itself once, as it lets go of its wait for the advert; the new mark follows.
        StorePubOffer(_outputParam._updateTimeDouble, _outputParam._charList);
        Popups().IfOpen(&PopupPub::OnAdsRefresh);
        AccountScreens::UpdatePubNew();
        break;
    case AdsIntegration::eType::dungeon_event:
        for (const PopupType each :
             {PopupType::DungeonEvent_Attacked, PopupType::DungeonEvent_Collapse, PopupType::DungeonEvent_Strike}) {
            if (auto* event = Popups().GetPopupScript<PopupDungeonEventBase>(each)) event->OnAdsResolve();
        }
        WorldScene::IfMap(&WorldManager::UpdateTownState);
        break;
    case AdsIntegration::eType::dungeon_nagotiate: TakeAdvertNegotiation(); break;
    // Any other kind brings nothing of its own; the buy counts and the refreshes below still follow.
    default: break;
    }
}

// Adds the monsters won back to the inventory, records them as the latest catch and reports them
// to missions, union and collection. The popup is told last, once the lists of the catch are
// complete.
void WWWPlayAds::TakeMonsterBack() {
    GameData& account = GameData::Instance();
    auto& caught = _outputParam._listMonData;
    // The server sends the time as a number, so it is converted before the inventory takes the
    // list.
    for (const auto& monster : caught) monster->_firstmetTime = Util::gettimeof64bit(monster->_firstmetTimeDouble);
    Inventory::Instance().addMonsterListData(caught);
    // Both lists are emptied so that they hold this catch alone; they are then filled in step, one
    // entry in each per monster.
    account._getMonsterIdxs.clear();
    account._getMonsterIDList.clear();
    MissionProgress batch;
    for (const auto& monster : caught) {
        account._getMonsterIdxs.Add(monster->_idx);
        account._getMonsterIDList.Add(monster->_monsterId);
        const auto row = TableManager::Get<DesignMonster>().GetMonster(monster->_monsterId);
        // A monster without a design row still enters the lists and the collection, but brings no
        // progress by grade and nothing to the batch.
        if (row)
            WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Monster_Catch_Grade, 1, false, row->_grade);
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eMonster, monster->_monsterId, 0, 0,
                                         monster->_enchantLevel);
        if (row) batch.SendProgress_CatchMonster(row);
    }
    // The general catch goal is reported once per answer, not once per monster: three monsters
    // still make one report, and an empty list makes none.
    if (!account._getMonsterIDList.empty()) {
        account._getMonsterType = MonsterGetType::CatchMonster;
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Monster_Catch);
        UnionManager::Instance().SendProgress(UnionManager::Condition::Monster_Catch, 0, 1, false);
    }
    // The batch gathers the whole loop's progress and is sent in one go.
    batch.Req();
    Popups().IfOpen(&PopupMonsterGetAds::OnAdsGet);
}

// Settles a negotiation won by advert: stores the new area and items, swaps the dungeon popups for
// the reward popup, then reports the missions.
void WWWPlayAds::TakeAdvertNegotiation() {
    using namespace BattleAnswers;
    GetWorldPramOutPutData& area = _outputParam._data;
    area.ToDateTime();
    // The dungeon must be looked up before SetWorld stores the answered area, since it is found
    // through the area held until now. If no area or dungeon is found, the state is still stored,
    // but the log entry and the count by grade are left out.
    const auto held = Inventory::Instance().GetWorld(_outputParam._worldId);
    const auto dungeon = held ? Tables().GetDungeon(held->_findDungeonId) : nullptr;
    if (dungeon) Analytics().LogRetention("battle_occupydungeon_negotiation", Tables().String(dungeon->_name));
    Inventory::Instance().SetWorld(area);
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    GameData::Instance()._dungeonAdsList.Remove(_outputParam._worldId);
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
    // The popup is told before the loop below closes the dungeon popups, while it can still be
    // reached.
    Popups().IfOpen(&PopupDungeonDestroy::OnAdsNegotiate);
    for (const PopupType type : {PopupType::DungeonOccupy, PopupType::DungeonFortressOccupy, PopupType::DungeonDestroy})
        Popups().Close(type);
    // An unknown dungeon is passed as index 0.
    Popups().Show<PopupDungeonDestroyReward>(PopupAnimation::None).InitPopup(true, dungeon ? dungeon->_index : 0, true);
    // Reported before the filters below, so negotiations of any grade, and fortresses too, count
    // towards this goal.
    ReportMission(MissionGoal::Dungeon_Nagotiate);
    // Negotiations count by the grade of the dungeon, from 4 to 7, and fortresses not at all.
    constexpr int kLowestCountedGrade = 4;
    constexpr int kHighestCountedGrade = 7;
    if (!dungeon || dungeon->_type == DungeonKind::Fortress) return;
    if (dungeon->_dungeonGrade < kLowestCountedGrade || dungeon->_dungeonGrade > kHighestCountedGrade) return;
    MissionProgress batch;
    // The goal is found by offset: grade 6 gives Negotiate_Dungeon_Grade_4 plus 2. The goals for
    // grades 4 to 7 must therefore stay consecutive and in order in the enum.
    batch.Add_SendProgress(static_cast<MissionGoal>(ToInt(MissionGoal::Negotiate_Dungeon_Grade_4) +
                                                    dungeon->_dungeonGrade - kLowestCountedGrade),
                           1);
    batch.Req();
}

// Returns true when the refusal is one of the two count limits, which the toast and the released
// confirmations settle here. The monster event is dropped and the waiting screens are told for any
// refusal.
bool WWWPlayAds::OnFailure(STATE result) {
    ForgetMonsterEvent(_outputParam._monsterEventIdx);
    // Any other refusal leaves the confirmation as it is, for the request layer's failure handling.
    const bool isSpentToday = result == STATE::STATE_ADS_SHOP_COUNTPERDAY || result == STATE::STATE_SHOP_BUYLIMIT;
    // The toast comes before the screens give up, which may move the effect queue on to what follows.
    if (isSpentToday) ToastTop(kTextNoBonusNow);
    FailAdvertScreens();
    if (!isSpentToday) return false;
    ReleaseShopConfirmations();
    return true;
}
