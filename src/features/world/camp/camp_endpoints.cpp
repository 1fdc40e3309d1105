/*
 * Sends the camp requests and carries their answers into the game's state. Each answer first
 * stores the camp, the area or the items in `Inventory`, and only then refreshes popups and menus,
 * which would otherwise draw old data. Demolishing and reporting also bring in a haul, whose gold
 * is split off and set on the account. The two are linked: a report without results on a camp
 * whose time is up goes on to demolish it.
 */
#include "features/world/camp/camp_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/missions/mission_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "features/shop/shop_endpoints.h"
#include "features/world/camp/popup_camp_buff_buy.h"
#include "features/world/camp/popup_camp_defense.h"
#include "features/world/camp/popup_camp_info.h"
#include "features/world/camp/popup_camp_report.h"
#include "features/world/explore/popup_fast_search.h"
#include "features/world/explore/popup_search.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextCampHasEnded = 53633;

// The end moment itself already counts as ended.
bool HasEnded(const WorldCamp& camp) { return camp._endTime <= Util::GetCurrentTime(); }

// Works for any input that has these three fields. Callers that need a different value must set it
// after this call.
template <class Input>
void NameCamp(Input& input, const WorldCamp& camp) {
    input._campIdx = camp._campIdx;
    input._campId = camp._campId;
    input._worldId = camp._worldId;
}

void StoreArea(GetWorldPramOutPutData& area) {
    // The times are converted before the area is stored, so that the inventory receives it ready
    // for use.
    area.ToDateTime();
    Inventory::Instance().SetWorld(area);
}

/// The gold goes through its setter, which counts it for missions and unions.
void ApplyHaul(List<Shared<Item>> totals) {
    const auto isGold = [](const Shared<Item>& item) { return item->_designId == CurrencyId::kGold; };
    // Counts are new totals, not gains: with gold lines of 500 and then 650, the gold becomes 650
    // and not 1150. Without a gold line it stays unchanged.
    if (const auto gold = totals.Where(isGold); !gold.empty()) GameData::Instance().set_gold(gold.back()->_count);
    // Gold has just been set on the account, so it is taken out before the rest goes to the
    // inventory.
    std::erase_if(totals, isGold);
    Inventory::Instance().changeItemListData(totals);
}

void RedrawCampPopups() {
    if (auto* popup = Popups().GetPopupScript<PopupCampInfo>()) popup->UpdatePopup();
    if (auto* popup = Popups().GetPopupScript<PopupCampInfoEx>()) popup->UpdatePopup();
}

}  // namespace

void WWWCalcWorldCamp::Send(const WorldCamp& camp) {
    SendRequest<WWWCalcWorldCamp>([&](auto& input) { NameCamp(input, camp); });
}

void WWWCalcWorldCamp::OnSuccess() {
    Inventory::Instance().SetCampData(_outputParam._camp);
    StoreArea(_outputParam._data);
    RedrawCampPopups();
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
}

void WWWGetInfoWorldCamp::OnSuccess() {
    Inventory::Instance().SetCampData(_outputParam._camp);
    Popups().IfOpen(&PopupSearch::UpdateCampInfo, _outputParam._camp);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
}

void WWWGetFindCampBase::OnSuccess() {
    Inventory::Instance().SetCampData(_outputParam._camp);
    WorldScene::IfCurrent(&WorldScene::CheckCamp);
}

void WWWGetTicketWorldCamp::OnSuccess() {
    const TimeSpan left = Util::gettimeof64bit(_outputParam._endTimeDouble) - Util::GetCurrentTime();
    // An end time already past gives 0 instead of a negative number; one 90 seconds ahead gives
    // 90.
    Inventory::Instance()._campTicketRemainSec = std::max(0.0, left.TotalSeconds());
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    RefreshShopAndQuickLists();
}

void WWWGetCampBaseBattleHistory::OnSuccess() {
    // The times arrive as plain numbers and are converted before the list is stored and the log
    // popup redraws.
    for (const auto& line : _outputParam._list) line->_battleTime = Util::gettimeof64bit(line->_battleTimeDouble);
    // The time of the answer is kept under the same camp index as the list, so the two belong
    // together.
    GameData::Instance()._campBaseHistoryReqTime.Set(_inputParam._campIdx, Util::GetCurrentTime());
    GameData::Instance()._campBaseHistory.Set(_inputParam._campIdx, _outputParam._list);
    Popups().IfOpen(&PopupCampDefenseLog::UpdateList);
}

void WWWConstructWorldCamp::OnSuccess() {
    Inventory::Instance().SetCampData(_outputParam._camp);
    Analytics().CreateCamp(_inputParam._worldId, _inputParam._campId);
    Inventory::Instance().changeItemListData(_outputParam._items);
    Popups().Close(PopupType::CampShop);
    Popups().Close(PopupSearch::kType);
    Popups().Show<PopupFXCampConstruct>(PopupAnimation::None).InitPopup(_outputParam._camp);
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::ConstructWorldCamp);
    // Progress is reported under the group of the world, not under the world itself, and counts
    // one camp per answer.
    UnionManager::Instance().SendProgress(UnionManager::Condition::Construct_Camp,
                                          Tables().GetWorld(_inputParam._worldId)->_group, 1, false);
}

void WWWChangeCharacterCamp::Send(const WorldCamp& camp, const List<std::int64_t>& heroes,
                                  const List<std::int64_t>& monsters, Button* button) {
    SendRequest<WWWChangeCharacterCamp>(
        [&](auto& input) {
            NameCamp(input, camp);
            // The camp's world must be in the inventory, since its index is read from there.
            input._worldIdx = Inventory::Instance().GetWorld(camp._worldId)->_idx;
            input._charIdxs = heroes;
            input._monIdxs = monsters;
        },
        button);
}

void WWWChangeCharacterCamp::OnSuccess() {
    Inventory::Instance().SetCampData(_outputParam._camp);
    StoreArea(_outputParam._data);
    RedrawCampPopups();
    Popups().Close(PopupType::CampCharacter);
    Popups().Close(PopupType::CampDefenseParty);
    // Heroes now posted in the camp are taken off the fast search list, where they could still be
    // picked.
    Popups().IfOpen(&PopupFastSearch::RemoveList, _outputParam._camp->_characterIdxs);
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    Popups().IfOpen(&PopupMonster::OnPostsChanged, true);
}

void WWWDemolishWorldCamp::Send(const WorldCamp& camp, bool isReport) {
    // An index below 1 marks the player's own camp. Any other camp is sent with a world id and
    // index of 0.
    const bool isOwn = camp._otherCampIdx < 1;
    SendRequest<WWWDemolishWorldCamp>([&](auto& input) {
        NameCamp(input, camp);
        // Replaces the world id that `NameCamp` has just filled in, so it must stay below that
        // call.
        input._worldId = isOwn ? camp._worldId : 0;
        input._worldIdx = isOwn ? Inventory::Instance().GetWorld(camp._worldId)->_idx : 0;
        input._isReport = isReport;
    });
}

void WWWDemolishWorldCamp::SendIfEnded(const WorldCamp& camp) {
    // For an own camp `Send` reads the index of the world, so a world that is not held ends the
    // matter here.
    if (HasEnded(camp) && Inventory::Instance().GetWorld(camp._worldId)) Send(camp);
}

void WWWDemolishWorldCamp::OnSuccess() {
    _outputParam._camp->Init();
    if (_outputParam._camp->_otherCampIdx < 1) {
        RemoveOwnCamp();
    } else {
        // A blank camp takes the place of the old one instead of null, so that code reading it
        // still finds an object.
        Inventory::Instance()._findCampBase = MakeShared<WorldCamp>();
        WorldScene::IfCurrent(&WorldScene::CheckCamp);
    }
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
    for (const PopupType type : {PopupType::CampInfo, PopupType::CampInfoEx, PopupType::CampVisit})
        Popups().Close(type);
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
}

void WWWDemolishWorldCamp::RemoveOwnCamp() {
    const Shared<WorldCamp>& camp = _outputParam._camp;
    // The world id comes from the request, where it is filled in for own camps only; this method
    // is called for no others.
    Inventory::Instance().RemoveCamp(_inputParam._worldId);
    if (!_outputParam._resultItemList.empty()) {
        ApplyHaul(_outputParam._itemList);
        // A haul is shown in a report, which replaces both the ended message and the demolition
        // effect.
        return Popups().Show<PopupCampReport>().InitPopup(camp, _outputParam._resultCount,
                                                          _outputParam._resultItemList);
    }
    // The id is copied into the function, because the message box may run it after this answer is
    // gone.
    const auto playEffect = [campId = camp->_campId] {
        Popups().Show<PopupFXCampDemolish>(PopupAnimation::None).InitPopup(campId);
    };
    // A camp torn down before its time plays the effect at once. One that ran out is announced
    // first, and the effect follows the message.
    if (!HasEnded(*camp)) return playEffect();
    MsgBox::Tell(kTextCampHasEnded, playEffect);
}

void WWWReportWorldCamp2::Send(const WorldCamp& camp, bool useExploreAP, Button* button) {
    SendRequest<WWWReportWorldCamp2>(
        [&](auto& input) {
            NameCamp(input, camp);
            input._useExploreAP = useExploreAP;
        },
        button);
}

void WWWReportWorldCamp2::OnSuccess() {
    const Shared<WorldCamp>& camp = _outputParam._camp;
    Inventory::Instance().SetCampData(camp);
    ApplyHaul(_outputParam._itemList);
    StoreArea(_outputParam._data);
    // Counts lines and not pieces: three rumor lines report 3, however many items each one holds.
    const int rumors = _outputParam._resultItemList.Where([](const auto& line) { return line._isRumor; }).Count();
    if (rumors > 0) WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Rumor_Item, rumors);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);

    // An open search report takes the result itself, even an empty one. Otherwise a result gets
    // its own popup, and an empty one leads to demolition if the camp has ended.
    if (auto* report = Popups().GetPopupScript<PopupSearchReport>()) {
        report->ResultWorldCamp(_outputParam);
    } else if (_outputParam._resultCount > 0) {
        Popups().Show<PopupCampReport>().InitPopup(camp, _outputParam._resultCount, _outputParam._resultItemList);
    } else {
        WWWDemolishWorldCamp::SendIfEnded(*camp);
    }
}

void WWWBuyCampBaseBattleSkill::OnSuccess() {
    Inventory::Instance().SetCampData(_outputParam._camp);
    Inventory::Instance().changeItemListData(_outputParam._items);
    Popups().IfOpen(&PopupCampBuffBuy::UpdateState);
    Popups().IfOpen(&PopupCampInfoEx::UpdateBuffIcon);
}
