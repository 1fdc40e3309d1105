/*
 * Fills two popups with item cards. The first has two ways in, a login stamp's single reward or
 * the paired texts of a gacha group, and each records in _type how it was opened, which Message
 * reads on Close to decide whom to tell. The second reads the ranking table and builds one row of
 * cards per entry.
 */
#include "features/events/popup_event_rewards.h"

#include "design/core/items/design_item.h"
#include "design/core/ranking/design_ranking_reward.h"
#include "design/core/ranking/ranking_reward_type.h"
#include "design/table_manager.h"
#include "features/events/event_pages.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/gacha/gacha_records.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

/// For scripts: a day, an item, a count and an event; or "gacha IDS COUNTS".
constexpr auto kInitWithReward = [](PopupDailyLoginEventGetReward& popup, const auto& words) {
    if (words.Get(0) == "gacha") {
        GachaGroup group;
        group._itemIds = words.Get(1);
        group._itemCounts = words.Get(2);
        return popup.InitPopup(group);
    }
    popup.InitPopup(static_cast<std::uint8_t>(ParseInt(words[0])), ParseInt(words[1]), ParseInt(words[2]),
                    ParseInt(words.Get(3, "0")));
};

}  // namespace

REGISTER_POPUP_WITH(PopupDailyLoginEventGetReward, kInitWithReward);
REGISTER_POPUP(PopupEventGuildBossReward);

void PopupDailyLoginEventGetReward::AddReward(int designId, std::int64_t count) {
    // The grid is not laid out here: both InitPopup overloads call Reposition once, after their
    // last card.
    ItemCard& card = AddCard<ItemCard>(Find("RewardList/Grid"));
    card.setCard(DisplayItem(designId, count), CardType::Item_Normal);
    Instantiate("FxData/Prefab_Fx_GetItem", &card.GetNode());
}

// Takes rewardType as the item's design id and rewardValue as its count. The day and the event
// index are kept for Message, which needs them to mark the stamp.
void PopupDailyLoginEventGetReward::InitPopup(std::uint8_t rewardDay, int rewardType, int rewardValue, int eventIdx) {
    // PopupType here is the enum nested in this class, which hides the global one of the same
    // name.
    _type = PopupType::DailyLoginEventGetReward;
    _rewardDay = rewardDay;
    _eventIdx = eventIdx;
    AddReward(rewardType, rewardValue);
    Find<Grid>("RewardList/Grid").Reposition();
}

List<std::pair<int, std::int64_t>> PopupDailyLoginEventGetReward::RewardsOf(const GachaGroup& group) {
    if (group._itemIds.empty() || group._itemCounts.empty()) return {};
    const List<std::string> ids = Split(group._itemIds, ','), counts = Split(group._itemCounts, ',');
    if (ids.Count() != counts.Count()) return {};
    List<std::pair<int, std::int64_t>> rewards;
    for (int i = 0; i < ids.Count(); ++i) {
        // The lists pair only when every part of both is a number; otherwise there are no pairs at all.
        const auto id = TryParseInt(Trim(ids[i]));
        const auto count = TryParseLong(Trim(counts[i]));
        if (!id || !count) return {};
        // An id with no design item drops out alone, with its count: "7,8" and "1,2" give only (8,
        // 2) if 7 is unknown.
        if (Tables().GetDesignItem(*id)) rewards.Add({*id, *count});
    }
    return rewards;
}

void PopupDailyLoginEventGetReward::InitPopup(const GachaGroup& group) {
    _type = PopupType::RewardInfo;
    for (const auto& [id, count] : RewardsOf(group)) AddReward(id, count);
    Find<Grid>("RewardList/Grid").Reposition();
}

void PopupDailyLoginEventGetReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    if (_type == PopupType::RewardInfo) {
        Popups().IfOpen(&PopupCharacterGachaResult::OnBtnShow);
        Popups().IfOpen(&PopupCharacter10GachaResult::OnBtnShow);
    } else {
        // The page is looked up afresh: the claim's answer has replaced its event since.
        if (auto* page = dynamic_cast<CompEventLogin*>(CompEvent::GetCompEvent(_eventIdx))) {
            // Reached only if the lookup gives a login page; the cast yields null for any other
            // kind.
            page->SetLoginEventDataReward(_rewardDay);
        }
    }
    Close();
}

void PopupEventGuildBossReward::InitPopup() {
    // One tooltip serves the cards of every row, so it is made before them and passed by address.
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5);
    Node& list = Find("ScrollView/Grid");
    for (const auto& row : Tables().getRankReward(RankingRewardType::bossGlobalRankReward)) {
        Node& entry = Instantiate("Prefab/Object/Prefab_EventGuildBossReward", &list);
        View(entry).SetText("RankingLabel", Tables().String(row->_description));
        Node& cards = entry.Find("ItemList/Grid");
        // Items and counts sit in two lists, so the loop stops at the shorter one: three items
        // with two counts give two cards.
        for (int i = 0; i < row->_rewardItem.Count() && i < row->_rewardValue.Count(); ++i) {
            AddCard<ItemCard>(cards).setCard(DisplayItem(row->_rewardItem[i], row->_rewardValue[i]),
                                             CardType::Item_Explore, false, &toolTip);
        }
        cards.Get<Grid>().Reposition();
    }
    list.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupEventGuildBossReward::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
