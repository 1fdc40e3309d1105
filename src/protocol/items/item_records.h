#pragma once

#include <array>

#include "model/item.h"
#include "state/records/account.h"
#include "state/records/rewards.h"
#include "state/records/www_param.h"

struct GetItemParamOutput : WWWParamOutput {
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct EnchantItemFailListParamOutput : WWWParamOutput {
    List<Shared<EnchantItemFailListPramOutPutData>> _list;
    RECORD(WWWParamOutput, _list)
};

struct useItemParamInput : WWWParamInput {
    Shared<Item> _useItem = MakeShared<Item>();
    std::int64_t _count = 0;
    /// The new name, for an item that renames the lord.
    std::string _userName;
    RECORD(WWWParamInput, _useItem, _count, _userName)
};
struct useItemParamOutput : WWWParamOutput {
    List<Shared<Item>> _listData;
    List<GachaCharacterParamOutputData> _characterList;
    List<GachaMonsterParamOutputData> _monsterList;
    /// The items won, with their new totals.
    List<GachaItemParamOutputData> _itemList;
    List<GachaItemParamOutputData> _toMailList;
    std::string _userName;
    RECORD(WWWParamOutput, _listData, _characterList, _monsterList, _itemList, _toMailList, _userName)
};

struct SellItemParamInput : WWWParamInput {
    /// One pack of a sale; a sale sends its items in packs of at most `kPackSize`.
    struct SellData : Record {
        List<Shared<Item>> _listData;
        RECORD(Record, _listData)
    };
    static constexpr int kPackSize = 12;

    List<SellData> _SellDataList;
    RECORD(WWWParamInput, _SellDataList)
};
struct SellItemParamOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _gold, _cash, _eventCash, _listData)
};

/// The item that an upgrade or a magic option is for: an inventory item by its index, or a piece that a hero wears
/// (`_targetCharacterIdx` of 1 or more) by the hero and the slot, 1 to 5 for the main slots, 6 ring, 7 necklace and
/// 8 earring.
template <class Base>
struct ItemTargetOf : Base {
    std::int64_t _targetItemIdx = 0;
    int _targetItemId = 0;
    std::uint8_t _targetItemEnchantLevel = 0;
    int _targetItemMagicId = 0;
    int _targetItemMagicClientId = 0;
    std::int64_t _targetCharacterIdx = 0;
    int _targetCharacterId = 0;
    std::uint8_t _targetCharacterEquipSlot = 0;
    RECORD(Base, _targetItemIdx, _targetItemId, _targetItemEnchantLevel, _targetItemMagicId, _targetItemMagicClientId,
           _targetCharacterIdx, _targetCharacterId, _targetCharacterEquipSlot)

    bool IsWorn() const { return _targetCharacterIdx >= 1; }
};

/// The target, then the copy consumed as material.
template <class Base>
struct EnchantItemFieldsOf : ItemTargetOf<Base> {
    std::int64_t _materialItemIdx = 0;
    int _materialItemId = 0;
    std::uint8_t _materialItemEnchantLevel = 0;
    int _materialItemMagicId = 0;
    int _materialItemMagicClientId = 0;
    RECORD(ItemTargetOf<Base>, _materialItemIdx, _materialItemId, _materialItemEnchantLevel, _materialItemMagicId,
           _materialItemMagicClientId)
};

struct EnchantItemParamInput : EnchantItemFieldsOf<WWWParamInput> {
    /// The design id of the assist item, 0 for none.
    int _useAssistItemId = 0;
    RECORD(EnchantItemFieldsOf<WWWParamInput>, _useAssistItemId)
};
struct EnchantItemParamOutput : EnchantItemFieldsOf<WWWParamOutput> {
    List<Shared<Item>> _listData;
    bool _isSuccess = false;
    RECORD(EnchantItemFieldsOf<WWWParamOutput>, _listData, _isSuccess)
};

struct MagicItemParamInput : ItemTargetOf<WWWParamInput> {
    /// The design id of the magic ticket, 0 to pay with resources.
    int _useMagicTicketId = 0;
    RECORD(ItemTargetOf<WWWParamInput>, _useMagicTicketId)
};
struct MagicItemParamOutput : ItemTargetOf<WWWParamOutput> {
    List<Shared<Item>> _listData;
    int _magicId = 0;
    int _magicClientId = 0;
    RECORD(ItemTargetOf<WWWParamOutput>, _listData, _magicId, _magicClientId)
};

/// A hero's whole equipment before and after a change. Pieces are told apart by what they are, not by an index.
struct EquipCharacterItemParamInput : WWWParamInput {
    /// One slot as the request describes it.
    struct Slot {
        int _id = 0;
        std::uint8_t _level = 0;
        int _magic = 0;
        int _magicClient = 0;
        /// Sent for the main slots and never read back.
        int _isAttribution = 0;
    };
    static constexpr int kMainSlots = 5;
    static constexpr int kSlots = 8;

    std::int64_t _characterIdx = 0;
    /// In the order of `kEquipmentSlots`.
    std::array<Slot, kSlots> _before{};
    std::array<Slot, kSlots> _after{};

    // The wire names the slots one by one: "_beforeSlot1", "_afterRingSlot1EnchantLevel".
    void VisitFields(FieldVisitor& visitor) override {
        WWWParamInput::VisitFields(visitor);
        visitor.VisitField("_characterIdx", _characterIdx);
        const auto main = [&](std::string_view name, auto member, bool before) {
            for (int slot = 0; slot < kMainSlots; ++slot)
                visitor.VisitField(Format("{0}{1}", name, slot + 1), (before ? _before : _after)[slot].*member);
        };
        main("_beforeSlot", &Slot::_id, true);
        main("_afterSlot", &Slot::_id, false);
        main("_beforeLevel", &Slot::_level, true);
        main("_afterLevel", &Slot::_level, false);
        main("_beforeMagic", &Slot::_magic, true);
        main("_beforeMagicClient", &Slot::_magicClient, true);
        main("_afterMagic", &Slot::_magic, false);
        main("_afterMagicClient", &Slot::_magicClient, false);
        main("_afterIsAttribution", &Slot::_isAttribution, false);

        constexpr std::array kAccessories{"Ring", "Necklace", "Earring"};
        const auto accessory = [&](std::string_view side, std::string_view suffix, auto member) {
            for (int i = 0; i < 3; ++i) {
                visitor.VisitField(Format("_{0}{1}Slot1{2}", side, kAccessories[i], suffix),
                                   (side == "before" ? _before : _after)[kMainSlots + i].*member);
            }
        };
        accessory("before", "", &Slot::_id);
        accessory("after", "", &Slot::_id);
        accessory("before", "EnchantLevel", &Slot::_level);
        accessory("after", "EnchantLevel", &Slot::_level);
        accessory("before", "MagicId", &Slot::_magic);
        accessory("after", "MagicId", &Slot::_magic);
        accessory("before", "MagicClient", &Slot::_magicClient);
        accessory("after", "MagicClient", &Slot::_magicClient);
    }
};
struct EquipCharacterItemParamOutput : WWWParamOutput {
    std::int64_t _characterIdx = 0;
    List<Shared<Item>> _listData;
    /// The whole new list of failed upgrades.
    List<Shared<EnchantItemFailListPramOutPutData>> _list;
    RECORD(WWWParamOutput, _characterIdx, _listData, _list)
};
