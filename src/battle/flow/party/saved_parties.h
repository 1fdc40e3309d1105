#pragma once

#include "battle/flow/party/battle_party_rules.h"
#include "platform/runtime/runtime.h"

class BaseObject;
struct RaidGuild;

bool IsMonsterUnit(const BaseObject& unit);

/// A party as the device keeps it: the server indexes of its heroes and of its monsters, each joined by ",". "0" is
/// a party that was saved empty; "" is a slot that was never saved.
struct PartyText {
    static constexpr std::string_view kStoredEmpty = "0";

    std::string heroes;
    std::string monsters;

    /// Only the player's own units: a friend's lent unit has no index here.
    static PartyText Of(const List<Shared<BaseObject>>& party);
    static std::string Join(const List<std::int64_t>& indexes);
    /// Skips what is not an index, so that a damaged setting loses only itself.
    static List<std::int64_t> Split(std::string_view text);
};

/// The parties of one kind of battle in the device settings, by slot.
class SavedParties {
public:
    /// `bossKey` names the boss for `PartyStore::Boss`, and `raid` the raid for `PartyStore::Raid`.
    SavedParties(BattleType type, int bossKey, Shared<RaidGuild> raid);

    int SlotCount() const { return BattlePartyRules::Of(_type).SlotCount(); }
    /// The slot last fought with, or the first when the setting names none of this kind's slots.
    int LoadLastSlot() const;
    void SaveLastSlot(int slot) const;
    PartyText Load(int slot) const;
    /// Also keeps it as the last party that was saved.
    void Save(int slot, const PartyText& party) const;

private:
    PartyStore Store() const { return BattlePartyRules::Of(_type).store; }
    std::string Key(bool isHeroes, int slot) const;

    BattleType _type;
    int _bossKey;
    Shared<RaidGuild> _raid;
};
