/*
 * Offers a monthly pass for sale and draws its calendar of rewards, with the days already received
 * and the current day marked. InitPopup copies the pressed shop cell and hands over to
 * UpdateMonthlyInfo, which loads the pass record before it builds the calendar, because the marks
 * depend on that record. A null record means that the player holds no pass, and it decides between
 * the two halves of the popup. Buying is refused while a pass still runs; otherwise the purchase
 * is sent and the popup closes.
 */
#include "features/shop/popup_shop_monthly_confirm.h"

#include "design/core/shop/design_shop.h"
#include "design/core/shop/design_shop_reward.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/popup_shop_product_probability.h"
#include "features/shop/shop_endpoints.h"
#include "features/shop/shop_rows.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP_WITH(PopupShopMonthlyConfirm, ShopScreens::InitWithShopRow<PopupShopMonthlyConfirm>);

namespace {

constexpr int kTextDayOfPass = 60094;
constexpr int kTextRepurchase = 60095;
constexpr int kTextStillRunning = 53613;
constexpr float kSharedCardScale = 0.62f;

}  // namespace

void PopupShopMonthlyConfirm::InitPopup(Shared<DesignShopData> shop, Node& cell) {
    // The parameter is empty after the move, so the rest of the method reads the member.
    _designShop = std::move(shop);
    Node& holder = Find("PositionCard/Card");
    holder.DestroyChildren();
    Node& copy = Instantiate(cell, &holder);
    copy.SetActive(true);
    copy.SetPosition({});
    // The copy is for display: with its button left on, a press on it would act as a shop cell
    // again.
    copy.Get<Button>().SetEnabled(false);
    // Kept before UpdateMonthlyInfo runs, which writes the remaining days onto this copy.
    _card = copy;
    PopupShopConfirm::AttachLongDescForNeedHonor(*_designShop,
                                                 SetText("LongDesc", Tables().String(_designShop->_longDescription)));
    // A notice of 0 means none, and the empty text replaces whatever the label held.
    SetText("WarningLabel", _designShop->_refundNotice ? Tables().String(_designShop->_refundNotice) : "");
    UpdateMonthlyInfo();
    Show("ProbabilityInfo", Tables().isExistGacha(_designShop));
}

void PopupShopMonthlyConfirm::UpdateMonthlyInfo() {
    // Loaded first: ShowDay, reached through the list below, reads this member for its marks.
    _monthlyData = Inventory::Instance().GetMonthlyData(_designShop->_id);
    InitMonthlyRewardList();
    Show("BeforeBuy", !_monthlyData);
    Show("AfterBuy", _monthlyData != nullptr);
    // Null when the card is gone or its cell has no limit label; both cases skip the text.
    Label* limit = _card ? _card->TryFind<Label>("Limit/Label") : nullptr;
    if (!_monthlyData) {
        SetText("AfterBuy/DayCount", "");
        SetText("AfterBuy/Repurchase", "");
        if (limit) limit->SetText("");
        return;
    }
    const int today = Inventory::Instance().GetMonthlyToday(_designShop->_id);
    const int days = Tables().GetShopMonthlyCount(_designShop->_id);
    SetText("AfterBuy/DayCount", Format(Tables().String(kTextDayOfPass), today, days));
    // The repurchase text counts today as well, the card's limit does not. For a pass of 30 days
    // on day 5 they read 26 and 25.
    SetText("AfterBuy/Repurchase", Format(Tables().String(kTextRepurchase), days - today + 1));
    if (limit) limit->SetText(Format(Tables().String(Texts::kDaysToGo), days - today));
}

void PopupShopMonthlyConfirm::InitMonthlyRewardList() {
    // The handles are dropped together with the nodes that they point to, as the calendar is
    // rebuilt from nothing.
    _monthlyRewardObjectList.Clear();
    Grid& grid = Find<Grid>("ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    const auto& days = Tables().GetShopMonthly(_designShop->_id);
    if (days.empty()) return;
    // One tool tip serves the cards of the whole calendar.
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    const int today = Inventory::Instance().GetMonthlyToday(_designShop->_id);
    for (const auto& [day, reward] : days) {
        Node& entry = Instantiate(Find("DayTemplate"), &grid.GetNode());
        entry.SetName(Format("RewardDay{0}", int{day}));
        Grid& items = entry.Find<Grid>("ItemPosition");
        const List<int> ids = reward->_rewardList.Keys();
        // Two rewards of a day share its room.
        const float scale = ids.Count() > 1 ? kSharedCardScale : 1.0f;
        items.Show(ids.Count(), entry.Find("CardTemplate"), [&](Node& holder, int index) {
            holder.SetScale(scale);
            ShowItemCard(holder, DisplayItem(ids[index], reward->_rewardList.Get(ids[index])), CardType::Item_Normal,
                         &toolTip);
        });
        ShowDay(entry, day, today);
        _monthlyRewardObjectList.TryAdd(day, entry);
    }
    grid.Reposition();
    // The scroll comes 0.2 seconds after the build and looks up the current day again at that
    // moment.
    Delay(0.2f, &PopupShopMonthlyConfirm::SetToday);
}

// Day 0 stands apart from the numbered days: it shows the gift and no day label. Without a pass no
// entry is marked as today, and neither reward mark appears.
void PopupShopMonthlyConfirm::ShowDay(Node& entry, int day, int today) {
    View view(entry);
    const bool isToday = _monthlyData && day == today;
    view.Show("Today", isToday);
    view.Show("NotToday", !isToday);
    View state(entry.Find(isToday ? "Today" : "NotToday"));
    if (!isToday) {
        // A day counts as received only if the record lists it with its reward flag set. Days
        // still ahead are therefore marked the same way as days not received.
        const bool isReceived = _monthlyData && _monthlyData->_checkReward.Any([day](const GetMonthlyDayData& each) {
            return each._day == day && each._isReward;
        });
        state.Show("NoReward", _monthlyData && day >= 1 && !isReceived);
        state.Show("GetReward", _monthlyData && day >= 1 && isReceived);
    }
    state.Show("Labels", day >= 1);
    if (day >= 1) state.SetText("Labels/CountLabel", day);
    if (Node* gift = state.GetNode().TryFind("RewardGift")) gift->SetActive(day == 0);
}

void PopupShopMonthlyConfirm::SetToday() {
    const int today = Inventory::Instance().GetMonthlyToday(_designShop->_id);
    const Handle<Node> entry = _monthlyRewardObjectList.Get(today);
    // The handle is empty when the calendar has no entry for today, and the list then stays where
    // it is.
    if (entry) Util::MoveScrollView(Find<ScrollView>("ScrollView"), *entry);
}

void PopupShopMonthlyConfirm::Message(Button& button) {
    if (button.Name() == "Close") Close();
    if (button.Name() == "Buy") Buy(button);
    if (button.Name() == "ProbabilityInfo") Popups().Show<PopupShopProductProbability>().InitPopup(_designShop);
}

void PopupShopMonthlyConfirm::Buy(Button& button) {
    const DateTime now = Util::GetCurrentTime();
    // A record alone does not block the purchase: once the table counts the pass as finished, it
    // can be bought again.
    if (_monthlyData && !Tables().IsFinishShopMonthly(_designShop->_id, _monthlyData->_startTime, now)) {
        // The same sum as in the repurchase text, with today included: 30 days on day 5 leave 26.
        const int left = Tables().GetShopMonthlyCount(_designShop->_id) -
                         Inventory::Instance().GetMonthlyToday(_designShop->_id) + 1;
        MsgBox::Tell(Format(Tables().String(kTextStillRunning), left));
        return;
    }
    // The two checks answer in opposite senses: BuyCheck must be true and LimitedCheck must be
    // false to go on. LimitedCheck is not reached when BuyCheck fails.
    if (!PopupShopConfirm::BuyCheck(*_designShop, 1) || PopupShopConfirm::LimitedCheck(*_designShop, 1)) return;
    SendRequest<WWWBuyItem>([&](auto& input) { input._shopId = _designShop->_id; });
    Close();
}
