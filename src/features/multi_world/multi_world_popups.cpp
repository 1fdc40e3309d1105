/*
 * Runs the heal, the buff, the group map and the reward popups of the multi world. Heal and buff
 * keep the stock and the price they last drew, and Message checks those before it sends a request;
 * the endpoints then store the answer and redraw or close the popup. Both need their group to be
 * stored in MultiWorldManager before they open. The map keeps one node for each group and passes
 * clicks between them, while the reward popups only lay out item cards.
 */
#include "features/multi_world/multi_world_popups.h"

#include "app/scene_director.h"
#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_resurrection.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/multi_world/comp_multi_world.h"
#include "features/multi_world/multi_world_endpoints.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/other_world/popup_world_map.h"
#include "features/shop/popup_quick_shop_list.h"
#include "net/content/res_manager.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_lock.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupMultiWorldHeal);
// Opened by words, the popup takes the first as the group id, and shows group 1 when there is
// none.
REGISTER_POPUP_WITH(PopupMultiWorldBuff, [](PopupMultiWorldBuff& popup, const auto& words) {
    popup.InitPopup(TableManager::Get<DesignMultiWorldGroup>().GetData(words.HasIndex(0) ? ParseInt(words[0]) : 1));
});
REGISTER_POPUP(PopupMultiWorldMap);
REGISTER_POPUP(PopupMultiWorldReward);
REGISTER_POPUP_WITH(PopupMultiWorldGetReward, [](PopupMultiWorldGetReward& popup, const auto& words) {
    List<Shared<Item>> items;
    // Words come in pairs of item type and count. Testing i + 1 drops an odd last word: five words
    // give two items.
    for (int i = 0; i + 1 < words.Count(); i += 2) items.Add(DisplayItem(ParseInt(words[i]), ParseLong(words[i + 1])));
    popup.InitPopup(items);
});
REGISTER_POPUP_WITH(PopupMultiWorldGetClearReward, [](PopupMultiWorldGetClearReward& popup, const auto& words) {
    // Each word has its own fallback, so a type given alone gets a count of 1.
    popup.InitPopup(
        DisplayItem(words.HasIndex(0) ? ParseInt(words[0]) : 206, words.HasIndex(1) ? ParseLong(words[1]) : 1));
});

namespace {

constexpr int kTextNobodyToHeal = 68592;
constexpr int kTextBuffAtTop = 68569;
constexpr int kTextShortOfItem = 68579;
constexpr int kTextPaidHeals = 68576;
// Shared by the map and the two reward popups that have a tooltip.
constexpr int kMapToolTipRaise = 5;
constexpr float kLeaveLock = 0.2f;

// The item id must have a row in the item table, and the path must lead to a sprite below the
// holder.
void ShowItemIcon(Node& holder, std::string_view path, int itemId) {
    ResManager::SetAtlasAuto(holder.Find<Sprite>(path), *Tables().GetDesignItem(itemId));
}

std::string ItemName(int itemId) { return Tables().String(Tables().GetDesignItem(itemId)->_name); }

/// Asks whether to buy more of an item that the player is short of, in the quick shop.
void OfferQuickShop(int itemId) {
    // The id is captured by value, because the player may answer long after this call has
    // returned.
    MsgBox::Ask(Format(Tables().String(kTextShortOfItem), ItemName(itemId)),
                [itemId] { PopupQuickShopList::QuickShop(itemId); });
}

template <class Popup>
Handle<ItemCardToolTip> AddItemToolTip(Popup& popup, int raise) {
    return BaseCardToolTip::AddAbove<ItemCardToolTip>(popup.GetNode(), raise);
}

}  // namespace

// ---- The heal.

void PopupMultiWorldHeal::InitPopup(int groupId) {
    _groupId = groupId;
    const auto group = MultiWorldManager::Instance().GetMultiWorld(groupId);
    _designMultiWorldGroup = TableManager::Get<DesignMultiWorldGroup>().GetData(groupId);
    _designMultiWorldResurrection = group->_common.GetDesignResurrectionData();
    const int itemId = _designMultiWorldResurrection->_itemType;
    ShowItemIcon(GetNode(), "Coin", itemId);
    // The stock is read once, on opening; Message compares this figure with the price and does not
    // ask the inventory again.
    _curCount = Inventory::Instance().GetItemCount(itemId);
    SetText("Coin/Count", Format("{0:N0}", _curCount));
    _resurrectionCount = MultiWorldManager::Instance().GetResurrectionCount(groupId);
    _cost = group->_common.GetResurrectionCost();
    // A cost below 1 is a free heal. The two cost nodes exclude each other, and the free one needs
    // only its icon, so the paid labels are left unfilled.
    const bool isFree = _cost < 1;
    Show("Info/CostCount", !isFree);
    Node& free = Show("Info/CostCount_Free", isFree);
    if (isFree) return ShowItemIcon(free, "CostCoin", itemId);
    // Counts the heals beyond the free ones: with 3 free and 5 already made, the label is given 2.
    const int paid = group->_common._resurrectionCount() - _designMultiWorldResurrection->_freeCount;
    SetText("Info/CostCount/Label_Heal", Format(Tables().String(kTextPaidHeals), paid));
    ShowItemIcon(GetNode(), "Info/CostCount/CostCoin", itemId);
    SetText("Info/CostCount/Count", Format("{0:N0}", _cost));
}

void PopupMultiWorldHeal::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Yes") return;
    // Asked before the price, so that a player with nobody to heal is not sent to the shop for an
    // item.
    if (_resurrectionCount < 1) return ToastTop(kTextNobodyToHeal);
    // A free heal passes here even with an empty stock, as 0 is not below 0.
    if (_curCount < _cost) return OfferQuickShop(_designMultiWorldResurrection->_itemType);
    const auto group = MultiWorldManager::Instance().GetMultiWorld(_groupId);
    const int healsToday = group->_common._resurrectionCount();
    // The request carries the number of heals already made, read from the stored group at the
    // click. The lambda captures locals by reference, so it must run before this method returns.
    SendRequest<WWWResurrectionMultiWorld>(
        [&](auto& input) {
            input._groupId = group->_groupId();
            input._curCount = healsToday;
        },
        &button);
}

// ---- The buff.

void PopupMultiWorldBuff::InitPopup(const Shared<DesignMultiWorldGroupData>& group) {
    _designMultiWorldGroup = group;
    // The price item is the current level's. Before the first purchase the group stands at level 0, which has no skill
    // row, so its price item would be read from no row and the popup would fail to open: level 1's stands in.
    auto current = MultiWorldManager::Instance().GetMultiWorld(group->_id)->GetBuffSkill();
    if (!current) current = Tables().GetLevel1Skill(group->_buffSkillType);
    const int itemId = current->_needItemTypeList[0];
    ShowItemIcon(GetNode(), "Coin", itemId);
    ShowItemIcon(GetNode(), "Info/Next/CostCount/CostCoin", itemId);
    // The figures are drawn apart from the icons, because WWWBuyBuffMultiWorld calls UpdateState
    // again after a purchase.
    UpdateState();
}

void PopupMultiWorldBuff::UpdateState() {
    // Read again on each call, as a purchase has changed the stored counters since the last
    // drawing.
    const auto data = MultiWorldManager::Instance().GetMultiWorld(_designMultiWorldGroup->_id);
    const int level = data->_common._buyBuffCount;
    const auto current = data->GetBuffSkill();
    // A level without a skill row marks the top: if the rows end at 5, level 4 finds a next one
    // and level 5 finds null.
    const auto next = Tables().GetSkill(_designMultiWorldGroup->_buffSkillType, level + 1);
    // At the top there is no next price, so the current level's item tells which stock to show.
    const auto priced = next ? next : current;
    const int itemId = priced->_needItemTypeList[0];
    _money = Inventory::Instance().GetItemCount(itemId);
    SetText("Coin/Count", Format("{0:N0}", _money));
    FillText("Info/Now", level);
    // Before the first purchase level 0 has no skill row whose effect could be read; the layout's own words stay.
    if (current) SetText("Info/Now/Value", current->FunctionDescription());
    _isMax = !next;
    Show("Info/Next", !_isMax);
    Show("Info/Max", _isMax);
    // Leaves _cost as it was, which does no harm to Message: it tests _isMax before it looks at
    // the price.
    if (_isMax) return;
    FillText("Info/Next/Level", level + 1);
    SetText("Info/Next/Level/Value", next->FunctionDescription());
    // The price is that of the level being bought, not of the one already held.
    _cost = next->_needItemValueList[0];
    SetText("Info/Next/CostCount/Count", Format("{0:N0}", _cost));
}

void PopupMultiWorldBuff::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Yes") return;
    if (_isMax) return ToastTop(kTextBuffAtTop);
    if (_money < _cost) {
        // The question names what level 1 is paid with, whatever the next level costs.
        return OfferQuickShop(Tables().GetLevel1Skill(_designMultiWorldGroup->_buffSkillType)->_needItemTypeList[0]);
    }
    // The request names the levels bought so far, not the one wanted: going from 2 to 3 sends 2.
    const int bought = MultiWorldManager::Instance().GetMultiWorld(_designMultiWorldGroup->_id)->_common._buyBuffCount;
    const int groupId = _designMultiWorldGroup->_id;
    SendRequest<WWWBuyBuffMultiWorld>(
        [&](auto& input) {
            input._groupId = groupId;
            input._curCount = bought;
        },
        &button);
}

// ---- The map.

void PopupMultiWorldMap::InitPopup() {
    // One tooltip serves the reward cards of all the groups, so it has to exist before the nodes
    // get it in Init.
    ItemCardDropToolTip& toolTip = BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), kMapToolTipRaise);
    _itemDropToolTip = toolTip;
    // Emptied first, so that opening the map again does not keep entries from the earlier list.
    _compList.Clear();
    for (CompMultiWorldGroup* node : Find("WorldRoot/World").GetAllInChildren<CompMultiWorldGroup>(Inactive::Skip)) {
        // Each active node is initialised, a second one for the same group included; that one
        // still redraws itself, but is not reached through _compList.
        node->Init(*this, &toolTip);
        // A group placed twice answers only on its first node.
        if (!_compList.Contains(node->_multiWorldGroupId)) _compList.Set(node->_multiWorldGroupId, *node);
    }
}

void PopupMultiWorldMap::UpdateState() {
    for (const auto& [groupId, node] : _compList) {
        if (node) node->UpdateState();
    }
}

void PopupMultiWorldMap::ShowPopup(int groupId) {
    // Closes the panels of the other groups and flips the one asked for, so asking twice for the
    // same group closes it again. An id below 1 matches no group and closes them all, which is
    // what the -1 of WorldBack is for.
    for (const auto& [id, node] : _compList) {
        if (!node) continue;
        if (groupId < 1 || groupId != id) {
            node->HidePopup();
        } else {
            node->ShowPopup();
        }
    }
}

void PopupMultiWorldMap::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        // Over these two scenes the map is just a popup, and closing it is enough. From any other
        // scene the button leaves the mode: the chosen place is forgotten and the world is loaded.
        if (SceneDirector::IsScene("World") || SceneDirector::IsScene("OtherWorld")) return CloseNow();
        GameData& account = GameData::Instance();
        // Group, road and stage are cleared together before the change of scene, so that nothing
        // loaded afterwards finds the old place.
        account._multiWorldGroupId = 0;
        account._lastMultiWorldRoadId = 0;
        account._lastMultiWorldStageId = 0;
        Popups().Show<PopupLock>().InitPopup(kLeaveLock);
        return SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade);
    }
    if (name == "Shop") return SceneDirector::ChangeScene("ShopMultiWorld", SceneDirector::LoadingType::FadeEffect);
    if (name == "OtherWorld") {
        Close();
        return Popups().Show<PopupWorldMap>().InitPopup();
    }
    // A click on the background closes the open panel, but not the map.
    if (name == "WorldBack") ShowPopup(-1);
}

// ---- The rewards.

void PopupMultiWorldReward::InitPopup(int groupId) {
    const auto group = TableManager::Get<DesignMultiWorldGroup>().GetData(groupId);
    _itemToolTip = AddItemToolTip(*this, kMapToolTipRaise);
    // Asks for the event bonus of this group alone. The counts here include it, while the panel on
    // the map shows the plain ones.
    const int buff = EventBuffs().GetBuffValue(EventBuff::type::up_multiworld_try_reward, {._worldId = groupId});
    Node& grid = Find("RewardList/ScrollView/Grid");
    grid.DestroyChildren();
    // A group without a design row runs the loop no times and leaves the grid empty.
    for (int i = 0; group && i < group->_tryRewardType.Count(); ++i) {
        // The bonus is counted in ten-thousandths of the base: a buff of 5000 on 30 items adds 15
        // and shows 45. A bonus below 0 is cut to 0, so the count does not sink under its base.
        std::int64_t count = group->_tryRewardValue.Get(i);
        // The server works the bonus out in single precision.
        if (buff > 0)
            count +=
                std::max<std::int64_t>(0, ToInt64(static_cast<float>(buff) / 10000.0f * static_cast<float>(count)));
        auto item = DisplayItem(group->_tryRewardType[i], count);
        item->_isCondition = true;
        ShowItemCard(grid.AddChild("Reward"), item, CardType::Item_Normal, _itemToolTip.Get());
    }
    // Has to come after the loop, as the grid can only place the cards it already holds.
    grid.Get<Grid>().Reposition();
    Show("EventDday", buff > 0);
}

void PopupMultiWorldGetReward::InitPopup(const List<Shared<Item>>& items) {
    _itemToolTip = AddItemToolTip(*this, kMapToolTipRaise);
    Node& grid = Find("RewardList/Grid");
    grid.DestroyChildren();
    for (const auto& item : items) {
        // The child is added only for a real item, so a null entry leaves no gap in the grid.
        if (item) ShowItemCard(grid.AddChild("Reward"), ReceivedItem(*item), CardType::Item_Normal, _itemToolTip.Get());
    }
    grid.Get<Grid>().Reposition();
}

void PopupMultiWorldGetClearReward::InitPopup(const Shared<Item>& item) {
    Node& holder = Find("ItemPosition");
    // An earlier card is removed even when the new item is null, which leaves the place empty.
    holder.DestroyChildren();
    // The card holds its copy; the scene empties its list straight after.
    if (item) ShowItemCard(holder.AddChild("Reward"), ReceivedItem(*item), CardType::Item_Normal);
}

void PopupMultiWorldGetClearReward::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
