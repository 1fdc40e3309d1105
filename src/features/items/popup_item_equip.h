#pragma once

#include "ui/popup/popup_base.h"

class Character;
class Item;
class ItemList;
struct DesignItemData;
struct EquipCharacterItemParamInput;

/// Dresses one hero on a working copy, and sends the whole change once, when the player leaves.
class PopupItemEquip : public Popup<PopupType::ItemEquip> {
public:
    /// `accessorySlot` is 0 for the numbered slots, or 1 to 3 for the ring, the necklace and the earring.
    void InitPopup(const Shared<Character>& character, int accessorySlot);
    void Message(Button& button) override;
    /// Opens anew over the hero as it is now, without sending what the player changed here.
    void RefeshItemEquip();
    ItemList& getItemList() const { return *_listScript; }

    /// The request that turns `before` into `after`, or nothing when they wear the same.
    static std::optional<EquipCharacterItemParamInput> SendItemEquip(const Character& before, const Character& after);
    /// Whether the grade limit lets `candidate` join the main slots of `hero`; asks nothing.
    static bool IsWithinGradeLimit(const Character& hero, const Item& candidate);

private:
    void SelectItem(const Shared<BaseObject>& data);
    void addEquip(const Shared<Item>& item);
    void addAccessoryEquip(const Shared<Item>& item);
    void releaseEquip(int slot);
    void releaseAccessoryEquip(int accessory);
    bool CheckEquipLimitGrade(const Item& item) const;
    void updateEquipSlot();
    void UpdateItemInfo(std::int64_t deleteIdx);
    void updateToServer();
    void MoveSetItem(const std::string& value);
    void TakeOff(Shared<Item>& worn);
    /// Lets go of the list's choice that is being worn, without taking that release for a new choice.
    void ReleaseWornChoice();

    Handle<ItemList> _listScript;
    Shared<Character> _beforeCharacter;
    Shared<Character> _afterCharacter;
    bool _isReleasingWornChoice = false;
};
