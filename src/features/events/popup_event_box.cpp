/*
 * Runs the random-box window and the two popups for an opening's effect and rewards. InitPopup
 * fixes the check time, builds one node for each box and selects the first; from then on UpdateBox
 * runs about once a second and derives each box's state from the opening times in GameData. A
 * click on an open button passes through RefusalOf and then either sends the request or asks for
 * the cash price first, after which OpenCash sends it. The static helpers take their times as
 * arguments, so the labels and the refusals follow the same rules.
 */
#include "features/events/popup_event_box.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_randombox.h"
#include "design/core/items/design_randombox_event.h"
#include "design/table_manager.h"
#include "features/events/random_box_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/gauges.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

namespace {

// Values of _resetType: with kOnce an opening counts for good, with kDaily only on the day of the
// check time.
constexpr int kOnce = 0;
constexpr int kDaily = 1;
constexpr int kTextBoxesLeft = 100306;
constexpr int kTextReady = 100308;
constexpr int kTextOpened = 100309;
constexpr int kTextCooling = 100310;
constexpr int kTextResetHours = 68435;
constexpr int kTextResetMinutes = 68436;
constexpr int kTextAlreadyOpened = 53675;

// The year is compared as well because day numbers repeat: 1 February is day 32 of every year.
bool IsSameDay(DateTime a, DateTime b) { return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear(); }

Shared<RandomboxEventPramOutPutData> LastOpening(int boxId) {
    return GameData::Instance()._randomboxEventOpenList.Get(boxId);
}

/// For scripts: the check time is now.
constexpr auto kInitNow = [](PopupEventBox& popup, const auto&) { popup.InitPopup(Util::GetCurrentTime()); };

}  // namespace

REGISTER_POPUP_WITH(PopupEventBox, kInitNow);
REGISTER_POPUP(PopupEventBoxRewardEffect);
REGISTER_POPUP(PopupEventBoxReward);

// A box without an event or without a recorded opening counts as not opened. For a daily box, an
// opening on 9 May at 23:50 no longer counts when the check time is 10 May at 00:10.
bool PopupEventBox::IsOpened(const DesignRandomboxData& box, DateTime checkTime) {
    const auto event = Tables().getBoxEvent(box._groupId);
    const auto opening = LastOpening(box._id);
    if (!event || !opening) return false;
    if (event->_resetType == kOnce) return true;
    return event->_resetType == kDaily && IsSameDay(opening->_openTime, checkTime);
}

// With no opening in the last day the answer is exactly 24 hours, or 1440 minutes, which ends any
// cool time up to that length. Openings 50 and 20 minutes ago give 20 minutes, whichever box comes
// first.
TimeSpan PopupEventBox::SinceLatestOpening(const List<int>& boxIds, DateTime now) {
    // Openings of more than a day ago are not looked at: the wait is at most a day.
    DateTime latest = now.AddDays(-1);
    for (const int id : boxIds) {
        if (const auto opening = LastOpening(id); opening && opening->_openTime > latest) latest = opening->_openTime;
    }
    return now - latest;
}

// Opened is tested first, so a box that is used up never shows a countdown. With a cool time of
// 30, 29.5 minutes since the latest opening is still Cooling and 30 is Available.
PopupEventBox::BoxState PopupEventBox::StateOf(const DesignRandomboxData& box, DateTime checkTime,
                                               TimeSpan sinceLatest) {
    if (IsOpened(box, checkTime)) return BoxState::Opened;
    if (sinceLatest.TotalMinutes() < box._coolTime) return BoxState::Cooling;
    return BoxState::Available;
}

// Each weight is divided by the sum of all weights, turned into a percentage and lowered by 0.005.
// Weights 1 and 3 give 24.995 and 74.995. SelectBox relies on the result having the same order and
// length as _randomItemList.
List<double> PopupEventBox::Chances(const DesignRandomboxData& box) {
    std::int64_t sum = 0;
    for (const auto& item : box._randomItemList) sum += item._seed;
    List<double> chances;
    for (const auto& item : box._randomItemList) {
        chances.Add(static_cast<double>(item._seed) / static_cast<double>(sum) * 100.0 - 0.005);
    }
    return chances;
}

std::string PopupEventBox::ResetText(DateTime checkTime, DateTime now) {
    // The midnight comes from the check time, not from now. With both on 10 May and now at 22:30,
    // 1.5 hours are left and the hour text is used; from 23:00 onwards, exclusive, it is the
    // minute text.
    const TimeSpan left = checkTime.Date().AddDays(1) - now;
    if (left.TotalHours() >= 1) return Format(Tables().String(kTextResetHours), ToInt64(left.TotalHours()));
    // The floor of 1 keeps the label from reading 0 in the last seconds, and from going negative
    // once that midnight has passed.
    return Format(Tables().String(kTextResetMinutes), std::max<std::int64_t>(1, ToInt64(left.TotalMinutes())));
}

void PopupEventBox::InitPopup(DateTime checkTime) {
    _checkTime = checkTime;
    const auto event = Tables().getBoxEvent(checkTime, 0);
    // Without a running event the list stays empty: no box is selected, _lastId stays 0 and the
    // open buttons do nothing.
    _list = event ? Tables().getRandomBoxList(checkTime, event->_id) : decltype(_list){};
    Node& grid = Find("BoxScrollView/Grid");
    int firstId = 0;
    for (const auto& [id, box] : _list) {
        Node& shown = Instantiate("Prefab/Object/Prefab_EventBox", &grid);
        // The node's name is the box id, which Message parses back when the box's icon is clicked.
        shown.SetName(ToString(id));
        View(shown).SetText("Label", "");
        // Only the select mark is kept; UpdateBox reaches the box's own node as the mark's parent.
        _selectList.Set(id, &shown.Find("select"));
        if (firstId == 0) firstId = id;
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("BoxScrollView").ResetPosition();
    // SelectBox looks the tooltip up on this same node, so it has to be added before the first
    // selection.
    BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5);
    if (Node* dday = TryFind("EventDday"); dday && event) {
        dday->SetActive(true);
        UpdateRemainTimeLabel::Add(dday->Find("Image_Event/Day"), event->_endDate,
                                   UpdateRemainTimeLabel::LanguageType::Days);
    }
    SelectBox(firstId);
    UpdateBox();
    // Set last, so that OnUpdate does not refresh a window that is still being built.
    _isInit = true;
}

void PopupEventBox::SelectBox(int id) {
    const auto box = _list.Get(id);
    if (!box) return;
    // The old mark goes off before _lastId changes, since _lastId is the key to it. On the first
    // selection it is 0 and finds no mark.
    if (const auto* mark = _selectList.Find(_lastId); mark && *mark) (*mark)->SetActive(false);
    _lastId = id;
    Node& preview = Find("RewardScrollView/Grid");
    preview.DestroyChildren();
    // The price decides which button shows: BoxOpen for 0, the moonstone one for anything above.
    Show("BoxOpen", box->_openMoonstone == 0);
    Show("NoResource", box->_openMoonstone > 0);
    FillText("NoResource/MoonstoneOpen/Label", box->_openMoonstone);
    const List<double> chances = Chances(*box);
    const bool showsChances = Tables().GameConfigInt("RANDOMBOXPROBABILITY") == 1;
    auto* toolTip = GetNode().TryGet<ItemCardToolTip>();
    for (int i = 0; i < static_cast<int>(box->_randomItemList.size()); ++i) {
        const auto& item = box->_randomItemList[i];
        Node& cell = Instantiate("Prefab/Object/Prefab_EventBoxReward", &preview);
        ShowItemCard(cell.Find("Card"), DisplayItem(item._itemId, item._itemCount), CardType::Item_Normal, toolTip);
        View(cell).Show("BossRewardLabel", showsChances);
        if (showsChances)
            View(cell).SetText("BossRewardLabel/StaticLabel", Format(Tables().String(Texts::kChance), chances[i]));
    }
    preview.Get<Grid>().Reposition();
    Find<ScrollView>("RewardScrollView").ResetPosition();
    Find<CheckConsumeRandomboxEvent>("Condition/ConsumeCondition").init(box, this);
    if (const auto* mark = _selectList.Find(id); mark && *mark) (*mark)->SetActive(true);
}

void PopupEventBox::UpdateBox() {
    const DateTime now = Util::GetCurrentTime();
    // Kept in a member because RefusalOf uses it too, so a click is judged by the same elapsed
    // time as the labels, at most about a second old.
    _distTime = SinceLatestOpening(_list.Keys(), now);
    int opened = 0;
    Shared<DesignRandomboxEventData> lastEvent;
    for (const auto& [id, box] : _list) {
        // Ends up as the event of the last box in the list, which alone decides whether the reset
        // label shows.
        lastEvent = Tables().getBoxEvent(box->_groupId);
        const BoxState state = StateOf(*box, _checkTime, _distTime);
        const auto* mark = _selectList.Find(id);
        if (!mark || !*mark) continue;
        View shown(*(*mark)->Parent());
        shown.Show("Icon", state != BoxState::Opened);
        shown.Show("AfterIcon", state == BoxState::Opened);
        if (state == BoxState::Opened) {
            ++opened;
            shown.SetText("Label", Tables().String(kTextOpened));
        } else if (state == BoxState::Cooling) {
            const auto left = static_cast<std::int64_t>(box->_coolTime - _distTime.TotalMinutes());
            // With a cool time of 30 and 12.4 minutes gone, 17.6 is cut to 17. The last minute
            // shows 1 instead of 0.
            shown.SetText("Label", Format(Tables().String(kTextCooling), std::max<std::int64_t>(1, left)));
        } else {
            shown.SetText("Label", Tables().String(kTextReady));
        }
    }
    _remainCount = std::max(0, _list.Count() - opened);
    SetText("BoxCountLabel", Format(Tables().String(kTextBoxesLeft), _remainCount, _list.Count()));
    const bool isDaily = lastEvent && lastEvent->_resetType == kDaily;
    if (Node& reset = Find("Reset_Label"); reset.IsActive() != isDaily) reset.SetActive(isDaily);
    if (isDaily) SetText("Reset_Label", ResetText(_checkTime, now));
}

void PopupEventBox::OnUpdate() {
    if (!_isInit) return;
    // Unscaled time keeps the countdown going when the game's time scale is changed. The -1 in
    // prevSeconds lets the first frame through at once.
    const auto seconds = static_cast<std::int64_t>(Time().unscaledSinceStart);
    if (prevSeconds != -1 && seconds - prevSeconds < 1) return;
    prevSeconds = seconds;
    UpdateBox();
}

// The order picks the message: a box that is both cooling and already opened gets the cannot-open
// toast. The cost comes last and is checked only for an opening without cash.
int PopupEventBox::RefusalOf(bool withCost) const {
    const auto box = Tables().getBox(_lastId);
    if (!box) return Texts::kCannotOpen;
    if (_distTime.TotalMinutes() < box->_coolTime) return Texts::kCannotOpen;
    const auto event = Tables().getBoxEvent(box->_groupId);
    if (!event) return Texts::kCannotOpen;
    // Any reset type other than the two known ones is refused here, although IsOpened answers
    // false for it.
    if ((event->_resetType != kOnce && event->_resetType != kDaily) || IsOpened(*box, _checkTime)) {
        return kTextAlreadyOpened;
    }
    if (withCost && !Find<CheckConsumeRandomboxEvent>("Condition/ConsumeCondition").CanPay()) return Texts::kCannotPay;
    return 0;
}

void PopupEventBox::SendOpen(bool isCash, Button* button) {
    auto& www = WebConnector::Instance().Add<WWWEventRandomboxOpen>(button);
    www._inputParam._checkTime = _checkTime;
    // The same check time goes out a second time as a number, held at 0 or above.
    www._inputParam._checkTimeDouble = std::max(0.0, Util::gettimeof64bit(_checkTime));
    www._inputParam._boxId = _lastId;
    www._inputParam._isCashOpen = isCash;
    www.Req();
}

void PopupEventBox::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") {
        WorldScene::IfMenu(&GlobalMenu::UpdateBoxEvent);
        Close();
        return SendRequest<WWWGetStorageCount>();
    }
    if (name == "Icon") {
        if (const auto id = TryParseInt(button.GetNode().Parent()->Name())) SelectBox(*id);
        return;
    }
    if ((name != "BoxOpen" && name != "MoonstoneOpen") || _lastId < 1) return;
    const bool isCash = name == "MoonstoneOpen";
    // A cash opening skips only the cost check; cooling and opened boxes are refused before the
    // price popup appears.
    if (const int refusal = RefusalOf(!isCash)) return ToastTop(refusal);
    if (!isCash) return SendOpen(false, &button);
    const auto box = Tables().getBox(_lastId);
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::OpenEventBoxCash, box->_openMoonstone,
                                            CurrencyId::kEventCash, "");
}

void PopupEventBox::OpenCash() {
    if (_lastId < 1) return;
    // There is no button to pass on, as the click was made in the price popup.
    SendOpen(true, nullptr);
}

void PopupEventBoxRewardEffect::InitPopup() {
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence("EvenBoxReward",
                                                         WhileAlive([this](Node& node) { AnimationEnd(node); }));
}

void PopupEventBoxRewardEffect::AnimationEnd(Node&) { Finish(); }

void PopupEventBoxRewardEffect::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Finish();
}

// The effect's end and a skip cannot both come: going out ends the effect's sequence. A skip during the close clip
// shows the reward list again in place of the first.
void PopupEventBoxRewardEffect::Finish() {
    // The callback is optional, and calling an empty std::function throws. It runs before Close,
    // while this popup is still open.
    if (onCallback) onCallback();
    Close();
}

void PopupEventBoxReward::InitPopup(const List<Shared<Item>>& rewards) {
    Node& grid = Find("Reward/Grid");
    for (const auto& item : rewards) {
        // Rewards whose design id is not in the tables get no card.
        if (!Tables().GetDesignItem(item->_designId)) continue;
        ShowItemCard(Instantiate("Prefab/Object/Prefab_EventBoxRewardSlot", &grid), item, CardType::Item_Normal);
    }
    grid.Get<Grid>().Reposition();
}

void PopupEventBoxReward::Message(Button& button) {
    if (button.Name() != "No" && button.Name() != "Close") return;
    Close();
    // Refreshes the box window at once, if it is open, instead of at its next one-second update.
    Popups().IfOpen(&PopupEventBox::UpdateBox);
}
