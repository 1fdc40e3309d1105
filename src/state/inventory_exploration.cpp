/*
 * Forecasts what a hero will achieve when exploring an area or serving at a guard post: turns,
 * finds and their chances. The area forecasts share one pattern, in which a hero stat is set
 * against the area's difficulty from AreaColumns, skills raise that base, and the result is
 * clamped. Turn counts pass through further cuts from unions, industries and events before a
 * minimum is applied. The guard post forecasts run a stat through a curve read from the
 * configuration instead. A hero that is not found gives 0 throughout.
 */
#include "state/inventory.h"

#include "design/core/battle/design_skill_function.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/other_world.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/union_manager.h"

// These forecasts must match the server's results, so the number type of each step is part of the rule.

namespace {

/// An area's difficulty for one kind of exploration.
struct AreaColumns {
    AreaColumns(const DesignWorldData& area, std::uint8_t exploreType) {
        const bool detailed = exploreType == World::eExploreType::detailed;
        extent = detailed ? area._extentValue2 : area._extentValue;
        // Ruggedness and danger serve as divisors, so both are held at 1 or more.
        ruggedness = std::max(1, detailed ? area._ruggedValue2 : area._ruggedValue);
        danger = std::max(1, detailed ? area._dangerousValue2 : area._dangerousValue);
        explorePoints = detailed ? area._needExplorePoint2 : area._needExplorePoint;
        minimumTurns = detailed ? area._exploreMinTurn2 : area._exploreMinTurn;
    }

    int extent;
    int ruggedness;
    int danger;
    int explorePoints;
    int minimumTurns;
};

/// How far each of a hero's functions of the given kinds and conditions lies above 1, in order.
List<Decimal> SkillExcesses(const Shared<Character>& hero, std::initializer_list<std::pair<SkillKind, int>> kinds) {
    List<Decimal> excesses;
    for (const auto& [kind, condition] : kinds) {
        // A function value of 1.2 becomes 0.2 and one of 0.9 becomes -0.1, so a skill can lower a
        // result as well as raise it.
        for (const auto& function : Character::GetSkill(hero, kind, condition)) excesses.Add(function->getValue() - 1);
    }
    return excesses;
}

double RaisedBy(double base, const List<Decimal>& excesses) {
    double value = base;
    // Each excess is taken from the original base, so skills add up and do not compound: 100 with
    // 0.2 and 0.1 gives 130, not 132.
    for (Decimal excess : excesses) value += base * excess.ToDouble();
    return value;
}

int TurnsWithSkills(const DesignWorldData& area, const AreaColumns& columns, const Shared<Character>& hero,
                    int adviserId) {
    // The hindrance grows with the extent but levels off. An extent of 1000 gives 1.5 / 1.9 -
    // 0.27, cut to 51, which leaves 0.49 of the pace. An extent of 50 gives -11, which speeds the
    // hero up to 1.11 of it.
    const double extent = columns.extent * 0.0015;
    const double hindrance = std::trunc((extent / (extent + 0.4) - 0.27) * 100);
    const double pace = std::trunc(std::pow(hero->getMobility(true, true), 2.0) * (hindrance / -100 + 1) *
                                   Tables().GetWorldType(area._type)->getExplorePenalty());
    // A mobility of 33 at that 0.49, with a penalty factor of 1, gives 533.61, cut to 533; 20000
    // explore points then take 37 turns. The floor of 1 keeps a hero without mobility from
    // dividing by zero.
    const double base = std::trunc(columns.explorePoints / std::max(1.0, pace));

    double turns = RaisedBy(base, SkillExcesses(hero, {{SkillKind::explore_time, 0},
                                                       {SkillKind::explore_time_condition, area._type},
                                                       {SkillKind::explore_time_condition_worldgroup, area._group}}));
    // The adviser's saving is measured on the base as well, not on the turns already changed by
    // the hero's skills: a value of 0.9 takes off a tenth of the base.
    if (const auto adviser = Tables().GetNpc(adviserId)) {
        for (const auto& function :
             TownState::GetSkillByNpc(adviser->GetSkillFuncs(), static_cast<int>(SkillKind::npc_explore_time), 0))
            turns -= base * (1.0 - function->getValue().ToDouble());
    }
    return ToInt32(turns);
}

// Both sources are asked what becomes of 10000, and whatever is missing from the two answers is
// the cut. With 9500 and 9000 the cut is 1500, so the turns are multiplied by 0.85. A stability
// bonus of 0.05 would add 500 to the cut.
int ShortenedByAccount(int turns, const Inventory& inventory, const DesignWorldData& area) {
    const int unions =
        ToInt32(UnionManager::CalcUnionValue(10000, UnionManager::FunctionType::Search_Time, area._type));
    const int industries = ToInt32(inventory.CalcIndustryValue(10000, IndustryFunctionType::Search_Time, area._group));
    int cut = 20000 - (unions + industries);
    if (inventory.IsMaxGroupStability(area._group))
        cut += ToInt32(Tables().GameConfig<double>("groupStabilizationBonus") * 10000.0);
    // A cut of zero or less leaves the turns alone, so this step does not lengthen an exploration.
    return cut >= 1 ? ToInt32((cut / -10000.0 + 1.0) * turns) : turns;
}

int ShortenedByEvents(int turns, const DesignWorldData& area, const Character& hero) {
    const int buff = Hooks::Queries().GetExploreTurnBuff(GameData::Instance().honorPoint, area._index, hero._designId);
    if (buff < 1) return turns;
    // The buff counts in ten-thousandths: 2500 on 40 turns cuts 10. The arithmetic stays in single
    // precision, and a cut larger than the turns ends at 0.
    const int cut = ToInt32(static_cast<float>(buff) / 10000.0f * static_cast<float>(turns));
    return std::max(0, turns - std::max(0, cut));
}

// The stat counts in its third power. A stat of 40 with factor 0.5 and difficulty 8 gives 1600 *
// 20 / 8 = 4000. The grouping of the products is part of the result, since single precision rounds
// after each one.
int CubicRate(int stat, float factor, int difficulty) {
    const float value = static_cast<float>(stat);
    return std::clamp(ToInt32((value * value) * (value * factor) / static_cast<float>(difficulty)), 0, 10000);
}

List<Shared<DesignRumorData>> RumorsAbout(DesignRumorData::eType type, const Shared<DesignWorldData>& area) {
    const auto& schedule = GameData::Instance()._curRumor._rumorSchedule;
    return schedule ? Tables().getRumor(type, schedule, area) : List<Shared<DesignRumorData>>();
}

// A world boss blocks further finds for as long as the area names it, whereas another monster
// blocks only while it has time remaining.
bool BlocksMonsterFinds(const World& world) {
    if (world._findMonsterId < 1) return false;
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(world._findMonsterId);
    return (monster && monster->_isBoss == MonsterBossType::WorldBoss) || world._findMonsterRemain() > TimeSpan();
}

bool BlocksDungeonFinds(const World& world) {
    if (world._dungeonIdx > 0) return true;
    // A found dungeon decides by its time alone: once that has run out the area is open again, and
    // the essence links below are not consulted.
    if (world._findDungeonId > 0) return world._findDungeonRemain() > TimeSpan();
    return world._findEssenceIdx > 0 || world._eventEssenceIdx > 0;
}

double ConfigNumber(std::string_view key) { return ParseDouble(Tables().GameConfig(key)); }

/// The percentage that a stat earns above a guard post's threshold, by the configuration keys with that prefix.
double GuardPostCurve(const std::string& prefix, int stat, int threshold) {
    const int maximum = Tables().GameConfigInt(prefix + "MAX");
    // The shortfall is how many points the stat still lacks to the full bonus. Say MAX is 10,
    // DEFAULT 3, BALANCE 1.1 and the threshold 40: a stat of 45 lacks 5, so 3 - 1.61 gives 138
    // after truncation. From 50 on nothing is lacking, the power is 1 and the result stays at 200.
    const int shortfall = maximum - std::min(maximum, std::max(0, stat - threshold));
    return std::trunc((ConfigNumber(prefix + "DEFAULT") - std::pow(ConfigNumber(prefix + "BALANCE"), shortfall)) * 100);
}

}  // namespace

int Inventory::GetMinimumExploreTurn(int minimum) {
    // Both thresholds test the original minimum, but the second bonus is worked out on what the
    // first one left. If the first takes 60 down to 54, the second still applies and is computed
    // from 54.
    int turns = minimum;
    if (minimum >= 30)
        turns -= ToInt32(UnionManager::CalcUnionBonusValue(turns, UnionManager::FunctionType::Search_Turn_30));
    if (minimum >= 60)
        turns -= ToInt32(UnionManager::CalcUnionBonusValue(turns, UnionManager::FunctionType::Search_Turn_60));
    return turns;
}

int Inventory::GetExploreFinishPrice(int turnsLeft) {
    const int turnsPerCash = ToInt32(UnionManager::CalcUnionValue(Tables().GameConfigInt("EXPLORE_COMPLETEPRICE"),
                                                                  UnionManager::FunctionType::Search_Finish_Cost));
    // Without the cast the division would drop the fraction before the curve is applied. With 90
    // turns left, 20 turns per unit and a curve of 1, the share is 4.5 and the price rounds up to
    // 5.
    const double share = static_cast<double>(turnsLeft) / std::max(1, turnsPerCash);
    return ToInt32(std::ceil(std::pow(share, ConfigNumber("EXPLORE_COMPLETEPRICECURVE"))));
}

int Inventory::GetExploreTurn(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const {
    const auto hero = GetCharacterData(characterIdx);
    if (!hero) return 0;
    const DesignWorldData& area = *Tables().GetWorld(worldID);
    const AreaColumns columns(area, exploreType);

    int turns = TurnsWithSkills(area, columns, hero, _townState->_curNpc);
    if (!GameData::Instance().IsExpedition()) turns = ShortenedByAccount(turns, *this, area);
    // The minimum comes last, so no skill, union or event can push the turns below it. Expeditions
    // skip the account's cuts above but still get those from events.
    return std::max(GetMinimumExploreTurn(columns.minimumTurns), ShortenedByEvents(turns, area, *hero));
}

int Inventory::GetExploreSuccessCount(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const {
    const auto hero = GetCharacterData(characterIdx);
    if (!hero) return 0;
    const double base =
        std::pow(hero->getLucky(true, true), 1.8) / AreaColumns(*Tables().GetWorld(worldID), exploreType).ruggedness;
    // The score is limited to 0 to 100 before the whole-number division, so the count runs from 0
    // to 10. Luck 32 gives 512, ruggedness 9 brings it to about 57, and the count is 5.
    return std::clamp(ToInt32(RaisedBy(base, SkillExcesses(hero, {{SkillKind::explore_item, 0}}))), 0, 100) / 10;
}

int Inventory::GetSearchChanceRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const {
    const auto hero = GetCharacterData(characterIdx);
    return hero ? CubicRate(hero->getLucky(true, true), 0.5f,
                            AreaColumns(*Tables().GetWorld(worldID), exploreType).ruggedness)
                : 0;
}

int Inventory::GetMonsterFindRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const {
    const auto hero = GetCharacterData(characterIdx);
    return hero ? CubicRate(hero->getSearch(true, true), 0.1f,
                            AreaColumns(*Tables().GetWorld(worldID), exploreType).danger)
                : 0;
}

int Inventory::GetExploreMonsterRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType,
                                     const Shared<World>& prevWorld) const {
    const auto hero = GetCharacterData(characterIdx);
    // A previous state passed by the caller takes precedence over the held record, and it alone
    // then decides whether finds are blocked. An area with no record at all is not blocked.
    const auto world = prevWorld ? prevWorld : GetWorld(worldID);
    if (!hero || (world && BlocksMonsterFinds(*world))) return 0;

    const auto area = Tables().GetWorld(worldID);
    const Decimal base = Decimal(std::pow(hero->getSearch(true, true), ConfigNumber("EXPLORE_MONSTERBALANCE"))) /
                         AreaColumns(*area, exploreType).danger;
    Decimal rate = base;
    for (Decimal excess : SkillExcesses(hero, {{SkillKind::explore_monster, 0},
                                               {SkillKind::explore_monster_condition_worldgroup, area->_group},
                                               {SkillKind::explore_monster_condition_worldtype, area->_type}}))
        rate += base * excess;
    // Rumors add a flat amount that does not scale with the hero's base: a value of 5000 adds 0.5.
    for (const auto& rumor : RumorsAbout(DesignRumorData::eType::monster, area)) rate += Decimal(rumor->_value) / 10000;
    // Here the limits are applied to the decimal before it becomes a whole number. The dungeon
    // rate converts first and clamps afterwards, and works in double, so the two endings are not
    // interchangeable.
    return std::min(Tables().GameConfigInt("EXPLORE_MAXFINDMONSTER"), ToInt32(std::clamp(rate, 0_m, 100_m)));
}

int Inventory::GetExploreDungeonRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType,
                                     const Shared<World>& prevWorld) const {
    const auto hero = GetCharacterData(characterIdx);
    const auto world = prevWorld ? prevWorld : GetWorld(worldID);
    if (!hero || (world && BlocksDungeonFinds(*world))) return 0;

    const auto area = Tables().GetWorld(worldID);
    const double base = std::pow(hero->getSearch(true, true), ConfigNumber("EXPLORE_DUNGEONBALANCE")) /
                        AreaColumns(*area, exploreType).danger;
    double rate = RaisedBy(base, SkillExcesses(hero, {{SkillKind::explore_dungeon, 0},
                                                      {SkillKind::explore_dungeon_condition_worldgroup, area->_group},
                                                      {SkillKind::explore_dungeon_condition_worldtype, area->_type}}));
    for (const auto& rumor : RumorsAbout(DesignRumorData::eType::dungeon, area))
        rate += static_cast<float>(rumor->_value) / 10000.0f;
    return std::min(Tables().GameConfigInt("EXPLORE_MAXFINDDUNGEON"), std::clamp(ToInt32(rate), 0, 100));
}

double Inventory::GetGuardpostCharacterBonusRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const {
    const auto hero = GetCharacterData(characterIdx);
    if (!hero) return 0;
    const auto post = GetGuardPost(guardpostIdx)->GetDesignGuardPost();
    const double job = post->isBonusJob(hero->getDesignData()->_job) ? ConfigNumber("EXPLORE_JOBBONUS") : 0;
    double skills = 0;
    for (Decimal excess :
         SkillExcesses(hero, {{SkillKind::deploy_guardpost_explorepost_condition, post->_guardPostType}}))
        skills += excess.ToDouble();
    // The curve yields a percentage, so it is divided by 100 to match the job and skill bonuses,
    // which are fractions. This method returns a fraction, while the three find rates below return
    // whole percentages. The prefix needs its underscore here because MAX, DEFAULT and BALANCE are
    // appended directly.
    return GuardPostCurve("EXPLORE_", hero->getMobility(true, true), post->_exploreStat) / 100 + job + skills;
}

int Inventory::GetTileFindRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const {
    const auto hero = GetCharacterData(characterIdx);
    if (!hero) return 0;
    return ToInt32(GuardPostCurve("EXPLORE_TILE", hero->getLucky(true, true),
                                  GetGuardPost(guardpostIdx)->GetDesignGuardPost()->_tileOpenStat));
}

int Inventory::GetFortressFindRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const {
    const auto hero = GetCharacterData(characterIdx);
    if (!hero) return 0;
    return ToInt32(GuardPostCurve("EXPLORE_FORT", hero->getSearch(true, true),
                                  GetGuardPost(guardpostIdx)->GetDesignGuardPost()->_exploreFortStat));
}

int Inventory::GetSanctumFindRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const {
    const auto hero = GetCharacterData(characterIdx);
    if (!hero) return 0;
    return ToInt32(GuardPostCurve("EXPLORE_ESSENSPRODUCTION", hero->getLucky(true, true),
                                  GetGuardPost(guardpostIdx)->GetDesignGuardPost()->_exploreEssensProductionStat));
}
