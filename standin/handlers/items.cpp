/*
 * Serves the requests that use, sell, upgrade, enchant and wear items, and the one that buys bag
 * room. A handler first checks what the client believes it holds against the account, then takes
 * the costs, applies the effect and fills the answer, mostly from the account's collected changes.
 * Failed upgrades are kept in a list on the account that upgrading, selling and changing equipment
 * must keep in step, since a record is tied either to a bag item or to a hero's slot. Two further
 * registrations seed a veteran's worn pieces and index those of older accounts, and a command
 * forces upgrade results.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_plus_option_client.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/core/items/design_item_type.h"
#include "design/core/items/design_monster_gacha_group.h"
#include "design/table_manager.h"
#include "foundation/user_name.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/equipment_slots.h"
#include "model/upgrade_rate.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/items/item_records.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "state/currency.h"
#include "state/storage_extension.h"

namespace {

using functionType = DesignItemData::functionType;
using Hero = Account::Hero;

constexpr int kEquipmentType = 1;
// Draws for each opened box; the number of boxes is multiplied by it.
constexpr int kBoxRolls = 1;

/// The failed upgrades that raise the chance of the next, kept with the account.
struct UpgradeFailures : Record {
    // A record has one of two keys. For a worn piece it is the hero's index with a slot counted
    // from 1; for a piece in the bag it is the item's index, with the hero's index at 0.
    List<Shared<EnchantItemFailListPramOutPutData>> _list;
    RECORD(Record, _list)

    Shared<EnchantItemFailListPramOutPutData> Of(std::int64_t itemIdx, std::int64_t charIdx, int slot) const {
        // A hero index of 1 or more selects the worn key and ignores the item index; otherwise
        // only bag records are compared. The result is null when the piece has no failures.
        return _list.Find([&](const auto& record) {
            return charIdx >= 1 ? record->_charIdx == charIdx && record->_charSlot == slot
                                : record->_charIdx < 1 && record->_itemIdx == itemIdx;
        });
    }
};

/// What the next upgrades come out as, when a test has said so; otherwise their chance decides.
struct UpgradeOutcomes {
    // Used up from the front, one entry for each upgrade that gets as far as its roll.
    List<bool> next;
};

// Echoes the target as the request described it, not as it is now. After a successful upgrade from
// 2 to 3 the answer therefore still says 2 here, and the new level shows in the piece itself.
template <class Out, class In>
void CopyTarget(const In& in, Out& out) {
    out._targetItemIdx = in._targetItemIdx;
    out._targetItemId = in._targetItemId;
    out._targetItemEnchantLevel = in._targetItemEnchantLevel;
    out._targetItemMagicId = in._targetItemMagicId;
    out._targetItemMagicClientId = in._targetItemMagicClientId;
    out._targetCharacterIdx = in._targetCharacterIdx;
    out._targetCharacterId = in._targetCharacterId;
    out._targetCharacterEquipSlot = in._targetCharacterEquipSlot;
}

// Adds the bought extensions to the basic size, both read from the configuration under one prefix.
// If DEFAULT were 100 and EXTEND 10, three extensions would give 100 + 3 * 10 = 130.
int Room(const std::string& prefix, int extensions) {
    return Tables().GameConfigInt(prefix + "DEFAULT") + extensions * Tables().GameConfigInt(prefix + "EXTEND");
}

int ItemRoom(const Account& account) { return Room("ITEMINVENTORY_", account._profile._itemStorageMax); }

// Turns an unknown id into a refusal, so that callers can use the reference without a null check.
const DesignItemData& DesignOf(int itemId) {
    const auto design = Tables().GetDesignItem(itemId);
    Require(design != nullptr, Format("There is no item design {0}", itemId));
    return *design;
}

/// An owned stack, as the client sent it: the same design and at least `count` of it.
Shared<Item> HeldAsSent(const Account& account, const Item& sent, std::int64_t count) {
    const auto held = account.GetItem(sent._idx);
    Require(held->_designId == sent._designId, "Not the item that is held");
    // The lower bound matters as much as the upper one: callers loop over this count and multiply
    // prices by it, so zero and negative numbers must stop here.
    Require(count >= 1 && count <= held->_count, "More than is held");
    return held;
}

/// The piece that an upgrade or a magic option is for, checked against what the client believes of it.
template <class Target>
Shared<Item> TargetOf(Account& account, const Target& in) {
    // The result shares the object that the hero wears or the bag holds, so a caller that changes
    // its level or magic changes the account directly.
    Shared<Item> target;
    if (in.IsWorn()) {
        Hero& hero = account.GetHero(in._targetCharacterIdx);
        Require(hero._characterId == in._targetCharacterId, "Not that hero");
        const int slot = in._targetCharacterEquipSlot;
        Require(slot >= 1 && slot <= Character::kEquipmentSlotCount, "No such slot");
        // Slots in the request count from 1 and the table of members from 0, so slot 1 reads entry
        // 0. The range check above keeps this access within the table.
        target = hero.*kEquipmentSlots<Hero>[slot - 1];
    } else {
        target = account.GetItem(in._targetItemIdx);
    }
    // An empty slot holds a piece with design 0, which would match a request that also says 0; the
    // last condition refuses it.
    Require(target && target->_designId == in._targetItemId && target->_designId > 0, "Not the piece that is there");
    Require(target->_enchantLevel == in._targetItemEnchantLevel && target->_magicId == in._targetItemMagicId,
            "Not as it is held");
    Require(DesignOf(target->_designId)._type == kEquipmentType, "Not equipment");
    return target;
}

// Entries without an item or with no amount are skipped, so a design row may contain blank costs.
void TakeCosts(Account& account, const OrderedMap<int, int>& costs) {
    for (const auto& [itemId, amount] : costs) {
        if (itemId > 0 && amount > 0) account.Take(itemId, amount);
    }
}

// Using

template <class Data>
Shared<Data> DrawFrom(const List<Shared<Data>>& rows, int Data::* weight) {
    // The member pointer names the column that holds the weights, which lets one function serve
    // the hero, monster and item tables. No row to pick means a refusal, not an empty prize.
    const Shared<Data> row = Util::PickWeighted(rows, [&](const Shared<Data>& each) { return (*each).*weight; });
    Require(row != nullptr, "The box is empty");
    return row;
}

void OpenHeroBoxes(Account& account, const DesignItemData& design, std::int64_t count, useItemParamOutput& out) {
    // Each box yields exactly one hero, so the room can be checked before anything is drawn.
    // Filling the roster to its limit is allowed.
    Require(account._heroes.Count() + count <= Room("INVENTORY_", account._profile._characterStorageMax),
            "No room for the heroes");
    const auto& groups = TableManager::Get<DesignCharacterGachaGroup>()._dicDesignCharacterGachaGroup;
    for (std::int64_t i = 0; i < count; ++i) {
        int characterId = design._useFunctionValue;
        // A box with a fixed hero takes its grade from the design, raised to at least 1. For a
        // drawn hero both values are replaced below.
        int grade = std::max(1, design._useFunctionCondition());
        if (design._useFunctionType == functionType::gachaCharacter) {
            const auto drawn =
                DrawFrom(groups.Get(design._useFunctionValue), &DesignCharacterGachaGroupData::_characterSeed);
            characterId = drawn->_characterId;
            const List<int> grades = drawn->_grade.Keys();
            // Keys and weights come from the same map in the same order, so the drawn position in
            // the weights is also the position of the grade. With grades 2 and 3 weighted 90 and
            // 10, position 1 gives grade 3. A row without grades gives grade 1.
            grade = grades.empty() ? 1 : grades[Util::getRandomSeedValue(drawn->_grade.Values())];
        }
        const Hero& hero = account.AddHero(characterId, grade);
        auto& row = out._characterList.emplace_back();
        row._idx = hero._idx;
        row._characterId = hero._characterId;
        row._grade = hero._grade;
        row._level = hero._level;
        row._isNew = true;
    }
}

void OpenMonsterBoxes(Account& account, const DesignItemData& design, std::int64_t count, useItemParamOutput& out) {
    // As with heroes, one box is one monster, so the check can precede the draws.
    Require(account._monsters.Count() + count <= Room("MONSTERINVENTORY_", account._profile._monsterStorageMax),
            "No room for the monsters");
    const auto& groups = TableManager::Get<DesignMonsterGachaGroup>()._dicDesignMonsterGachaGroup;
    for (std::int64_t i = 0; i < count; ++i) {
        int monsterId = design._useFunctionValue;
        if (design._useFunctionType == functionType::gachaMonster) {
            monsterId =
                DrawFrom(groups.Get(design._useFunctionValue), &DesignMonsterGachaGroupData::_monsterSeed)->_monsterId;
        }
        const Account::Beast& monster = account.AddMonster(monsterId);
        auto& row = out._monsterList.emplace_back();
        row._idx = monster._idx;
        row._monsterId = monster._monsterId;
        row._conditionId = monster._conditionId;
        row._strFirstMetTime = Util::GetCurrentTime().ToString();
    }
}

/// Draws each box's content; opened boxes fill the bag, the others go to the mailbox.
void OpenItemBoxes(Account& account, const DesignItemData& design, std::int64_t count, bool toMail,
                   useItemParamOutput& out) {
    const auto& rows = TableManager::Get<DesignItemRewardGroup>().Get(design._useFunctionValue);
    // Wins are added up by item before they are handed out, so an item appears once in the answer.
    // Three boxes that give 10, 10 and 5 of one item end as a single row of 25.
    OrderedMap<int, std::int64_t> won;
    for (std::int64_t i = 0; i < count * kBoxRolls; ++i) {
        const auto drawn = DrawFrom(rows, &DesignItemRewardGroupData::_itemSeed);
        won.GetOrAdd(drawn->_itemId) += drawn->_itemValue;
    }
    for (const auto& [itemId, amount] : won) {
        GachaItemParamOutputData row;
        row._itemId = itemId;
        // For the mailbox this amount, what was won, is the one sent. For the bag it is replaced
        // below by the total now held.
        row._itemCount = amount;
        if (toMail) {
            Mailbox::Post(account, itemId, ToInt32(amount));
            out._toMailList.Add(row);
            continue;
        }
        account.Give(itemId, amount);
        // A currency has no stack, and its total is what the client keeps.
        row._itemCount = account.Count(itemId);
        // Anything with a stack reports that stack's index and count. A currency finds none here
        // and keeps its row without an index, which UseItem relies on when it matches rows to
        // changes.
        if (const auto held = account._items.Find([&](const auto& item) { return item->_designId == itemId; })) {
            row._idx = held->_idx;
            row._itemCount = held->_count;
        }
        out._itemList.Add(row);
    }
    if (!toMail) {
        // Counted after the gifts, because a gift that joins a stack already held takes no further
        // room and so cannot be judged from the number of wins.
        const int stacks = account._items.Count();
        Require(stacks <= ItemRoom(account), "No room for the items");
    }
}

void SendToMailbox(Account& account, const DesignItemData& design, std::int64_t count, useItemParamOutput& out) {
    Require(design.isActive(), "This item is not used");
    // Each use becomes an entry of its own while the answer sums them up: using 3 posts three
    // entries of 1 and returns one row with a count of 3.
    for (std::int64_t i = 0; i < count; ++i) Mailbox::Post(account, design._index, 1);
    GachaItemParamOutputData& row = out._toMailList.emplace_back();
    row._itemId = design._index;
    row._itemCount = count;
}

// The form of the name is checked before the search through the accounts, and each kind of fault
// is refused with its own state, so that the client can tell them apart.
void Rename(Account& account, const std::string& name, useItemParamOutput& out) {
    using enum UserName::Fault;
    switch (UserName::Check(name)) {
    case None: break;
    case ProhibitedWord: throw Refusal(WWWState::STATE_USERNAME_PROHIBITION, "Prohibited");
    case Length: throw Refusal(WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH, "Bad length");
    case Characters: throw Refusal(WWWState::STATE_USERNAME_IMPOSSIBLE, "Bad characters");
    }
    const auto hasName = [&](const Account& other) { return other._profile._userName == name; };
    Require(!Accounts::Instance().Find(hasName), "Taken", WWWState::STATE_USERNAME_EXIST);
    out._userName = account._profile._userName = name;
}

void UseItem(Account& account, const useItemParamInput& in, useItemParamOutput& out) {
    const auto held = HeldAsSent(account, *in._useItem, in._count);
    const DesignItemData& design = DesignOf(held->_designId);
    // The item is paid before its effect is known to succeed. The shared pointer and the design
    // reference stay usable afterwards, even if this took the last of the stack.
    account.TakeItem(held->_idx, in._count);
    switch (design._useFunctionType) {
    case functionType::character:
    case functionType::gachaCharacter: OpenHeroBoxes(account, design, in._count, out); break;
    case functionType::monster:
    case functionType::gachaMonster: OpenMonsterBoxes(account, design, in._count, out); break;
    case functionType::randomItemSingleMail: OpenItemBoxes(account, design, in._count, true, out); break;
    case functionType::randomItemSingleOpen: OpenItemBoxes(account, design, in._count, false, out); break;
    case functionType::changeUserName:
        Require(in._count == 1, "One name at a time");
        Rename(account, in._userName, out);
        break;
    // The rest ask for a choice or a target, or show their contents as the mailbox does: they go there, one entry
    // for each, and the mailbox hands them out.
    default: SendToMailbox(account, design, in._count, out);
    }
    // Read only after the effect has run, so that it covers the item spent as well as what the
    // effect gave.
    out._listData = account.Changes();
    // What boxes put in the bag comes as new totals apart, which the client reads against what it held.
    out._listData.RemoveIf([&](const Shared<Item>& change) {
        return out._itemList.Any([&](const GachaItemParamOutputData& row) {
            // Changes with an index are matched by it, and those without, such as currencies, by
            // design. Without this removal the same gain would be listed both here and in the box
            // rows.
            return change->_idx >= 1 ? row._idx == change->_idx : row._idx < 1 && row._itemId == change->_designId;
        });
    });
}

// Selling

void SellItems(Account& account, const SellItemParamInput& in, SellItemParamOutput& out) {
    // Sells the packs one item at a time and pays once at the end. Every entry is checked against
    // what is left at that moment: if a stack of 5 is listed twice with 3, the second entry finds
    // only 2 and is refused.
    Require(!in._SellDataList.empty(), "Nothing to sell");
    std::int64_t price = 0;
    for (const auto& pack : in._SellDataList) {
        Require(!pack._listData.empty() && pack._listData.Count() <= SellItemParamInput::kPackSize, "Bad pack");
        for (const auto& item : pack._listData) {
            const auto held = HeldAsSent(account, *item, item->_count);
            const int each = DesignOf(held->_designId)._salePrice;
            Require(each > 0, "Cannot be sold");
            account.TakeItem(held->_idx, item->_count);
            // The unit price times the number sold, summed over all packs: 3 pieces at 50 add 150.
            price += each * item->_count;
            if (DesignOf(held->_designId)._type == kEquipmentType) {
                // A sold piece must not leave a record behind that points to an index the bag no
                // longer has. Only bag records are looked at, since worn pieces are not sold here.
                account.Part<UpgradeFailures>()._list.RemoveIf(
                    [&](const auto& record) { return record->_charIdx < 1 && record->_itemIdx == held->_idx; });
            }
        }
    }
    // Items sell for the fifth extra currency, as the client's confirmation of the sale prices them.
    constexpr int kSaleCurrency = 205;
    account.Give(kSaleCurrency, price);
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._listData = account.Changes();
}

// Upgrading

void RecordUpgrade(Account& account, const EnchantItemParamInput& in, bool isSuccess) {
    // Success clears the piece's record, and a failure raises the count or starts a record at 1.
    // The next upgrade reads that count through Of when it works out its chance.
    auto& failures = account.Part<UpgradeFailures>();
    const int slot = in.IsWorn() ? in._targetCharacterEquipSlot : 0;
    const auto record = failures.Of(in._targetItemIdx, in._targetCharacterIdx, slot);
    if (isSuccess) {
        failures._list.Remove(record);
        return;
    }
    if (record) {
        ++record->_fail;
        return;
    }
    auto& added = *failures._list.emplace_back(MakeShared<EnchantItemFailListPramOutPutData>());
    // Fills just one of the two keys and leaves the other at 0. Of depends on this to keep worn
    // pieces and bag pieces apart.
    added._itemIdx = in.IsWorn() ? 0 : in._targetItemIdx;
    added._charIdx = in.IsWorn() ? in._targetCharacterIdx : 0;
    added._charSlot = static_cast<std::uint8_t>(slot);
    added._userId = account.UserId();
    added._itemId = in._targetItemId;
    // The level the attempt started from. It stays right while failures add up, because a failure
    // leaves the level alone and a success removes the record.
    added._enchantLevel = in._targetItemEnchantLevel;
    added._fail = 1;
}

// Checks the piece, takes the material, the assist item and the costs, and only then rolls. A
// failed upgrade therefore costs as much as a successful one.
void EnchantItem(Account& account, const EnchantItemParamInput& in, EnchantItemParamOutput& out) {
    const auto target = TargetOf(account, in);
    // The row of the level to be reached holds the costs and the chance: a piece at level 4 looks
    // up level 5. No such row means that the piece cannot go higher.
    const auto next = Tables().GetItemEnchant(target->_designId, static_cast<std::uint8_t>(target->_enchantLevel + 1));
    Require(next != nullptr, "At the last level");
    if (next->_enchantType == DesignItemEnchantData::ENCHANT_TYPE::SameItem) {
        // Without this check the piece being upgraded could be consumed as its own material.
        Require(in._materialItemIdx != in._targetItemIdx, "The piece cannot be its own material");
        const auto material = account.GetItem(in._materialItemIdx);
        Require(material->_designId == target->_designId && material->_designId == in._materialItemId,
                "Not a copy of the piece");
        Require(material->_enchantLevel == in._materialItemEnchantLevel, "Not the material that is held");
        account.TakeItem(material->_idx, 1);
    }
    int assistValue = 0;
    if (in._useAssistItemId != 0) {
        const DesignItemData& assist = DesignOf(in._useAssistItemId);
        // An assist item is optional, with id 0 for none. Having a design is not enough; it must
        // be on the assist list, since its function value goes straight into the chance.
        Require(Tables().GetDesignAssistItemList().Any([&](const auto& row) { return row->_index == assist._index; }),
                "Not an assist item");
        account.Take(assist._index, 1);
        assistValue = assist._useFunctionValue;
    }
    TakeCosts(account, next->_needItemList);

    const int slot = in.IsWorn() ? in._targetCharacterEquipSlot : 0;
    const auto record = account.Part<UpgradeFailures>().Of(in._targetItemIdx, in._targetCharacterIdx, slot);
    const float rate = UpgradeRate::Of(next->_successRate, record ? record->_fail : 0, 0, assistValue).rate;
    // The rate is in ten-thousandths. The roll runs from 0 to 9999, so a rate of 2500 succeeds on
    // 0 to 2499, which is 25 percent, and 10000 always succeeds.
    bool isSuccess = static_cast<float>(Util::Next(10000)) < rate;
    // A queued outcome replaces the roll and is removed at once, so it decides a single upgrade.
    if (List<bool>& forced = Service<UpgradeOutcomes>().next; !forced.empty()) {
        isSuccess = forced.front();
        forced.erase(forced.begin());
    }
    RecordUpgrade(account, in, isSuccess);
    if (isSuccess) target->_enchantLevel = static_cast<std::uint8_t>(target->_enchantLevel + 1);

    CopyTarget(in, out);
    out._materialItemIdx = in._materialItemIdx;
    out._materialItemId = in._materialItemId;
    out._isSuccess = isSuccess;
    out._listData = account.Changes();
}

void ListUpgradeFailures(Account& account, const WWWParamInput&, EnchantItemFailListParamOutput& out) {
    out._list = account.Part<UpgradeFailures>()._list;
}

// Magic options

void GiveMagic(Account& account, const MagicItemParamInput& in, MagicItemParamOutput& out) {
    const auto target = TargetOf(account, in);
    const DesignItemData& design = DesignOf(target->_designId);
    // A design without an item type passes as no accessory; the type is tested for null first.
    Require(!design.GetItemType() || !design.GetItemType()->IsAccessoryType(), "Accessories take no magic");
    if (in._useMagicTicketId != 0) {
        const List<std::string> tickets = Split(Tables().GameConfig("enchantTicket"), ',', EmptyPieces::Drop);
        const auto grades = TableManager::Get<DesignItemGrade>()._rows;
        // The ticket list and the grade table run in the same order, so the row of the piece's
        // grade picks the ticket. For a configured list of 11,12,13, a grade in the second row
        // needs ticket 12. A grade without a ticket is refused.
        const int place = grades.FindIndex([&](const auto& grade) { return grade->_index == design._grade; });
        Require(place >= 0 && place < tickets.Count() && ParseInt(tickets[place]) == in._useMagicTicketId,
                "Not the ticket of this grade");
        account.Take(in._useMagicTicketId, 1);
    } else {
        TakeCosts(account, design._needOptionPlusItemList);
    }
    const auto options = TableManager::Get<DesignItemPlusOptionClient>()._rows;
    Require(!options.empty(), "No magic to give");
    // Every option has the same chance, and the new one replaces the old. The draw does not
    // exclude the option already on the piece.
    const auto& option = options[Util::Next(options.Count())];
    target->_magicId = option->_id;
    target->_magicClientId = option->_id;

    CopyTarget(in, out);
    out._magicId = target->_magicId;
    out._magicClientId = target->_magicClientId;
    out._listData = account.Changes();
}

// Equipment

bool Describes(const EquipCharacterItemParamInput::Slot& slot, const Item& piece) {
    // Two empty sides match whatever else the slot says. For a real piece the level and both magic
    // ids must agree as well.
    return slot._id == piece._designId &&
           (slot._id == 0 || (slot._level == piece._enchantLevel && slot._magic == piece._magicId &&
                              slot._magicClient == piece._magicClientId));
}

/// A held piece that the slot describes, or null.
Shared<Item> HeldPiece(const Account& account, const EquipCharacterItemParamInput::Slot& slot) {
    // Matches by properties and not by index, because the request names no index. Equal pieces are
    // interchangeable, and the first one is used.
    return account._items.Find([&](const Shared<Item>& item) { return item->_count >= 1 && Describes(slot, *item); });
}

// Goes through the slots in order, moving the old piece to the bag before the new one is taken
// from it. A piece freed by an earlier slot can thus be worn in a later slot of the same request.
void ChangeEquipment(Account& account, const EquipCharacterItemParamInput& in, EquipCharacterItemParamOutput& out) {
    Hero& hero = account.GetHero(in._characterIdx);
    const int mainSlots = Character::Create(hero._characterId, hero._grade)->getMaxItemSlot();
    auto& failures = account.Part<UpgradeFailures>()._list;
    for (int slot = 0; slot < EquipCharacterItemParamInput::kSlots; ++slot) {
        // A reference to the hero's own pointer, so the assignment at the end of the loop changes
        // what the hero wears.
        Shared<Item>& worn = hero.*kEquipmentSlots<Hero>[slot];
        Require(Describes(in._before[slot], *worn), "The hero does not wear that");
        const auto& after = in._after[slot];
        // An unchanged slot is left alone, so its piece keeps its index and its failure record.
        if (Describes(after, *worn)) continue;
        // A hero has a limited number of main slots: with 3, positions 0 to 2 are open. Clearing a
        // slot is allowed regardless, and the slots after the main ones do not depend on this
        // number.
        Require(after._id == 0 || slot >= EquipCharacterItemParamInput::kMainSlots || slot < mainSlots,
                "The slot is closed");
        if (after._id != 0) {
            const auto type = DesignOf(after._id).GetItemType();
            const bool isAccessory = type && type->IsAccessoryType();
            // Main slots take equipment that is no accessory, and the slots after them take
            // accessories only.
            Require(DesignOf(after._id)._type == kEquipmentType &&
                        isAccessory == (slot >= EquipCharacterItemParamInput::kMainSlots),
                    "Not for that slot");
        }
        if (worn->_designId != 0) {
            const auto stack = account.GivePiece(*worn);
            // The record of a piece follows it into the bag.
            for (const auto& record : failures) {
                // Records count slots from 1 and this loop from 0, hence the added 1.
                if (record->_charIdx == hero._idx && record->_charSlot == slot + 1) {
                    record->_charIdx = 0;
                    record->_charSlot = 0;
                    record->_itemIdx = stack->_idx;
                }
            }
        }
        // A cleared slot gets a blank piece with design 0 rather than null, because the
        // comparisons above dereference the worn piece.
        auto piece = MakeShared<Item>();
        if (after._id != 0) {
            const auto held = HeldPiece(account, after);
            Require(held != nullptr, "That piece is not held");
            failures.RemoveIf(
                [&](const auto& record) { return record->_charIdx < 1 && record->_itemIdx == held->_idx; });
            account.TakeItem(held->_idx, 1);
            // One piece leaves the bag entry and becomes an object of its own, so it gets a fresh
            // index instead of sharing the one it was held under.
            piece->_idx = account.NewIndex();
            piece->_designId = after._id;
            piece->_enchantLevel = after._level;
            piece->_magicId = after._magic;
            piece->_magicClientId = after._magicClient;
            piece->_count = 1;
        }
        worn = piece;
    }
    // Checked after all slots, since pieces move both ways. A swap with a full bag passes if it
    // leaves no more entries than before.
    Require(account._items.Count() <= ItemRoom(account), "No room in the bag");
    out._characterIdx = hero._idx;
    out._listData = account.Changes();
    out._list = failures;
}

// Storage

void ExtendItems(Account& account, const WWWParamInput&, ExtendStorageParamOutput& out) {
    std::int16_t& bought = account._profile._itemStorageMax;
    // The price depends on how many extensions were bought already, and having no price means that
    // there are no more to buy. The count is raised only after the payment.
    const std::optional<int> price = ExtensionPrice("ITEMINVENTORY_EXTEND", bought);
    Require(price.has_value(), "Fully extended");
    account.Take(CurrencyId::kCash, *price);
    out._extendStorageCount = ++bought;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
}

/// A veteran's first hero wears a few pieces, one of them upgraded with a failure behind it and one with magic.
const AccountSeed kWornPieces([](Account& account) {
    if (!account.IsVeteran() || account._heroes.empty()) return;
    Hero& hero = account._heroes.front();
    const auto wear = [&](int itemId, int slot, int level, int magic) {
        const auto held = account._items.Find([&](const auto& item) { return item->_designId == itemId; });
        // A piece that the account does not hold is skipped and the slot stays as it was.
        if (!held) return;
        account.TakeItem(held->_idx, 1);
        auto& worn = hero.*kEquipmentSlots<Hero>[slot];
        worn = MakeShared<Item>();
        worn->_idx = account.NewIndex();
        worn->_designId = itemId;
        worn->_count = 1;
        worn->_enchantLevel = level;
        worn->_magicId = worn->_magicClientId = magic;
    };
    // Copies of one piece: one near its last level, whose upgrade needs a second as material, and an upgraded one.
    account.Give(1002, 2);
    // The two lines below need at least two separate entries, which holds because copies of a
    // piece are kept apart in the bag and two were just given.
    const auto copies = account._items.Where([](const auto& item) { return item->_designId == 1002; });
    copies[0]->_enchantLevel = 4;
    copies[1]->_enchantLevel = 2;
    wear(1001, 0, 2, 0);
    wear(1005, 1, 0, 2);
    wear(1011, 5, 1, 0);
    auto& record = *account.Part<UpgradeFailures>()._list.emplace_back(MakeShared<EnchantItemFailListPramOutPutData>());
    record._charIdx = hero._idx;
    // Slot 1 here is position 0 in the first wear call above. Item and level must also agree with
    // that call, or the record would describe another piece.
    record._charSlot = 1;
    record._userId = account.UserId();
    record._itemId = 1001;
    record._enchantLevel = 2;
    record._fail = 2;
    // Keeps the seeded pieces from being reported as changes in the first answer.
    account.ForgetChanges();
});

/// A worn piece has an index of its own, as every held item has; only an empty slot has none. Accounts saved before
/// worn pieces had one get it now.
const AccountUpgrade kIndexWornPieces([](Account& account) {
    for (Hero& hero : account._heroes) {
        for (const auto slot : kEquipmentSlots<Hero>) {
            Shared<Item>& worn = hero.*slot;
            // Pieces that already have an index are passed over, so running this again changes
            // nothing.
            if (worn && worn->_designId > 0 && worn->_idx == 0) worn->_idx = account.NewIndex();
        }
    }
});

const Handler kUseItem("content/item/useItem/", &UseItem);
const Handler kSellItem("content/item/sellItem/", &SellItems);
const Handler kEnchantItem("content/item/enchantItem/", &EnchantItem);
const Handler kEnchantItemFailList("content/item/enchantItemFailList/", &ListUpgradeFailures);
const Handler kMagicItem("content/item/magicItem/", &GiveMagic);
const Handler kEquipCharacterItem("content/item/equipCharacterItem/", &ChangeEquipment);
const Handler kExtendItemStorage("content/item/extendItemStorage/", &ExtendItems);

/// `upgrade-outcome success|failure …`: how the next upgrades turn out, whatever their chance.
const StandInCommand kUpgradeOutcome("upgrade-outcome", [](const StandInCommand::Words& words) {
    // Words are added behind those still waiting, and any word other than "success" counts as a
    // failure. After "success failure" the next upgrade succeeds, the one after fails, and then
    // chance decides again.
    for (const std::string& word : words) Service<UpgradeOutcomes>().next.Add(word == "success");
    return std::string();
});

}  // namespace
