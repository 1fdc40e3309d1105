/*
 * Handles the server's answers for the auction house: listing, price query, purchase, sale and
 * cancellation. A success first writes the new items and balances into the shared account and
 * inventory, then tells the open popups, which may have been closed in the meantime. A failure
 * handler returns true when it has dealt with the refusal itself and false when it has not.
 * Maintenance is treated alike everywhere: a message, and the auction popup closes.
 */
#include "features/auction/auction_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/auction/popup_auction.h"
#include "features/auction/popup_auction_sell.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/missions/mission_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextMaintenance = 53588;
constexpr int kTextTakenFirst = 54504;
constexpr int kTextTooLate = 54505;
constexpr int kMostAbnormalPages = 11;

/// Money changed under an open sanctum join popup: its count starts again from one.
void ResetSanctumJoinCounts() {
    // Either popup may be closed, in which case its script is null and it is skipped.
    if (auto* join = Popups().GetPopupScript<PopupSanctumJoin>()) join->UpdateCount(1);
    if (auto* join = Popups().GetPopupScript<PopupEventSanctumJoin>()) join->UpdateCount(1);
}

/// The auction house is closed for maintenance: say so and close it.
bool Maintenance() {
    MsgBox::Tell(kTextMaintenance);
    Popups().Close(PopupType::Auction);
    // Returns true in every case, so that a failure handler can pass the result straight on as
    // handled.
    return true;
}

/// The refusals that a purchase and a cancellation share.
bool DealRefused(WWWState result) {
    switch (result) {
    case WWWState::STATE_AUCTION_MAINTERNANCE: return Maintenance();
    case WWWState::STATE_AUCTION_ALREADY_SELL: ToastCenter(kTextTakenFirst); return true;
    case WWWState::STATE_AUCTION_TIME_LIMIT: ToastCenter(kTextTooLate); return true;
    // Any other result is left to the caller, as not handled.
    default: return false;
    }
}

void SetMoney(std::int64_t gold, int cash, int eventCash) {
    GameData& account = GameData::Instance();
    // The amounts are the new balances from the server, not differences, so they replace the old
    // ones.
    account.set_gold(gold);
    account.set_cash(cash);
    account.set_eventCash(eventCash);
}

}  // namespace

void FillAuctionItemKind(AuctionItemKind& kind, const DesignItemData& design) {
    kind._itemId = design._index;
    // The main type and the type come from the same design field; the first is narrowed to one
    // byte.
    kind._mainType = static_cast<std::uint8_t>(design._type);
    kind._type = design._type;
    kind._subType = design._detailType;
}

void RequestAuctionBuyPrice(const DesignItemData& design, Button& button) {
    SendRequest<WWWGetAuctionPrice>(
        [&](GetAuctionPriceParamInput& input) {
            // Marks the query as one for buying. The answer carries a flag of the same name, which
            // WWWGetAuctionPrice hands to the popup it opens.
            input._BUY = true;
            FillAuctionItemKind(input, design);
        },
        &button);
}

void WWWGetAuction::OnSuccess() {
    // A good page ends the run of abnormal ones, so the next run starts from zero.
    abnormalPageCount = 0;
    // The times are converted before the popup gets the rows.
    for (const auto& row : _outputParam._listData) row->_registerTime = Util::gettimeof64bit(row->_registerTimeDouble);
    Popups().IfOpen(&PopupAuction::UpdateList, &_outputParam);
}

bool WWWGetAuction::OnFailure(STATE result) {
    if (result == STATE::STATE_AUCTION_MAINTERNANCE) return Maintenance();
    if (result != STATE::STATE_AUCTION_ABNORMAL_PAGE) return false;
    // The first ten abnormal pages in a row each step back by one, so a refused page 5 leads to a
    // request for page 4. The eleventh is returned as not handled, which ends the stepping.
    if (++abnormalPageCount >= kMostAbnormalPages) return false;
    Popups().IfOpen(&PopupAuction::PrevPageRequestUpdateList, _inputParam._page - 1);
    return true;
}

void WWWGetAuctionPrice::OnSuccess() {
    const GetAuctionPriceParamOutput& out = _outputParam;
    // One popup serves both directions; the flag in the answer tells it which.
    Popups().Show<PopupAuctionSell>().InitPopup(out._itemIdx, out._priceEachCount, out._BUY, out._itemId);
}

bool WWWGetAuctionPrice::OnFailure(STATE result) {
    return result == STATE::STATE_AUCTION_MAINTERNANCE && Maintenance();
}

void WWWBuyAuction::OnSuccess() {
    const BuyAuctionParamOutput& out = _outputParam;
    // Items and money are stored before the popup is told, so that what it redraws is already the
    // new state.
    Inventory::Instance().changeItemListData(out._itemList);
    SetMoney(out._gold, out._cash, out._eventCash);
    if (auto* auction = Popups().GetPopupScript<PopupAuction>()) {
        auction->OnCompleteBuy();
        auction->UpdateMoney();
    }
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Auction_Buy);
    ResetSanctumJoinCounts();
}

bool WWWBuyAuction::OnFailure(STATE result) {
    // The popup hears of the failure whatever the reason, before the reason is looked at.
    Popups().IfOpen(&PopupAuction::OnFailBuy);
    if (result == STATE::STATE_AUCTION_GOLD_NOT_ENOUGH) {
        ToastCenter(Texts::kNotEnoughGold);
        return true;
    }
    return DealRefused(result);
}

void WWWSellAuction::OnSuccess() {
    const SellAuctionParamOutput& out = _outputParam;
    // An item without a design has no name to log, so the event is left out.
    if (const auto design = Tables().GetDesignItem(out._itemId))
        Analytics().LogRetention(out._BUY ? "auction_sell" : "auction_buy", Tables().String(design->_name));
    GameData& account = GameData::Instance();
    account.removeEnchantItemFail(out._itemIdx);
    Inventory::Instance().changeItemListData(out._itemList);
    SetMoney(out._gold, out._cash, out._eventCash);
    // The points and the time they were last updated are taken from the same answer and belong
    // together.
    account.auctionActionPoint = out._auctionActionPoint;
    account._auctionActionPointUpdateTime = Util::gettimeof64bit(out._auctionActionPointUpdateTimeDouble);
    // Comes after SetMoney, so that the money display is refreshed with the new balances.
    SceneDirector::Instance().UpdateMoneyInfo();
    Popups().IfOpen(&PopupAuctionSell::OnCompleteSell);
    if (!out._BUY) Popups().Close(PopupType::ItemInfo);
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Auction_SELL);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Auction_SELL, 0, 1, false);
    ResetSanctumJoinCounts();
}

bool WWWSellAuction::OnFailure(STATE result) {
    Popups().IfOpen(&PopupAuctionSell::OnFailSell);
    if (result == STATE::STATE_AUCTION_SELL_COUNT_FULL) {
        // Reaching the limit of lots is told in a toast and counts as handled; the auction stays
        // open.
        ToastTop(Texts::kLotLimit);
        return true;
    }
    return result == STATE::STATE_AUCTION_MAINTERNANCE && Maintenance();
}

// Changes neither items nor money here; the open auction popup is told and does the rest.
void WWWCancelAuction::OnSuccess() { Popups().IfOpen(&PopupAuction::OnCompleteCancel); }

bool WWWCancelAuction::OnFailure(STATE result) {
    Popups().IfOpen(&PopupAuction::OnFailCancel);
    // A cancellation can come too late just as a purchase can, so both share the same refusals.
    return DealRefused(result);
}
