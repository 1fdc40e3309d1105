/*
 * Lets the player pick one item, from the inventory list or from the slots of a hero, and reports
 * it to the caller's delegate. The selection type decides filters, notice, visible tabs and which
 * choices are refused. A list item is kept in _curSelectItem; a worn one is described by
 * _equipCharacterIdx and one of two slot members, of which at most one is set. Choosing only
 * updates the info pane, and nothing reaches the caller before Select(), which reports and then
 * closes.
 */
#include "features/items/popup_item_upgrade_select.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "features/items/item_details.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextNothingToUpgrade = 53635;
constexpr int kTextNoEquipTab = 53658;
constexpr int kTextNoAssistItem = 56526;
constexpr int kTextNoTicketTarget = 56524;

using SelectType = PopupItemUpgradeSelect::SelectType;
using TabCharacter = PopupItemUpgradeSelect::TabCharacter;

// What a selection type changes in the layout. A notice of 0 means that the label is hidden.
struct Mode {
    int notice;
    bool hidesEquipTab;
    bool hidesTabs;
};

Mode ModeOf(SelectType type) {
    switch (type) {
    case SelectType::BaseSelect: return {56578, false, false};
    case SelectType::MaterialSelect: return {56579, false, false};
    case SelectType::MagicSelect: return {56580, false, false};
    case SelectType::FacilityMaterial: return {53697, false, true};
    // Assist items and ticket targets must be held, so these two types offer no way to worn
    // pieces.
    case SelectType::AssistMaterial: return {0, true, false};
    case SelectType::BaseSelectTicket: return {56579, true, false};
    }
    // Reached only by a number outside the enum, which the popup's opening words can bring in: no
    // notice, and both tabs shown.
    return {};
}

// A filter row is also passed for assist items; this tells the two apart when the list turns out
// empty.
bool IsUpgradeTicket(const DesignItemData& design) {
    using enum DesignItemData::functionType;
    return design._useFunctionType == itemUpgrade || design._useFunctionType == itemUpgradeConfirmation;
}

// The order matters: position plus one is the TabCharacter value, which in turn is used as the
// sort of the hero list and compared with the job's type. "Attack" at position 0 is thus type 1.
constexpr std::array kHeroTabs{"Attack", "Search", "Deploy"};

}  // namespace

// Opened by words there is no delegate, so Select() just closes after its checks.
REGISTER_POPUP_WITH(PopupItemUpgradeSelect, [](PopupItemUpgradeSelect& popup, const auto& words) {
    const auto type = static_cast<SelectType>(words.Count() > 0 ? ParseInt(words[0]) : 0);
    const int filterId = words.Count() > 1 ? ParseInt(words[1]) : 0;
    const auto filterRow = words.Count() > 2 ? Tables().GetDesignItem(ParseInt(words[2])) : nullptr;
    popup.InitPopup(type, {}, {}, filterId, filterRow);
});

// Sets the list up in a fixed order: tool tip and filters first, then the cards, then sorting,
// then the depths. The tab comes last because it asks the list how many cards it holds.
void PopupItemUpgradeSelect::InitPopup(SelectType selectType, SelectDelegate del,
                                       const List<std::int64_t>& filterIdxList, int filterID,
                                       const Shared<DesignItemData>& desginFilterItem) {
    _selectType = selectType;
    _selectDelegate = std::move(del);
    _designFilterItem = desginFilterItem;
    // Raised by the list's depth once the list is made.
    auto& toolTip = BaseCardToolTip::AddRaised<ItemCardToolTip>(GetNode(), 0);

    _itemList = AddObjectList<ItemList>(Find("InventoryRoot/PositionList"));
    _itemList->GetNode().SetName("ItemList");
    _itemList->_IsGearFilter = selectType == SelectType::BaseSelect || selectType == SelectType::MagicSelect;
    _itemList->_filterIdxList = filterIdxList;
    _itemList->_filterItemID = filterID;
    _itemList->_toolTipScript = toolTip;
    if (selectType == SelectType::MagicSelect) _itemList->_filterItemTypeList = Tables().GetDesignItemTypeByAccessory();
    const auto onSelect = [this](Button*, const Shared<BaseObject>& data) { SelectItem(data); };
    // With a filter row the list is built from what that row accepts, otherwise from the general
    // inventory. Both report a tapped card to SelectItem().
    if (desginFilterItem) {
        _itemList->initFilterItem(desginFilterItem, 7, 1, onSelect);
    } else {
        _itemList->init(CardType::Item_Inventory_SelectItem, 7, 1, onSelect);
    }
    // The one item list that turns its enchant order round: among items otherwise equal, the lower levels first.
    _itemList->GetSort()._SortAscendingEnchant = true;
    // Assist items aren't equipment, so they are found under another filter than the pieces to
    // upgrade.
    _itemList->onSortAndFilter(selectType == SelectType::AssistMaterial ? ItemFilter::Etc : ItemFilter::Equip, true,
                               true);
    _itemList->Hide("TopButton/ListCount");
    _itemList->Hide("TopButton/PositionSortSet/SortObj/Filter");
    // The list's scroll panel lies at the popup's depth plus its own, and the tool tip that much above its own.
    Node& scroll = _itemList->getScrollView().GetNode();
    // The raise must come before the tool tip reads the depth. With the popup at 10 and the scroll
    // panel at 2, the panel ends at 12 and the tool tip rises by 12, which keeps it above the
    // cards.
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    toolTip._panelDepth += scroll.Get<Panel>().Depth();
    // Starts empty. The card is kept because SelectItem() compares a tapped item with the one it
    // shows.
    _InfoCard = ShowItemCard(Find("Info/PositionCard"), nullptr, CardType::Item_Inventory_Selected);

    const Mode mode = ModeOf(selectType);
    Show("NoticeLabel", mode.notice != 0);
    if (mode.notice != 0) SetText("NoticeLabel", Tables().String(mode.notice));
    Show("Title", selectType != SelectType::AssistMaterial);
    Show("AssistItem", selectType == SelectType::AssistMaterial);
    Show("Tab", !mode.hidesTabs);
    Show("Tab/Equip", !mode.hidesEquipTab);
    // These buttons get a handler of their own, since Message() knows nothing of the names above
    // them.
    for (Button* button : Find("EquipRoot/JobButton").GetAllInChildren<Button>())
        button->onClick.Set(this, &PopupItemUpgradeSelect::JubMessage);
    ChangeTab(Tab::Inventory);
}

void PopupItemUpgradeSelect::Message(Button& button) {
    const std::string& name = button.Name();
    const std::string parent = button.GetNode().Parent() ? button.GetNode().Parent()->Name() : "";
    if (name == "Close" || name == "Exit") return Close();
    if (name == "Select") return Select();
    if (parent == "Inventory") return ChangeTab(Tab::Inventory);
    if (parent == "Equip") {
        // A material must come from the inventory. The tab stays visible for this type, but a tap
        // only explains why it can't be used.
        if (_selectType == SelectType::MaterialSelect) return ToastTop(kTextNoEquipTab);
        return ChangeTab(Tab::Equip);
    }
    for (int tab = 0; tab < std::ssize(kHeroTabs); ++tab) {
        if (parent == kHeroTabs[tab]) return ChangeCharacterTab(static_cast<TabCharacter>(tab + 1));
    }
}

void PopupItemUpgradeSelect::ChangeTab(Tab tab) {
    _curTab = tab;
    for (const char* each : {"Inventory", "Equip"}) {
        // Compares two truths: with the Equip tab open, "Inventory" gives false == true and is
        // off, "Equip" gives false == false and is on.
        const bool isOn = (tab == Tab::Inventory) == (std::string_view(each) == "Inventory");
        Show(Format("Tab/{0}/On", each), isOn);
        Show(Format("Tab/{0}/Off", each), !isOn);
    }
    Show("InventoryRoot", tab == Tab::Inventory);
    Show("EquipRoot", tab == Tab::Equip);
    if (tab == Tab::Inventory) UpdateInventoryInfo();
    if (tab == Tab::Equip) UpdateEquipInfo();
}

// Unlike its namesake this changes no tab: it empties the right side until something is chosen.
// The hero's side calls it whenever the shown hero or list changes.
void PopupItemUpgradeSelect::ChangeTab() {
    Show("NoItem");
    Hide("Info");
}

void PopupItemUpgradeSelect::UpdateInventoryInfo() {
    const bool hasCards = _itemList->GetViewListCount() > 0;
    Show("NoItem", !hasCards);
    Show("Info", hasCards);
    Hide("InventoryRoot/NoAssistItem");
    if (hasCards) {
        // The first card is chosen for the player after 0.21 seconds; the popup may have been
        // closed by then, hence WhileAlive.
        Delay(0.21f, WhileAlive([this] { _itemList->FirstCardSelect(); }));
    } else if (_designFilterItem && IsUpgradeTicket(*_designFilterItem)) {
        Show("InventoryRoot/NoAssistItem").Get<Label>().SetText(Tables().String(kTextNoTicketTarget));
    } else if (_selectType == SelectType::AssistMaterial) {
        Show("InventoryRoot/NoAssistItem").Get<Label>().SetText(Tables().String(kTextNoAssistItem));
    }
    _itemList->getScrollView().ResetPosition();
}

void PopupItemUpgradeSelect::UpdateEquipInfo() {
    ChangeTab();
    // Emptied by hand, because with no hero on the Attack tab nothing below would replace the
    // slots of the hero shown before.
    Find("EquipRoot/Item/Grid").DestroyChildren();
    Find("EquipRoot/Accessory/Grid").DestroyChildren();
    ChangeCharacterTab(TabCharacter::Attack);
}

// Rebuilds the hero list for a tab and chooses its first hero. Also called with the current tab
// when only the fight type has changed.
void PopupItemUpgradeSelect::ChangeCharacterTab(TabCharacter tab) {
    _curTabCharacter = tab;
    for (int each = 0; each < std::ssize(kHeroTabs); ++each) {
        const bool isOn = each + 1 == static_cast<int>(tab);
        Show(Format("EquipRoot/Filter/{0}/On", kHeroTabs[each]), isOn);
        Show(Format("EquipRoot/Filter/{0}/Off", kHeroTabs[each]), !isOn);
    }
    Show("EquipRoot/JobButton", tab == TabCharacter::Attack);

    _characterViewList.clear();
    const auto sort = static_cast<Inventory::CharacterListSort>(tab);
    for (const auto& object : Inventory::Instance().getCharacterList(sort)) {
        auto hero = object.As<Character>();
        const auto job = hero->getDesignCharacterJob();
        // Heroes without a job row or with a job of another type are left out, whatever the sorted
        // list returned.
        if (!job || job->_type != static_cast<int>(tab)) continue;
        // The fight type counts on the Attack tab only, the one with the job buttons. With filter
        // 2 it keeps heroes of type 2, and the other tabs ignore the filter without resetting it;
        // 0 lets everyone through.
        if (tab == TabCharacter::Attack && _filterFightType != 0 &&
            hero->getDesignData()->_fightType != _filterFightType)
            continue;
        _characterViewList.Add(hero);
    }
    ChangeTab();
    Find<Grid>("EquipRoot/CharacterList/ScrollView/Grid")
        .Show(_characterViewList.Count(), Find("EquipRoot/CharacterList/Slot"), [&](Node& slot, int index) {
            // A card's index is its position in _characterViewList, which SelectCharacter() reads
            // later, so the list must not change without the grid being built anew.
            slot.SetName(std::to_string(index));
            CharacterCard& card =
                ShowHeroCard(slot, _characterViewList[index], CardType::Character_ItemUpgrade_SelectItem);
            card._btn->onClick.Set(this, [this, index](Button&) { SelectCharacter(index); });
        });
    Find<ScrollView>("EquipRoot/CharacterList/ScrollView").ResetPosition();
    if (!_characterViewList.empty()) SelectCharacter(0);
}

void PopupItemUpgradeSelect::JubMessage(Button& btn) {
    const Node* parent = btn.GetNode().Parent();
    if (!parent) return;
    // The number is taken from the parent's name, with "All" standing for 0.
    const std::uint8_t filter = parent->Name() == "All" ? 0 : static_cast<std::uint8_t>(ParseInt(parent->Name()));
    if (filter == _filterFightType) return;
    _filterFightType = filter;
    int position = 0;
    // The marks go by position, not by name, so the layout must keep "All" first and the entry
    // named "2" at position 2.
    for (Node* child : Find("EquipRoot/JobButton").Children()) {
        View(*child).Show("On", position == filter);
        View(*child).Show("Off", position != filter);
        ++position;
    }
    ChangeCharacterTab(_curTabCharacter);
}

void PopupItemUpgradeSelect::SelectCharacter(int position) {
    ChangeTab();
    // The earlier choice is dropped before the hero is looked up, so a slot of the previous hero
    // can't be reported for this one, even if the lookup fails. _equipCharacterIdx stays 0 until a
    // slot is chosen.
    _curSelectItem = nullptr;
    _equipCharacterItemSlot = _equipAccessoryCharacterItemSlot = kNoSlot;
    _equipCharacterIdx = 0;
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(_characterViewList.Get(position)->_idx);
    if (!hero) return;
    _curSelectCharacter = hero;
    int each = 0;
    for (const auto& card : Find("EquipRoot/CharacterList/ScrollView/Grid").GetAllInChildren<CharacterCard>())
        card->Select(each++ == position);
    // The equipment is one flat list: the first kMainSlots entries are the main pieces, the rest
    // accessories. It must therefore hold at least kMainSlots entries.
    const auto worn = hero->Equipment();
    _equipCharacterItemList = {worn.begin(), worn.begin() + kMainSlots};
    _equipAccessoryCharacterItemList = {worn.begin() + kMainSlots, worn.end()};
    ShowCharacterSlots(*hero);
}

void PopupItemUpgradeSelect::ShowCharacterSlots(const Character& hero) {
    constexpr std::array kAccessoryCards{CardType::Item_Upgrade_Select_Ring, CardType::Item_Upgrade_Select_Necklace,
                                         CardType::Item_Upgrade_Select_Earring};
    const GameData& account = GameData::Instance();
    // Fills one of the two grids. firstSlot turns a position into the account's slot number, which
    // counts from 1 across both groups: main position 0 is slot 1, accessory position 0 is slot 1
    // + kMainSlots. Accessory cards are picked by position, so that list can't be longer than the
    // three types.
    const auto fill = [&](std::string_view grid, const List<Shared<Item>>& items, int firstSlot, bool isAccessory) {
        Find<Grid>(grid).Show(items.Count(), Find("EquipRoot/SlotTemplate"), [&](Node& cell, int index) {
            cell.SetName(std::to_string(index));
            // The copy takes the display flag, so the hero's own item isn't marked; ChooseSlot()
            // later hands out the original.
            const auto shown = items[index]->Copy();
            shown->_isCondition = true;
            const CardType type = isAccessory ? kAccessoryCards[index] : CardType::Item_Upgrade_Select;
            ItemCard& card = ShowItemCard(cell, shown, type);
            card.setEnchantBonusEnable(account.isEnchantItemFail(hero._idx, firstSlot + index));
            card._btn->onClick.Set(this, [this, index, isAccessory](Button&) { ChooseSlot(index, isAccessory); });
            // Main slots that the hero doesn't have yet are built but hidden: with a maximum of 3,
            // positions 0 to 2 show.
            cell.SetActive(isAccessory || index < hero.getMaxItemSlot());
        });
    };
    fill("EquipRoot/Item/Grid", _equipCharacterItemList, 1, false);
    fill("EquipRoot/Accessory/Grid", _equipAccessoryCharacterItemList, 1 + kMainSlots, true);
}

void PopupItemUpgradeSelect::ChooseSlot(int index, bool isAccessory) {
    // Both are reset before one is set, so a main slot and an accessory never count as chosen
    // together.
    _equipCharacterItemSlot = _equipAccessoryCharacterItemSlot = kNoSlot;
    const auto& items = isAccessory ? _equipAccessoryCharacterItemList : _equipCharacterItemList;
    const auto item = items.Get(index);
    // An empty slot forgets only which slot was chosen: the hero, the marks and the pane stay.
    if (!item || item->_designId == 0) return;
    for (const char* grid : {"EquipRoot/Item/Grid", "EquipRoot/Accessory/Grid"}) {
        const bool isThisGrid = (std::string_view(grid) == "EquipRoot/Accessory/Grid") == isAccessory;
        int each = 0;
        // The counter moves only in the tapped grid; in the other one the condition ends at
        // isThisGrid and every card is unmarked.
        for (auto* card : Find(grid).GetAllInChildren<ItemCard>()) card->Select(isThisGrid && each++ == index);
    }
    Show("Info");
    Hide("NoItem");
    (isAccessory ? _equipAccessoryCharacterItemSlot : _equipCharacterItemSlot) = static_cast<std::uint8_t>(index);
    // Set only here, when a filled slot has been chosen, so an index of 1 or more tells that a
    // worn piece was picked.
    _equipCharacterIdx = _curSelectCharacter->_idx;
    UpdateItemInfo(item);
}

// Takes a tap in the inventory list. _equipCharacterIdx may still name a hero; the cleared slots
// and lists are what make CurrentChoice() and Select() turn to the inventory item.
void PopupItemUpgradeSelect::SelectItem(const Shared<BaseObject>& data) {
    _equipCharacterItemSlot = _equipAccessoryCharacterItemSlot = kNoSlot;
    _equipCharacterItemList.clear();
    _equipAccessoryCharacterItemList.clear();
    auto item = data.As<Item>();
    // A second tap on the assist item already shown takes it back, so the player can confirm with
    // none. For the other types a second tap keeps the choice.
    if (_selectType == SelectType::AssistMaterial && item && _InfoCard->_data && _InfoCard->_data->_idx == item->_idx)
        item = nullptr;
    _curSelectItem = item;
    UpdateItemInfo(item);
}

Shared<Item> PopupItemUpgradeSelect::CurrentChoice() const {
    if (_equipCharacterIdx >= 1 && _equipCharacterItemSlot != kNoSlot)
        return _equipCharacterItemList.Get(_equipCharacterItemSlot);
    if (_equipCharacterIdx >= 1 && _equipAccessoryCharacterItemSlot != kNoSlot)
        return _equipAccessoryCharacterItemList.Get(_equipAccessoryCharacterItemSlot);
    return _curSelectItem;
}

// Accessories are turned away only when the choice is meant for a magic option; for an upgrade
// they are welcome.
bool PopupItemUpgradeSelect::RefuseAccessory(const Item& item) const {
    return _selectType == SelectType::MagicSelect && RefuseMagicForAccessory(item);
}

void PopupItemUpgradeSelect::Select() {
    const auto chosen = CurrentChoice();
    // A base must exist and be below its maximum. The other types may confirm with nothing chosen,
    // which is reported as index 0 and clears the caller's earlier choice.
    if (_selectType == SelectType::BaseSelect || _selectType == SelectType::BaseSelectTicket) {
        if (!chosen || chosen->_enchantLevel >= Tables().GetMaxItemEnchantLevel(chosen->_designId))
            return ToastTop(kTextNothingToUpgrade);
    }
    if (!_selectDelegate) return Close();
    // A worn piece is reported with item index 0, the hero and a slot from 1. Main position 2
    // becomes slot 3, accessory position 1 becomes 2 + kMainSlots, the same numbers as the failure
    // records use.
    if (_equipCharacterIdx >= 1 && !_equipCharacterItemList.empty()) {
        // With no slot chosen (an empty one was tapped after a choice), the hero's first slot goes.
        int slot = 1;
        if (_equipCharacterItemSlot != kNoSlot) slot = _equipCharacterItemSlot + 1;
        if (_equipAccessoryCharacterItemSlot != kNoSlot) slot = _equipAccessoryCharacterItemSlot + 1 + kMainSlots;
        const auto worn = chosen ? chosen : _equipCharacterItemList.front();
        if (RefuseAccessory(*worn)) return;
        _selectDelegate(_selectType, 0, _equipCharacterIdx, static_cast<std::uint8_t>(slot), worn);
        return Close();
    }
    // A refusal leaves the popup open for another choice; only a reported one closes it.
    if (_curSelectItem && RefuseAccessory(*_curSelectItem)) return;
    _selectDelegate(_selectType, _curSelectItem ? _curSelectItem->_idx : 0, 0, 0, nullptr);
    Close();
}

void PopupItemUpgradeSelect::UpdateItemInfo(const Shared<Item>& itemData) {
    auto shown = itemData;
    // Pieces without an index are copied before they are flagged, so the chosen item that Select()
    // reports stays untouched.
    if (shown && shown->_idx == 0) {
        shown = shown->Copy();
        shown->_isCondition = true;
    }
    ShowItemCard(Find("Info/PositionCard"), shown, CardType::Item_Inventory_Selected);
    // Must follow the drawing of the card, whose state decides whether the details are filled or
    // emptied.
    ShowItemDetails(Find("Info"), _InfoCard->getState() ? shown : nullptr);
}
