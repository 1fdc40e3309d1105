/*
 * Offers three ways to clear a found dungeon and then shows what clearing it brought.
 * PopupDungeonDestroy loads the design row, draws the guards and both reward lists, and hands over
 * to the battle popup, the buy popup or an advert. Storage is checked before each of these starts.
 * The paid way comes back through SendNegotiationCancelOccupyDungeon, the advert through OnAds.
 * PopupDungeonDestroyReward works its cards out again from the design row, sharing RewardCount so
 * that both popups count by the same rule.
 */
#include "features/dungeon/popup_dungeon_destroy.h"

#include "battle/flow/popup_battle.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/popup_dungeon_occupy.h"
#include "features/shop/advert_rewards.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

// The words are, in order, the area's index, the area's id and the dungeon's design id. A missing
// word is read as 0.
REGISTER_POPUP_WITH(PopupDungeonDestroy, [](PopupDungeonDestroy& popup, const auto& words) {
    popup.InitPopup(ParseLong(words.Get(0, "0")), ParseInt(words.Get(1, "0")), ParseInt(words.Get(2, "0")));
});
// Both flags compare with the exact word "true"; anything else, including a missing word, counts
// as false.
REGISTER_POPUP_WITH(PopupDungeonDestroyReward, [](PopupDungeonDestroyReward& popup, const auto& words) {
    popup.InitPopup(words.Get(0) == "true", ParseInt(words.Get(1, "0")), words.Get(2) == "true");
});

namespace {

constexpr int kTextStorageFull = 53647;

void ShowRewardCards(Node& slots, const List<std::pair<int, std::int64_t>>& rewards, BaseCardToolTip* toolTip) {
    Grid& grid = slots.Get<Grid>();
    // The cell to copy is looked up beside the grid, under its parent, so each reward section
    // needs a Prefab_Item of its own.
    grid.Show(rewards.Count(), slots.Parent()->Find("Prefab_Item"), [&](Node& cell, int index) {
        ShowRewardCard(cell.Find("Card"), rewards[index].first, rewards[index].second, CardType::Item_Normal, toolTip);
    });
}

}  // namespace

std::int64_t PopupDungeonDestroy::RewardCount(int count) {
    return Inventory::Instance().CalcIndustryValue(count, IndustryFunctionType::Dungeon_Destory_Reward);
}

void PopupDungeonDestroy::InitPopup(std::int64_t worldIdx, int worldId, int dungeonId) {
    _worldIdx = worldIdx;
    _worldId = worldId;
    _designDungeon = Tables().GetDungeon(dungeonId);
    if (!_designDungeon) return CloseNow();
    // Made once and kept, so setting the popup up again does not add another tool tip.
    if (!_itemDropToolTip) _itemDropToolTip = &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode());

    const List<Shared<Monster>> guards = FoundDungeonGuards(*_designDungeon);
    for (int n = 1; n <= 3; ++n) {
        Node& holder = Find(Format("Monsters/Monster{0}/Card", n));
        // Each holder is switched on or off, so a reused popup does not keep an earlier guard.
        // With two guards, holders 1 and 2 show guards[0] and guards[1], and holder 3 is hidden.
        Find(Format("Monsters/Monster{0}", n)).SetActive(n <= guards.Count());
        if (n <= guards.Count()) ShowMonsterCard(holder, guards[n - 1], CardType::Monster_DugeonOccupy);
    }
    SetSprite("NegotiationReward/Price/Icon", "resourceicon-gold");
    FillText("NegotiationReward/Price/Label", _designDungeon->_needCloseGold);

    List<std::pair<int, std::int64_t>> closing;
    for (const auto& [itemId, count] : _designDungeon->_getCloseItemList) closing.Add({itemId, RewardCount(count)});
    // Copied before the bonus is added, so the battle list keeps the plain items while the
    // negotiated one holds those and the bonus. An item named in both design lists gets two cards
    // here.
    List<std::pair<int, std::int64_t>> negotiated = closing;
    for (const auto& [itemId, count] : _designDungeon->_getCloseBonusItem) negotiated.Add({itemId, RewardCount(count)});
    ShowRewardCards(Find("BattleReward/Grid"), closing, _itemDropToolTip.Get());
    ShowRewardCards(Find("NegotiationReward/Grid"), negotiated, _itemDropToolTip.Get());
    // The advert list is keyed by the area's id, not by its index or the dungeon's.
    Show("NegotiationReward/Buttons/Ads", GameData::Instance()._dungeonAdsList.Contains(_worldId));
}

// Tells the player itself, so a caller only has to return on true. Testing before the battle, the
// payment or the advert spares the player from completing one with no room for the items.
bool PopupDungeonDestroy::RefuseWhenFull() const {
    if (!GameData::Instance().isItemFull(0)) return false;
    ToastCenter(kTextStorageFull);
    return true;
}

void PopupDungeonDestroy::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Destroy") {
        if (RefuseWhenFull()) return;
        return Popups().Show<PopupBattle>().InitPopup(_worldId, _designDungeon->_defaultMonsterList,
                                                      BattleType::Battle_CoercionCancelOccupyDungeon,
                                                      _designDungeon->_index, 0, {}, {});
    }
    if (name == "Nagotiate") {
        if (GameData::Instance()._gold() < _designDungeon->_needCloseGold) return ToastCenter(Texts::kCannotPay);
        if (RefuseWhenFull()) return;
        // No gold is spent here: the buy popup asks first, and its confirmation leads to the
        // negotiation request.
        Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::negotiationCancelOccupyDungeon,
                                                _designDungeon->_needCloseGold, CurrencyId::kGold, "");
        return;
    }
    if (name == "Ads") {
        if (RefuseWhenFull()) return;
        // The outcome arrives later, when the popup may be gone. WhileAlive ties the callback to
        // the popup, whose pointer it captures.
        AdsIntegration::Instance().Show(AdsIntegration::eType::dungeon_nagotiate,
                                        WhileAlive([this](AdsIntegration::Outcome outcome) { OnAds(outcome); }));
    }
}

// With no advert available, the reward request follows once the message is answered. An advert cut
// short sends nothing, and the player may press the button again.
void PopupDungeonDestroy::OnAds(AdsIntegration::Outcome outcome) {
    if (outcome == AdsIntegration::Outcome::NoAdvert) {
        MsgBox::Tell(Texts::kNoAdvert, WhileAlive([this] { OnAdsNotShow(); }));
    } else if (outcome == AdsIntegration::Outcome::NotEarned) {
        MsgBox::Tell(Texts::kAdvertCutShort);
    } else {
        SendAdsReward();
    }
}

void PopupDungeonDestroy::OnAdsNotShow() { SendAdsReward(); }

void PopupDungeonDestroy::SendAdsReward() {
    // An entry of 0 means nothing was granted, and no request goes out. Otherwise the entry's
    // value, not the area's id, is sent as the dungeon index.
    const std::int64_t advert = GameData::Instance()._dungeonAdsList.Get(_worldId);
    if (advert == 0) return;
    SendRequest<WWWPlayAds>([&](auto& input) {
        input._type = static_cast<int>(AdsIntegration::eType::dungeon_nagotiate);
        input._dungeonIdx = advert;
    });
}

void PopupDungeonDestroy::SendNegotiationCancelOccupyDungeon() {
    WWWNegotiationCancelOccupyDungeon::Send(_worldIdx, _worldId);
}

void PopupDungeonDestroyReward::InitPopup(bool isNegotiationCancel, int dungeonId, bool isAds) {
    constexpr int kTextCleared = 52252;
    constexpr int kTextClearedByAdvert = 52253;
    const auto design = Tables().GetDungeon(dungeonId);
    // Adds up counts by item, so an item in both lists gets one card. If RewardCount gives 10 for
    // the closing entry and 3 for the bonus entry, the card shows 13. The bonus counts for a
    // negotiated clearing only.
    OrderedMap<int, std::int64_t> rewards;
    if (design) {
        for (const auto& [itemId, count] : design->_getCloseItemList)
            rewards.Set(itemId, rewards.Get(itemId) + PopupDungeonDestroy::RewardCount(count));
        if (isNegotiationCancel) {
            for (const auto& [itemId, count] : design->_getCloseBonusItem)
                rewards.Set(itemId, rewards.Get(itemId) + PopupDungeonDestroy::RewardCount(count));
        }
    }
    List<std::pair<int, std::int64_t>> shown;
    // Copied into a list because the grid asks for its cells by index. Without a design row the
    // list is empty, and the label below is still set.
    for (const auto& [itemId, count] : rewards) shown.Add({itemId, count});
    Find<Grid>("Rewards/Grid").Show(shown.Count(), Find("Rewards/Prefab_Item"), [&](Node& cell, int index) {
        ShowRewardCard(cell.Find("Card"), shown[index].first, shown[index].second, CardType::Item_Normal);
    });
    SetText("Label", Tables().String(isAds ? kTextClearedByAdvert : kTextCleared));
}

void PopupDungeonDestroyReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    Close();
    // Closing this popup lets the world scene go on to its next effect, if that scene is the
    // current one.
    WorldScene::IfCurrent(&WorldScene::NextShowEffect);
}
