/*
 * Turns a party into text and keeps it in the device settings. PartyText::Of() splits the units
 * into hero and monster indexes, and Save() writes both texts under keys that depend on the store,
 * the boss and the slot; Load() reads them back through the same keys. The store follows from the
 * battle type and decides which of these steps apply.
 */
#include "battle/flow/party/saved_parties.h"

#include "foundation/option.h"
#include "model/monster.h"
#include "protocol/raid/raid_records.h"

namespace {

using OptionType = Option::OptionType;

struct StoreKeys {
    OptionType heroes;
    OptionType monsters;
};

// Side modes share one store, so the battle type picks their keys, and a type not named here gets
// the dimension keys. None and Raid do not get this far, since Load() and Save() return before
// they ask for a key.
StoreKeys KeysOf(PartyStore store, BattleType type) {
    using enum OptionType;
    switch (store) {
    case PartyStore::PvpAttack: return {BattlePvpAttackCharList, BattlePvpAttackMonList};
    case PartyStore::Boss: return {BattleBossCharList, BattleBossMonList};
    case PartyStore::SideMode:
        if (type == BattleType::Battle_DimensionFragment)
            return {BattleDimensionFragmentCharList, BattleDimensionFragmentMonList};
        if (type == BattleType::Battle_Library) return {BattleLibraryCharList, BattleLibraryMonList};
        return {BattleDimensionCharList, BattleDimensionMonList};
    default: return {BattleBaseCharList, BattleBaseMonList};
    }
}

// A store without a key here does not remember its slot: LoadLastSlot() then gives 0 and
// SaveLastSlot() does nothing.
std::optional<OptionType> LastSlotKeyOf(PartyStore store) {
    switch (store) {
    case PartyStore::Base: return OptionType::BattleBaseLastSlot;
    case PartyStore::PvpAttack: return OptionType::BattlePvpAttackLastSlot;
    case PartyStore::Boss: return OptionType::BattleBossLastSlot;
    default: return std::nullopt;
    }
}

std::string OrStoredEmpty(std::string text) {
    return text.empty() ? std::string(PartyText::kStoredEmpty) : std::move(text);
}

}  // namespace

bool IsMonsterUnit(const BaseObject& unit) { return dynamic_cast<const Monster*>(&unit) != nullptr; }

// Heroes 12 and 7 with monster 30 become "12,7" and "30"; without the monster the second text is
// "0". Null units are skipped, and the order within each kind is kept.
PartyText PartyText::Of(const List<Shared<BaseObject>>& party) {
    List<std::int64_t> heroes, monsters;
    for (const auto& unit : party) {
        if (unit && unit->_idx > 0) (IsMonsterUnit(*unit) ? monsters : heroes).Add(unit->_idx);
    }
    return {OrStoredEmpty(Join(heroes)), OrStoredEmpty(Join(monsters))};
}

std::string PartyText::Join(const List<std::int64_t>& indexes) { return Option::JoinParty(indexes); }

// "12,x,7" gives 12 and 7. A stored "0" gives a list that holds 0, which cannot be mistaken for a
// unit because Of() writes only positive indexes.
List<std::int64_t> PartyText::Split(std::string_view text) {
    List<std::int64_t> indexes;
    for (const std::string& piece : ::Split(text, ',', EmptyPieces::Drop)) {
        if (const auto index = TryParseLong(piece)) indexes.Add(*index);
    }
    return indexes;
}

SavedParties::SavedParties(BattleType type, int bossKey, Shared<RaidGuild> raid)
    : _type(type), _bossKey(bossKey), _raid(std::move(raid)) {}

int SavedParties::LoadLastSlot() const {
    const auto key = LastSlotKeyOf(Store());
    const int slot = key ? Option::GetOption(*key, 0) : 0;
    // The stored number may not fit this kind of battle: with 3 slots, a stored 5 falls back to 0.
    return slot >= 0 && slot < SlotCount() ? slot : 0;
}

void SavedParties::SaveLastSlot(int slot) const {
    if (const auto key = LastSlotKeyOf(Store())) Option::SetOption(*key, slot);
}

// For boss 7 and slot 2 the key ends in "_7_2", and for the base and PvP stores in "_2". A side
// mode's key leaves the slot out.
std::string SavedParties::Key(bool isHeroes, int slot) const {
    const StoreKeys keys = KeysOf(Store(), _type);
    const OptionType name = isHeroes ? keys.heroes : keys.monsters;
    switch (Store()) {
    case PartyStore::Boss: return Format("{0}_{1}_{2}", name, _bossKey, slot);
    case PartyStore::SideMode: return ToString(name);
    default: return Format("{0}_{1}", name, slot);
    }
}

PartyText SavedParties::Load(int slot) const {
    if (slot < 0 || slot >= SlotCount()) return {};
    switch (Store()) {
    case PartyStore::None: return {};
    // A raid's text is found by the raid alone, without the slot, and has no monsters.
    case PartyStore::Raid: return {Option::LoadRaidBattleCharList(_raid), ""};
    default: return {Option::GetOption(Key(true, slot), ""), Option::GetOption(Key(false, slot), "")};
    }
}

void SavedParties::Save(int slot, const PartyText& party) const {
    if (slot < 0 || slot >= SlotCount()) return;
    switch (Store()) {
    case PartyStore::None:
    case PartyStore::SideMode: return;  // The modes' battle answers keep their parties.
    case PartyStore::Raid: return Option::SaveRaidBattleCharList(_raid, party.heroes);
    default:
        Option::SetOption(Key(true, slot), party.heroes);
        Option::SetOption(Key(false, slot), party.monsters);
        // These two keys carry neither slot nor boss, so each save that gets here replaces the one
        // before it, whichever store it came from.
        Option::SetOption(OptionType::BattleLastCharList, party.heroes);
        Option::SetOption(OptionType::BattleLastMonList, party.monsters);
    }
}
