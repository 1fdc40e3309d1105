/*
 * Checks battle parties and town facilities against union conditions. For the job conditions,
 * heroes and monsters are put on one scale of fight types so that they count together. For the
 * change condition, the party is compared with the one stored in the options, so the order of
 * checking and saving matters. CheckFacilitySpecial reads the town through the query hooks and
 * sends what is held now as fixed counts.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/battle_simulation.h"
#include "state/records/town.h"
#include "state/union_manager.h"

namespace {

/// As a monster's fight type, 1 to 4; 0 for any other job.
int FightTypeOfJobIcon(const Character& hero) {
    // The position plus one is the fight type, so the order must agree with kByFightType and with
    // the monsters' getFightType: the third icon gives 3. The strings are matched against the
    // job's image name, so their spelling must stay as the data has it.
    static const List<std::string> kIcons{"jobicon-guardman", "jobicon-sowrdman", "jobicon-archer", "jobicon-wizard"};
    const auto design = Tables().GetDesignCharacter(hero._designId);
    const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
    return job ? kIcons.IndexOf(job->_image) + 1 : 0;
}

bool HasOwnSavedParty(BattleType type) {
    using enum BattleType;
    // These types compare with the BattleLast settings; the others share one saved party.
    return List<BattleType>{
        Battle_PVP,     Battle_DimensionTower, Battle_DimensionCube, Battle_DimensionFragment, Battle_DimensionCorridor,
        Battle_Library, Battle_NewBossMonster, Battle_Raid_Boss}
        .Contains(type);
}

bool MatchesSavedParty(const List<std::int64_t>& party, Option::OptionType setting) {
    const List<std::int64_t> saved = Option::SplitParty(Option::GetOption(setting, ""));
    // Order does not matter: a saved 3, 5, 8 matches 8, 3, 5. The equal counts rule out a party
    // that is only part of the saved one.
    return saved.Count() == party.Count() && party.All([&](std::int64_t idx) { return saved.Contains(idx); });
}

}  // namespace

void UnionManager::CheckBattleUnionList(const BattleSimulationParamOutput& battleData) {
    constexpr int kNeeded = 5;
    constexpr Condition kByFightType[] = {Condition::Battle_ALL_Guardman_Count, Condition::Battle_ALL_Sowrdman_Count,
                                          Condition::Battle_ALL_Archer_Count, Condition::Battle_ALL_Wizard_Count};
    const Inventory& inventory = Inventory::Instance();
    OrderedMap<int, int> counts;
    for (const std::int64_t idx : battleData._charIdxList) {
        if (const auto hero = inventory.GetCharacterDataOnlyOwner(idx)) ++counts.GetOrAdd(FightTypeOfJobIcon(*hero));
    }
    for (const std::int64_t idx : battleData._monIdxList) {
        if (const auto monster = inventory.GetMonsterDataOnlyOwner(idx)) ++counts.GetOrAdd(monster->getFightType());
    }
    for (int fightType = 1; fightType <= std::ssize(kByFightType); ++fightType) {
        // Starting at type 1 leaves out the heroes counted under 0. Three archers and two monsters
        // of type 3 reach the five needed, and returning at the first match sends one event per
        // battle at most.
        if (counts.Get(fightType) >= kNeeded) return SendProgress(kByFightType[fightType - 1], 0, 1, false);
    }
}

void UnionManager::CheckChange_Battle_Character(const BattleSimulationParamOutput& battleData) {
    using enum Option::OptionType;
    const bool isOwn = HasOwnSavedParty(battleData._battleType);
    // Heroes and monsters must both match, so swapping a single monster already counts as a
    // change.
    if (MatchesSavedParty(battleData._charIdxList, isOwn ? BattleLastCharList : BattleCharList) &&
        MatchesSavedParty(battleData._monIdxList, isOwn ? BattleLastMonList : BattleMonList)) {
        SendFixProgressCount(Condition::Change_Battle_Character, 0, 0);
    } else {
        SendProgress(Condition::Change_Battle_Character, 0, 1, false);
    }
}

void UnionManager::CheckFacilitySpecial() {
    constexpr int kFirstSpecialType = 6, kLastSpecialType = 7;
    if (GameData::Instance().IsExpedition()) return;
    QueryHooks& town = Hooks::Queries();
    const int active = town.GetTownStatFacilities().CountIf([&](const auto& facility) {
        const auto design = facility->GetDesignFacility();
        // A missing design becomes type 0, which lies outside the range and keeps the null from
        // reaching IsActiveFacilitySpecial.
        const int type = design ? static_cast<int>(design->_type) : 0;
        return type >= kFirstSpecialType && type <= kLastSpecialType && town.IsActiveFacilitySpecial(design);
    });
    SendFixProgressCount(Condition::Active_FacilitySpecial, 0, active);
    for (const auto& [adventurerId, demand] : town.GetTownStatAdventurers()) {
        // The adventurer's id is the target, so each one has a count of its own.
        SendFixProgressCount(Condition::AdventureCount, adventurerId, demand);
    }
}
