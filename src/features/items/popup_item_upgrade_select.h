#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

class Character;
class CharacterCard;
class ItemCard;
class ItemList;
struct DesignItemData;

/// Picks one piece of equipment for another screen: from the inventory, or from what a hero wears.
class PopupItemUpgradeSelect : public Popup<PopupType::ItemUpgrade_Select> {
public:
    enum class SelectType {
        BaseSelect,
        MaterialSelect,
        MagicSelect,
        FacilityMaterial,
        AssistMaterial,
        BaseSelectTicket
    };
    enum class Tab { None, Inventory, Equip, Max };
    enum class TabCharacter { None, Attack, Search, Deploy, Max };
    static constexpr std::uint8_t kNoSlot = 255;
    static constexpr int kMainSlots = 5;
    /// The choice: an inventory item's index, or a hero and slot 1 to 8 with the piece. An index of 0 clears it.
    using SelectDelegate =
        std::function<void(SelectType selectType, std::int64_t selectItemIdx, std::int64_t equipCharacterIdx,
                           std::uint8_t equipCharacterItemSlot, Shared<Item> equipItem)>;

    /// `filterIdxList` are left out, `filterID` of 1 or more keeps only that design, and `desginFilterItem` keeps what
    /// that item may be used on.
    void InitPopup(SelectType selectType, SelectDelegate del, const List<std::int64_t>& filterIdxList, int filterID,
                   const Shared<DesignItemData>& desginFilterItem);
    void Message(Button& button) override;

    /// What "Select" would hand back now.
    Shared<Item> CurrentChoice() const;

private:
    void ChangeTab(Tab tab);
    void ChangeTab();
    void ChangeCharacterTab(TabCharacter tab);
    void UpdateInventoryInfo();
    void UpdateEquipInfo();
    void UpdateItemInfo(const Shared<Item>& itemData);
    void SelectItem(const Shared<BaseObject>& data);
    void SelectCharacter(int position);
    void ChooseSlot(int index, bool isAccessory);
    void JubMessage(Button& btn);
    void ShowCharacterSlots(const Character& hero);
    void Select();
    bool RefuseAccessory(const Item& item) const;

    Tab _curTab = Tab::None;
    TabCharacter _curTabCharacter = TabCharacter::None;
    SelectType _selectType = SelectType::BaseSelect;
    SelectDelegate _selectDelegate;
    Handle<ItemList> _itemList;
    Handle<ItemCard> _InfoCard;
    Shared<Item> _curSelectItem;
    Shared<Character> _curSelectCharacter;
    List<Shared<Character>> _characterViewList;
    std::int64_t _equipCharacterIdx = 0;
    std::uint8_t _equipCharacterItemSlot = kNoSlot;
    std::uint8_t _equipAccessoryCharacterItemSlot = kNoSlot;
    List<Shared<Item>> _equipCharacterItemList;
    List<Shared<Item>> _equipAccessoryCharacterItemList;
    std::uint8_t _filterFightType = 0;
    Shared<DesignItemData> _designFilterItem;
};
