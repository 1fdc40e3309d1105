/*
 * Dresses a hero on a copy. InitPopup keeps the hero as it came beside that copy; presses on list
 * cards and slot cells then move pieces between the copy's equipment and the list's cloned bag,
 * and updateEquipSlot redraws the cells, the hero card and the ability text from the copy. On
 * Close or Ok the two heroes are compared, and a difference goes out as one request. A link in the
 * ability text opens an item's tool tip or the second popup, which describes one item set and is
 * handed the same copy, so it follows the outfit being tried on.
 */
#include "features/items/popup_item_equip.h"

#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_type.h"
#include "design/core/items/design_set_item.h"
#include "design/table_manager.h"
#include "features/items/item_details.h"
#include "features/items/item_endpoints.h"
#include "features/items/popup_set_item_tip.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/controls/label_widgets.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextGradeLimit = 64711;
constexpr int kTextAccessoryTaken = 52854;
// Equipment slots 0 to 4 are the numbered ones. The accessories follow at 5, 6 and 7, so this
// count is also the offset of the ring.
constexpr int kMainSlots = 5;
constexpr int kAccessories = 3;
constexpr int kSetLink = 0;
constexpr int kItemLink = 1;

using EquipSlot = EquipCharacterItemParamInput::Slot;

// The enchant level travels in eight bits, so it has to stay within 0 to 255.
EquipSlot SlotOf(const Item& worn) {
    return {worn._designId, static_cast<std::uint8_t>(worn._enchantLevel), worn._magicId, worn._magicClientId,
            worn._isAttribution ? 1 : 0};
}

// Design, enchant level and magic id decide. A piece exchanged for another that is alike in these
// three counts as no change, whatever its index.
bool SameSlot(const Item& a, const Item& b) {
    return a._designId == b._designId && a._enchantLevel == b._enchantLevel && a._magicId == b._magicId;
}

/// 1 ring, 2 necklace, 3 earring, 0 for anything else.
int AccessoryKindOf(const Item& item) {
    // The result doubles as a slot offset: kMainSlots + kind - 1 is 5 for a ring and 7 for an
    // earring. An item without design data or type gives 0 and is treated as a main piece.
    const auto type = item.getDesignData() ? item.getDesignData()->GetItemType() : nullptr;
    if (!type) return 0;
    if (type->IsAccessoryRingType()) return 1;
    if (type->IsAccessoryNecklaceType()) return 2;
    return type->IsAccessoryEarringType() ? 3 : 0;
}

// An empty slot holds a blank item instead of null, because slots are dereferenced throughout
// without a null check. A design id below 1 is what marks a slot as empty.
Shared<Item> EmptySlot() { return MakeShared<Item>(); }

/// A piece that a slot shows: worn pieces have no index, and are shown all the same.
Shared<Item> SlotView(const Shared<Item>& worn) {
    // Null, an empty slot and a piece with an index pass through unchanged. The rest are copied
    // first, so that setting the flag does not touch the hero's own item.
    if (!worn || worn->_idx != 0 || worn->_designId == 0) return worn;
    auto copy = worn->Copy();
    copy->_isCondition = true;
    return copy;
}

/// The link's kind and id: "0,12" is set 12, "1,1001" item 1001.
std::pair<int, int> LinkOf(const std::string& value) {
    // Too few fields give kind -1, which matches neither link constant, so the callers do nothing.
    // Fields after the second are ignored.
    const auto fields = Split(value, ',', EmptyPieces::Drop);
    if (fields.Count() < 2) return {-1, 0};
    return {ParseInt(fields[0]), ParseInt(fields[1])};
}

}  // namespace

// Opened by words, the popup takes the first hero of the inventory and reads the accessory slot
// from the first word. Without heroes it passes null, and InitPopup closes at once.
REGISTER_POPUP_WITH(PopupItemEquip, [](PopupItemEquip& popup, const auto& words) {
    const auto heroes = Inventory::Instance().getCharacterList();
    popup.InitPopup(heroes.empty() ? nullptr : heroes.front().template As<Character>(),
                    words.empty() ? 0 : ParseInt(words[0]));
});

// Builds the request and leaves the sending to updateToServer. One differing slot is enough to
// fill in both outfits completely, so unchanged slots travel too.
std::optional<EquipCharacterItemParamInput> PopupItemEquip::SendItemEquip(const Character& before,
                                                                          const Character& after) {
    const auto was = before.Equipment();
    const auto now = after.Equipment();
    bool isChanged = false;
    for (int slot = 0; slot < Character::kEquipmentSlotCount; ++slot) isChanged |= !SameSlot(*was[slot], *now[slot]);
    if (!isChanged) return std::nullopt;
    EquipCharacterItemParamInput input;
    input._characterIdx = before._idx;
    for (int slot = 0; slot < Character::kEquipmentSlotCount; ++slot) {
        input._before[slot] = SlotOf(*was[slot]);
        input._after[slot] = SlotOf(*now[slot]);
    }
    return input;
}

// The setting lists grades of which the main slots may hold one piece each. The candidate is
// counted with the worn main pieces: with grade 6 listed and one such piece worn, a second makes 2
// and is refused, while a grade 5 piece leaves the count at 1 and passes. Accessories are not
// counted, and an empty setting means no limit.
bool PopupItemEquip::IsWithinGradeLimit(const Character& hero, const Item& candidate) {
    const List<int> limited = Split(Tables().GameConfig("EquipLimitGrade"), ',', EmptyPieces::Drop).Map(ParseInt);
    if (limited.empty()) return true;
    OrderedMap<int, int> perGrade;
    const auto worn = hero.Equipment();
    for (int slot = 0; slot < kMainSlots; ++slot) {
        if (const auto design = Tables().GetDesignItem(worn[slot]->_designId)) ++perGrade.GetOrAdd(design->_grade);
    }
    if (const auto& design = candidate.getDesignData()) ++perGrade.GetOrAdd(design->_grade);
    return !limited.Any([&](int grade) { return perGrade.Get(grade) >= 2; });
}

// The order matters: both heroes are stored before the list can report a choice, and the tool tip
// and the cells exist before updateEquipSlot looks them up. A null hero closes the popup before
// any of this is made.
void PopupItemEquip::InitPopup(const Shared<Character>& character, int initAccessorySlot) {
    if (!character) return CloseNow();
    _beforeCharacter = character;
    _afterCharacter = character->Copy();
    // Raised by the list's depth once the list is made.
    auto& toolTip = BaseCardToolTip::AddRaised<ItemCardToolTip>(GetNode(), 0);
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);

    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_IsGearFilter = true;
    // The list works on a clone of the bag, since pieces leave and enter it while the player tries
    // them on and nothing has been sent yet.
    _listScript->_isCloneInventory = true;
    _listScript->_equipLimitType = DesignItemData::EquipLimitType::Character;
    _listScript->_equipLimitDesignId = character->_designId;
    _listScript->_toolTipScript = toolTip;
    _listScript->init(CardType::Item_EquipIventory_SelectItem, 7, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectItem(data); });
    // Job types 1 to 3 index the filters less one, so type 2 opens on Search. Any other type, or a
    // hero without job data, skips this step.
    const auto job = character->getDesignCharacterJob();
    constexpr std::array kJobFilters{ItemFilter::Battle, ItemFilter::Search, ItemFilter::Management};
    if (job && job->_type >= 1 && job->_type <= 3)
        _listScript->onSortAndFilter(kJobFilters[job->_type - 1], true, true);
    _listScript->Hide("TopButton/ListCount");
    // The list's scroll panel lies at the popup's depth plus its own, and the tool tip that much above its own.
    Node& scroll = _listScript->getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    toolTip._panelDepth += scroll.Get<Panel>().Depth();

    // Each handler captures its own index and reports it counted from 1: the third accessory cell
    // calls releaseAccessoryEquip(3), which means equipment slot 7. The cards start empty and are
    // filled by updateEquipSlot.
    const auto fill = [&](std::string_view grid, int count, bool isAccessory) {
        Find<Grid>(grid).Show(count, Find("Info/SlotTemplate"), [&](Node& cell, int index) {
            cell.SetName(Format("itemCard{0}", index + 1));
            ItemCard& card = ShowItemCard(cell, nullptr, CardType::Item_EquipIventory_SelectItem);
            card._btn->onClick.Set(this, [this, index, isAccessory](Button&) {
                isAccessory ? releaseAccessoryEquip(index + 1) : releaseEquip(index + 1);
            });
        });
    };
    // A hero with three item slots gets three cells here, and none gets more than five.
    // updateEquipSlot goes by the cells made here.
    fill("Info/Item/Grid", std::min(kMainSlots, character->getMaxItemSlot()), false);
    fill("Info/Accessory/Grid", kAccessories, true);
    TextLink::Add(LabelAt("Info/ItemDescInfo/Equip/Scrollview/Label"),
                  WhileAlive([this](const std::string& value) { MoveSetItem(value); }));
    updateEquipSlot();
    // Slot 2, the necklace, takes the second entry. With 0, or a number out of range, the list
    // keeps the filter it already has.
    constexpr std::array kAccessoryFilters{51, 52, 53};
    if (initAccessorySlot >= 1 && initAccessorySlot <= 3)
        _listScript->ResultEquipFilter(kAccessoryFilters[initAccessorySlot - 1]);
}

// Both buttons send the change, and neither discards it. The request is made before Close, while
// the popup still holds both heroes.
void PopupItemEquip::Message(Button& button) {
    if (button.Name() != "Close" && button.Name() != "Ok") return;
    updateToServer();
    Close();
}

void PopupItemEquip::SelectItem(const Shared<BaseObject>& data) {
    // Putting a piece on lets go of its card first, and the list reports that release here too. Taken for a new
    // choice, it puts the piece on within: a main piece would then be worn twice, in the next empty slot as well, and
    // an accessory, already in its slot, would be told that its slot is taken. Any other release (the chosen card
    // pressed again, a slot pressed) is a choice.
    if (_isReleasingWornChoice) return;
    // Accessories branch off before the grade check, which concerns main slots. Null data goes on
    // to addEquip, which then just releases the choice and redraws.
    const auto item = data.As<Item>();
    if (item && AccessoryKindOf(*item) != 0) return addAccessoryEquip(item);
    if (item && !CheckEquipLimitGrade(*item)) return;
    addEquip(item);
}

// The working copy is asked, so pieces put on since the popup opened count as well.
bool PopupItemEquip::CheckEquipLimitGrade(const Item& item) const {
    if (IsWithinGradeLimit(*_afterCharacter, item)) return true;
    MsgBox::Tell(kTextGradeLimit);
    return false;
}

// Relies on the list reporting the release before releaseSeletedCard returns. A report that came
// later would find the flag cleared and pass for a new choice.
void PopupItemEquip::ReleaseWornChoice() {
    _isReleasingWornChoice = true;
    _listScript->releaseSeletedCard();
    _isReleasingWornChoice = false;
}

// Puts one piece into the first empty main slot. If all of them are taken, the piece stays in the
// list and nothing is said.
void PopupItemEquip::addEquip(const Shared<Item>& item) {
    ReleaseWornChoice();
    if (item) {
        for (int slot = 0; slot < std::min(kMainSlots, _beforeCharacter->getMaxItemSlot()); ++slot) {
            // This is a reference to the slot itself, so assigning to it below dresses the copy.
            Shared<Item>& worn = _afterCharacter->EquipmentSlot(slot);
            if (worn->_designId >= 1) continue;
            // The slot gets its own copy with a count of 1, and the list gives up one in exchange:
            // from a stack of 3, one is worn and the list is told to drop 1.
            auto piece = item->Copy();
            piece->_count = 1;
            worn = piece;
            _listScript->delClonetem(item, 1);
            _listScript->onSortAndFilter(ItemFilter::max, false, false);
            // Without this the same piece would go into every empty slot.
            break;
        }
    }
    updateEquipSlot();
}

void PopupItemEquip::addAccessoryEquip(const Shared<Item>& item) {
    ReleaseWornChoice();
    // The kind fixes the slot: a necklace is 5 + 2 - 1 = 6. The item must be an accessory, which
    // SelectItem has checked; kind 0 would land on main slot 4.
    Shared<Item>& worn = _afterCharacter->EquipmentSlot(kMainSlots + AccessoryKindOf(*item) - 1);
    if (worn->_designId >= 1) {
        // A worn accessory is not replaced. The player has to take it off first, and the toast
        // names its kind.
        ToastTop(Format(Tables().String(kTextAccessoryTaken), ItemSubTypeName(*item)));
    } else {
        auto piece = item->Copy();
        piece->_count = 1;
        worn = piece;
        _listScript->delClonetem(item, 1);
        _listScript->onSortAndFilter(ItemFilter::max, false, false);
    }
    updateEquipSlot();
}

void PopupItemEquip::releaseEquip(int slot) {
    // This release is not flagged, so what the list reports goes through SelectItem. It comes
    // before TakeOff, which would otherwise have emptied a slot that the report could fill again.
    _listScript->releaseSeletedCard();
    if (slot < 1 || slot > _beforeCharacter->getMaxItemSlot()) return;
    TakeOff(_afterCharacter->EquipmentSlot(slot - 1));
}

void PopupItemEquip::releaseAccessoryEquip(int accessory) {
    _listScript->releaseSeletedCard();
    if (accessory < 1 || accessory > kAccessories) return;
    TakeOff(_afterCharacter->EquipmentSlot(kMainSlots + accessory - 1));
}

// The argument has to be a slot of the working copy, because it is overwritten here.
void PopupItemEquip::TakeOff(Shared<Item>& worn) {
    if (worn->_designId <= 0) return updateEquipSlot();
    // Only a bag that is exactly full refuses, as it is now: the pieces taken off so far are not counted.
    if (Inventory::Instance().getItemList().Count() == GameData::Instance().getItemInventoryMax()) {
        MsgBox::Tell(Texts::kItemsFull);
        return;
    }
    // The piece goes to the list before the slot is cleared. As the argument is the slot itself,
    // the reverse order would hand the list the blank item.
    _listScript->addCloneItem(worn, 1);
    worn = EmptySlot();
    _listScript->onSortAndFilter(ItemFilter::max, false, false);
    updateEquipSlot();
}

// Draws from the working copy alone, so it has to run after each change to a slot. It also needs
// the tool tip that InitPopup put on the node.
void PopupItemEquip::updateEquipSlot() {
    UpdateItemInfo(0);
    constexpr std::array kAccessoryCards{CardType::Item_EquipIventory_SelectItem_Ring,
                                         CardType::Item_EquipIventory_SelectItem_Necklace,
                                         CardType::Item_EquipIventory_SelectItem_Earring};
    auto& toolTip = GetNode().Get<ItemCardToolTip>();
    const auto worn = _afterCharacter->Equipment();
    const auto mainCells = Find("Info/Item/Grid").Children();
    for (int slot = 0; slot < mainCells.Count(); ++slot)
        ShowItemCard(*mainCells[slot], SlotView(worn[slot]), CardType::Item_EquipIventory_SelectItem, &toolTip);
    const auto accessoryCells = Find("Info/Accessory/Grid").Children();
    for (int i = 0; i < accessoryCells.Count(); ++i)
        ShowItemCard(*accessoryCells[i], SlotView(worn[kMainSlots + i]), kAccessoryCards[i], &toolTip);
}

// An index equal to the hero's empties the hero card; 0 stands for no deletion.
void PopupItemEquip::UpdateItemInfo(std::int64_t deleteIdx) {
    ShowHeroCard(Find("Info/PositionCard"),
                 deleteIdx != 0 && deleteIdx == _afterCharacter->_idx ? nullptr : _afterCharacter,
                 CardType::Character_Equip_Selected);
    // Reset before the text is built, so that set data from the previous outfit does not carry
    // over into it.
    _afterCharacter->ResetSetItemData();
    SetText("Info/ItemDescInfo/Equip/Scrollview/Label", Tables().GetEquipAbilityLanguage(_afterCharacter));
    Find<ScrollView>("Info/ItemDescInfo/Equip/Scrollview").ResetPosition();
}

// Leaving without a change sends nothing.
void PopupItemEquip::updateToServer() {
    const auto request = SendItemEquip(*_beforeCharacter, *_afterCharacter);
    if (!request) return;
    Log::Normal("Change");
    SendRequest<WWWEquipCharacterItem>([&](auto& input) { input = *request; });
}

void PopupItemEquip::RefeshItemEquip() {
    // Looked up before CloseNow, because the index comes from a member of the popup being closed.
    // Closing this way bypasses Message, and with it the sending. If the lookup gives null, the
    // new popup closes at once.
    const auto owned = Inventory::Instance().GetCharacterDataOnlyOwner(_beforeCharacter->_idx);
    // What the player changed here is dropped: the popup opens anew over the hero as it is now.
    CloseNow();
    Popups().Show<PopupItemEquip>().InitPopup(owned, 0);
}

// An item link opens the tool tip with the count the player owns. A set link is ignored while a
// set tip is already open.
void PopupItemEquip::MoveSetItem(const std::string& value) {
    const auto [kind, id] = LinkOf(value);
    if (kind == kItemLink) {
        GetNode().Get<ItemCardDropToolTip>().Open(DisplayItem(id, Inventory::Instance().GetItemCount(id)));
    } else if (kind == kSetLink && !Popups().IsOpenPopup(PopupType::SetItemTip)) {
        Popups().Show<PopupSetItemTip>().InitPopup(id, _afterCharacter);
    }
}

// The set tip

REGISTER_POPUP_WITH(PopupSetItemTip, [](PopupSetItemTip& popup, const auto& words) {
    popup.InitPopup(words.empty() ? 1 : ParseInt(words[0]), nullptr);
});

void PopupSetItemTip::InitPopup(int setItemId, const Shared<Character>& character) {
    _designSetItem = TableManager::Get<DesignSetItem>().GetData(setItemId);
    _character = character;
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    if (!_designSetItem) return CloseNow();
    SetText("Info/Name", Tables().String(_designSetItem->_name));
    // The hero's own set data is used when there is a hero, and UpdateItemInfo has reset it for
    // the outfit on show. Without a hero the data comes from the set's design.
    const auto sets = character ? character->GetSetItemData() : _designSetItem->MakeSetItemData();
    Label& text = SetText("Info/ScrollView/EquipLabel",
                          Tables().AddSetItemLanguage(sets, character != nullptr, false, setItemId));
    TextLink::Add(text, WhileAlive([this](const std::string& value) { MoveSetItem(value); }));
    Find<ScrollView>("Info/ScrollView").ResetPosition();
    List<Shared<Item>> pieces;
    // These are display items with a count of 1, whether or not the player owns them.
    for (const int id : _designSetItem->_includeItems) pieces.Add(DisplayItem(id, 1));
    ShowItemCards(Find<Grid>("Info/ScrollView_Item/Grid"), pieces, CardType::Item_Normal,
                  &GetNode().Get<ItemCardDropToolTip>());
    Find<ScrollView>("Info/ScrollView_Item").ResetPosition();
}

void PopupSetItemTip::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

// Set links do nothing here, as a set is already on show.
void PopupSetItemTip::MoveSetItem(const std::string& value) {
    const auto [kind, id] = LinkOf(value);
    if (kind == kItemLink)
        GetNode().Get<ItemCardDropToolTip>().Open(DisplayItem(id, Inventory::Instance().GetItemCount(id)));
}
