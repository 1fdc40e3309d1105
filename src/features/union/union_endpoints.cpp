/*
 * Sends the union requests and stores their answers. The static request functions check the held
 * record and the design tables first, and end silently when the request cannot apply. An answer
 * goes into `UnionManager` before the open popups and the town are refreshed, because those redraw
 * from the stored records. Progress reports take another way: `Correction` fills the input with
 * what the manager proposes, and the answer's record is added back to the manager.
 */
#include "features/union/union_endpoints.h"

#include "design/table_manager.h"
#include "features/titles/title_manager.h"
#include "features/union/union_popups.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/effects/town_effects.h"
#include "ui/popup/popup_manager.h"

namespace {

// Sends the total number of established unions, not an increase of one, so it must run after the
// manager has taken in the answer.
void ReportEstablishedCount() {
    UnionManager& unions = UnionManager::Instance();
    unions.SendFixProgressCount(UnionCondition::Establish_UnionCount, 0, unions.GetEstablishedUnionList().Count());
}

/// Two kinds of bonus show at once, where the others wait until their value is next worked out.
void ApplyEstablishedBonus(const UnionDataParam& data) {
    const auto design = Tables().GetDesignUnionLevel(data._unionId);
    if (!design) return;
    if (design->_functionType == UnionManager::FunctionType::Search_Max_Count) Hooks::View().UpdateWorldTopInfo();
    const auto invest = design->_InvestList.Get(data._level);
    // The bonus is added to the points already held, so 5 points and a value of 2 give 7. The sum
    // is narrowed back to 16 bits.
    if (invest && design->_functionType == UnionManager::FunctionType::Auction_Free_Charge) {
        GameData& account = GameData::Instance();
        account.auctionActionPoint = static_cast<std::int16_t>(account._auctionActionPoint() + invest->_functionValue);
    }
}

}  // namespace

void WWWGetUnion::Req() {
    // Until the manager's flag is set, the request goes out with union id 0, whatever the caller
    // put in.
    if (!UnionManager::Instance()._callGetUnion()) _inputParam._unionId = 0;
    Endpoint::Req();
}

void WWWGetUnion::OnSuccess() {
    UnionManager& unions = UnionManager::Instance();
    // Read before the list is handed over, so that it tells the state from before this answer.
    const bool isFirst = !unions._callGetUnion();
    unions.setUnionListData(_outputParam._listData);
    if (isFirst) unions.UpdateState();
    ReportEstablishedCount();
}

void WWWUnionEstablish::ReqEstablish(int unionId, Button* lockBtn) {
    const auto held = UnionManager::Instance().GetUnion(unionId);
    const auto design = Tables().GetDesignUnion(unionId);
    // The value compared is `_lastValue`: with a need of 100, 99 sends nothing and 100 goes
    // through.
    if (!held || !design || held->_isEstablished || held->_lastValue < design->_needValue) return;
    held->_curValue = std::min<std::int64_t>(held->_curValue, design->_needValue);
    SendRequest<WWWUnionEstablish>([&](auto& input) { input._unionId = unionId; }, lockBtn);
}

void WWWUnionEstablish::OnSuccess() {
    const UnionDataParam& data = _outputParam._union;
    // A held record is overwritten directly: `Add` would announce that it is no longer waiting.
    if (const auto held = UnionManager::Instance().GetUnion(data._unionId)) {
        *held = data;
    } else {
        // The new record is a copy of the answer, so it does not depend on this endpoint staying
        // alive.
        UnionManager::Instance().Add(MakeShared<UnionDataParam>(data));
    }
    ReportEstablishedCount();
    Popups().IfOpen(&PopupUnion_New::UpdateUnionList);
    Popups().IfOpen(&PopupUnionMake::UpdatePopup);
    Popups().Show<PopupFxUnionEstablishComplete>().InitPopup(data._unionId);
    ApplyEstablishedBonus(data);
    TitleManager::AnnounceGranted(TitleType::Union, data._unionId);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

void WWWUnionInvest::ReqInvest(int unionId, Button* lockBtn) {
    const auto held = UnionManager::Instance().GetUnion(unionId);
    const auto design = Tables().GetDesignUnionLevel(unionId);
    // The level to be reached must have its own row: with rows 1 to 10, a union at level 10 sends
    // nothing.
    if (!held || !design || !design->_InvestList.Contains(held->_level + 1)) return;
    SendRequest<WWWUnionInvest>([&](auto& input) { input._unionId = unionId; }, lockBtn);
}

void WWWUnionInvest::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto held = UnionManager::Instance().GetUnion(_outputParam._unionId);
    // Only the level is taken over; the other fields of the held record stay as they are.
    if (held) held->_level = _outputParam._unionLevel;
    Popups().IfOpen(&PopupUnion_New::UpdateUnionList);
    if (held) Popups().IfOpen(&PopupUnionDetail::UpdateUnionDetail, held);
    Popups().Show<PopupFxUnionInvestComplete>().InitPopup(_outputParam._unionId);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

bool WWWUnionProgress::Correction() {
    const std::optional<UnionDataParam> proposal = UnionManager::Instance().Propose(_inputParam._data);
    // Without a proposal the input is left as it was and the result is false.
    if (proposal) _inputParam._dataParam = *proposal;
    return proposal.has_value();
}

void WWWUnionProgress::OnSuccess() {
    UnionManager::Instance().Add(MakeShared<UnionDataParam>(_outputParam._dataParam));
    Popups().IfOpen(&PopupUnionMake::UpdatePopup);
}
