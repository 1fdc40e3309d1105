#pragma once

#include "design/core/battle/battle_type.h"

class PopupBattle;

/// Where the device keeps the parties of a kind of battle.
enum class PartyStore {
    /// Three slots shared by the battles of the world map and their like.
    Base,
    /// Five slots for attacks in the arena.
    PvpAttack,
    /// Five slots for each of the guild's bosses.
    Boss,
    /// One party per mode, which the mode's battle answer writes.
    SideMode,
    /// The heroes of each raid.
    Raid,
    /// Nothing is kept: the camp's bases.
    None,
};

/// How the party popup treats one battle type. Every difference between the types lives in this table.
struct BattlePartyRules {
    /// When friends' leaders may join.
    enum class Friends { Never, OnFallenMonster, OnFallenDungeon, Always };
    /// What stands beside the start button.
    enum class Cost { Battle, EssenceOccupation, Expedition, None };
    /// A type's own start. True when the popup is to save the party and close.
    using Start = bool (PopupBattle::*)();

    PartyStore store = PartyStore::Base;
    /// Heroes and monsters placed elsewhere may fight, and a saved party keeps them.
    bool allowsPlacedUnits = false;
    /// A slot that was never saved loads the last party fought.
    bool fallsBackToLastFight = true;
    /// The enemies have tool tips, and a lone monster is shown as a boss.
    bool showsEnemyDetail = true;
    Friends friends = Friends::Always;
    Cost cost = Cost::Battle;
    /// The enemies take their enchantment from their own rows rather than from the monster that was met.
    bool enemiesUseOwnRows = false;
    bool isSideMode = false;
    /// Null: starting only saves the party and closes the popup.
    Start start = nullptr;

    static const BattlePartyRules& Of(BattleType type);

    bool HasPartySlots() const { return SlotCount() > 1; }
    int SlotCount() const;
};
