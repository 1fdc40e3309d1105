/*
 * Answers how the party popup treats a battle type from one table, which is built on the first
 * call of Of and kept from then on. A type without a row gets an object with the header's
 * defaults. SlotCount turns the row's store into a number of slots, and HasPartySlots, which the
 * popup asks before it shows, loads or saves slots, rests on that number.
 */
#include "battle/flow/party/battle_party_rules.h"

#include "battle/flow/popup_battle.h"

/// Builds the table; a friend of the popup, whose starts are its own.
struct BattlePartyStarts {
    static OrderedMap<BattleType, BattlePartyRules> Build() {
        using enum BattleType;
        using Friends = BattlePartyRules::Friends;
        using Cost = BattlePartyRules::Cost;
        using P = PopupBattle;
        OrderedMap<BattleType, BattlePartyRules> rules;
        // A field left out keeps its default from the header, and the fields must stand in the
        // order they are declared there. Here the cost stays Battle and the start stays null, so
        // pressing start only saves the party and closes the popup.
        rules.Add(Battle_PVP, {.store = PartyStore::PvpAttack,
                               .allowsPlacedUnits = true,
                               .fallsBackToLastFight = false,
                               .showsEnemyDetail = false,
                               .friends = Friends::Never});
        // No store is named, so this type shares the three slots of Base and loads the last party
        // fought into a slot that was never saved.
        rules.Add(Battle_Occupy_Essence, {.showsEnemyDetail = false,
                                          .friends = Friends::Never,
                                          .cost = Cost::EssenceOccupation,
                                          .start = &P::StartOccupyEssence});
        rules.Add(NOT_USE_Battle_BossMonster, {.friends = Friends::Never});
        rules.Add(Battle_PVP_FriendShip, {.showsEnemyDetail = false, .friends = Friends::Never});
        rules.Add(Battle_Other_TEST, {.friends = Friends::Never});
        rules.Add(Battle_Catch_Monster, {.friends = Friends::OnFallenMonster, .start = &P::StartCatch});
        rules.Add(Battle_Occupy_Dungeon,
                  {.friends = Friends::OnFallenDungeon, .enemiesUseOwnRows = true, .start = &P::StartOccupyDungeon});
        rules.Add(Battle_Open_Region, {.friends = Friends::Never, .start = &P::StartOpenRegion});
        rules.Add(Battle_DungeonEventAttacked,
                  {.friends = Friends::Never, .cost = Cost::None, .start = &P::StartDungeonEvent});
        rules.Add(Battle_Expedition, {.showsEnemyDetail = false,
                                      .friends = Friends::Never,
                                      .cost = Cost::Expedition,
                                      .start = &P::StartExpedition});
        // One party is not more than one slot, so HasPartySlots is false and CloseAfterStart saves
        // nothing for this type. Friends stay at Always.
        rules.Add(
            Battle_DimensionTower,
            {.store = PartyStore::SideMode, .enemiesUseOwnRows = true, .isSideMode = true, .start = &P::StartSideMode});
        rules.Add(Battle_CoercionCancelOccupyDungeon,
                  {.friends = Friends::OnFallenDungeon, .enemiesUseOwnRows = true, .start = &P::StartCoercionCancel});
        for (const BattleType type : {Battle_Other_Open_Region, Battle_Other_Fortress, Battle_Other_Fortress_Boss})
            rules.Add(type, {.friends = Friends::Never});
        rules.Add(
            Battle_Occupy_EventEssence,
            {.friends = Friends::Never, .cost = Cost::None, .enemiesUseOwnRows = true, .start = &P::StartEventEssence});
        rules.Add(
            Battle_DimensionFragment,
            {.store = PartyStore::SideMode, .enemiesUseOwnRows = true, .isSideMode = true, .start = &P::StartSideMode});
        rules.Add(
            Battle_Library,
            {.store = PartyStore::SideMode, .enemiesUseOwnRows = true, .isSideMode = true, .start = &P::StartSideMode});
        // With no store there are zero slots, and SaveParty returns before it writes anything.
        rules.Add(Battle_CampBase, {.store = PartyStore::None,
                                    .showsEnemyDetail = false,
                                    .friends = Friends::Never,
                                    .cost = Cost::None,
                                    .start = &P::StartCampBase});
        // Five slots for each boss. A slot never saved stays empty, because the fallback is off,
        // and units placed elsewhere are not filtered out.
        rules.Add(Battle_NewBossMonster, {.store = PartyStore::Boss,
                                          .allowsPlacedUnits = true,
                                          .fallsBackToLastFight = false,
                                          .friends = Friends::Never,
                                          .cost = Cost::None,
                                          .start = &P::StartNewBoss});
        // Has a single party and so no slot buttons, but SaveParty still writes it by a way of its
        // own.
        rules.Add(Battle_Raid_Boss, {.store = PartyStore::Raid,
                                     .fallsBackToLastFight = false,
                                     .friends = Friends::Never,
                                     .cost = Cost::None,
                                     .enemiesUseOwnRows = true,
                                     .start = &P::StartRaidBoss});
        return rules;
    }
};

const BattlePartyRules& BattlePartyRules::Of(BattleType type) {
    // Built once and not changed afterwards, so the references handed out stay valid while the
    // program runs.
    static const OrderedMap<BattleType, BattlePartyRules> kRules = BattlePartyStarts::Build();
    // Any other type, the modes that have no start of their own among them, lets friends join and only saves.
    static const BattlePartyRules kOther;
    const BattlePartyRules* rules = kRules.Find(type);
    return rules ? *rules : kOther;
}

int BattlePartyRules::SlotCount() const {
    switch (store) {
    case PartyStore::Base: return 3;
    case PartyStore::PvpAttack:
    case PartyStore::Boss: return 5;
    case PartyStore::SideMode:
    case PartyStore::Raid: return 1;
    case PartyStore::None: return 0;
    }
    // Reached only by a value outside the enumeration, since each named store returns above.
    return 0;
}
