/*
 * Answers questions about heroes, their jobs, grades and enchants, and about honor, intimacy,
 * titles, industries and nations. Simple queries search one index by key, while the derived ones
 * combine rows, such as an honor rank with its neighbours or the level gap with a battle's result.
 * Several of them treat the number of rows as the highest key, so those tables must be numbered
 * from 1 without gaps. Queries that return a number use a neutral value, often 0, when no row
 * fits.
 */
#include "design/lookup/hero_lookups.h"

#include "design/core/battle/battle_type.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_enchant.h"
#include "design/core/heroes/design_character_function.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/heroes/design_character_upgrade_price.h"
#include "design/core/heroes/domain/design_country.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/domain/design_industry_promotion.h"
#include "design/core/heroes/domain/design_nation.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_honor_change_reward.h"
#include "design/core/heroes/lord/design_honor_point.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/heroes/lord/design_intimacy.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/util.h"

namespace {

// The highest step that GetIntimacyID can return: four thresholds make five steps.
constexpr int kTopIntimacyStep = 5;

/// The last row of an index that is numbered from 1 without gaps. Like every derived query but one, it logs nothing.
template <class Key, class Row>
const Row& TopRow(const OrderedMap<Key, Row>& index) {
    // The row count serves as the key, so with keys 1, 2 and 4 it would ask for 3. An empty index
    // asks for 0 and finds nothing.
    return FindOrNone(index, static_cast<Key>(index.Count()));
}

/// The type of the honour-point rows that apply, if the battle gives honour at all.
std::optional<int> HonorResultOf(BattleType type, bool isWin) {
    // These numbers are matched against the _type column of the honor point rows, so they must
    // change together with that data.
    constexpr int kArenaWin = 1;
    constexpr int kArenaLoss = 2;
    constexpr int kOtherWin = 3;
    using enum BattleType;
    switch (type) {
    // Here a loss has a row type of its own, whereas in the battles listed below a loss gives no
    // honor at all.
    case Battle_PVP: return isWin ? kArenaWin : kArenaLoss;
    case Battle_Catch_Monster:
    case Battle_Occupy_Dungeon:
    case Battle_Open_Region:
    case Battle_Expedition:
    case Battle_DimensionTower:
    case Battle_DimensionCube:
    case Battle_CoercionCancelOccupyDungeon:
    case Battle_Other_Open_Region:
    case Battle_Other_Fortress:
    case Battle_Other_Fortress_Boss:
    case Battle_Occupy_EventEssence:
    case Battle_DimensionFragment:
    case Battle_DimensionCorridor:
    case Battle_Library:
    case Battle_CampBase:
    case Battle_NewBossMonster:
    // The value is wrapped because a plain int and std::nullopt have no common type for the
    // conditional.
    case Battle_Raid_Boss: return isWin ? std::optional(kOtherWin) : std::nullopt;
    // A battle type that isn't listed gives no honor, so a new type has to be added above before
    // it can earn any.
    default: return std::nullopt;
    }
}

const DesignTitle::Rows& TitlesOfType(TitleType type) {
    // A type without titles gives an empty list, so callers can search or copy the result without
    // a check.
    return FindOrNone(TableOf<DesignTitle>()._dicDesignTitleList, type);
}

}  // namespace

Shared<DesignCharacterData> HeroLookups::GetDesignCharacter(int id) {
    return FindOrLog(TableOf<DesignCharacter>()._dicDesignCharacter, id);
}

const OrderedMap<int, Shared<DesignCharacterData>>& HeroLookups::GetDesignCharacter() {
    return TableOf<DesignCharacter>()._dicDesignCharacter;
}

OrderedMap<int, Shared<DesignCharacterData>> HeroLookups::GetDesignCharacterAlbum() {
    // Built anew on each call from the heroes that pass IsAlbumLimitDay, in the order of the full
    // index.
    DesignCharacter::Index<> album;
    for (const auto& [id, character] : GetDesignCharacter()) {
        if (character->IsAlbumLimitDay()) album.Add(id, character);
    }
    return album;
}

Shared<DesignCharacterGradeData> HeroLookups::GetDesignCharacterGrade(int grade) {
    return FindOrNone(TableOf<DesignCharacterGrade>()._dicDesignCharacterGrade, grade);
}

int HeroLookups::GetDesignCharacterMaxLevel() {
    // The highest level is read from the top grade's row, which takes it that no lower grade
    // allows more.
    const auto& top = TopRow(TableOf<DesignCharacterGrade>()._dicDesignCharacterGrade);
    return top ? top->_maxLevel : 0;
}

int HeroLookups::GetDesignCharacterMaxGrade() {
    const auto& top = TopRow(TableOf<DesignCharacterGrade>()._dicDesignCharacterGrade);
    return top ? top->_grade : 0;
}

Shared<DesignCharacterJobData> HeroLookups::GetDesignCharacterJob(int id) {
    return FindOrLog(TableOf<DesignCharacterJob>()._dicDesignCharacterJob, id);
}

Shared<DesignCharacterJobData> HeroLookups::GetDesignCharacterJobFromGroup(int group) {
    return FindOrLog(TableOf<DesignCharacterJob>()._dicDesignCharacterJobFromGroup, group);
}

const OrderedMap<int, OrderedMap<int, Shared<DesignCharacterJobGradeData>>>& HeroLookups::GetDesignCharacterJobGrade() {
    return TableOf<DesignCharacterJobGrade>()._dicDesignCharacterJobGradeByJobGrade;
}

Shared<DesignCharacterJobGradeData> HeroLookups::GetDesignCharacterJobGrade(int jobGrade) {
    // Ignores the hero's grade and takes the first row in table order for this job grade. Use the
    // overload with two arguments when the grade matters.
    return FirstRow(TableOf<DesignCharacterJobGrade>()._rows,
                    [&](const auto& row) { return row._jobGrade == jobGrade; });
}

Shared<DesignCharacterJobGradeData> HeroLookups::GetDesignCharacterJobGrade(int jobGrade, int characterGrade) {
    // The outer key is the job grade and the inner one the hero's grade. Either one missing gives
    // null.
    return GetDesignCharacterJobGrade().GetOrEmpty(jobGrade).Get(characterGrade);
}

Shared<DesignCharacterFunctionData> HeroLookups::GetDesignCharacterFunction(int functionType) {
    return FindOrLog(TableOf<DesignCharacterFunction>()._dicDesignCharacterFunction, functionType);
}

Shared<DesignCharacterUpgradePriceData> HeroLookups::GetDesignUpgradePrice(int jobGrade, int level) {
    return TableOf<DesignCharacterUpgradePrice>()._byJobGradeAndLevel.GetOrEmpty(jobGrade).Get(level);
}

std::int64_t HeroLookups::GetUpgradePrice(int jobGrade, int level) {
    const auto row = GetDesignUpgradePrice(jobGrade, level);
    // A missing row gives 0, which a caller can't tell from a price of 0. GetDesignUpgradePrice
    // keeps the two apart.
    return row ? row->_upgradePrice : 0;
}

Shared<DesignCharacterPromotionData> HeroLookups::GetGradePromotion(int promotionType, int grade) {
    const auto row = TableOf<DesignCharacterPromotion>()._byTypeAndGrade.GetOrEmpty(promotionType).Get(grade);
    // Grades 1 and 8 are expected to have no row, so a miss there isn't reported. For other grades
    // both keys go to NoData, and the caller still gets null.
    const bool hasNoPromotion = grade == 1 || grade == 8;
    if (!row && !hasNoPromotion) NoData(Format("{0},{1}", promotionType, grade));
    return row;
}

Shared<DesignCharacterEnchantData> HeroLookups::GetCharacterEnchant(int designId, int enchantLevel) {
    // The inner keys are one byte wide, so enchantLevel has to lie between 0 and 255.
    return TableOf<DesignCharacterEnchant>()._dicDesignCharacterEnchant.GetOrEmpty(designId).Get(
        static_cast<std::uint8_t>(enchantLevel));
}

int HeroLookups::GetDesignCharacterMaxEnchant(int designId) {
    // The hero's enchant rows must be numbered from 1 without gaps for the last one to be found.
    // The answer is that row's own _grade, not the number of rows.
    const auto& top = TopRow(TableOf<DesignCharacterEnchant>()._dicDesignCharacterEnchant.At(designId));
    return top ? top->_grade : 0;
}

Shared<DesignCharacterRecruitData> HeroLookups::GetCharacterRecruit(int jobType, int jobGrade, std::uint8_t grade) {
    return FirstRow(TableOf<DesignCharacterRecruit>()._rows, [&](const auto& row) {
        return row._jobType == jobType && row._jobGrade == jobGrade && row._grade == grade;
    });
}

std::uint8_t HeroLookups::GetGradeByCharacterGachaGroup(const Shared<DesignCharacterGachaGroupData>& gachaGroup) {
    const OrderedMap<int, int>& weights = gachaGroup->_grade;
    // The weights needn't add up to a fixed sum, since the roll is made against their total.
    int total = 0;
    for (const auto& [grade, weight] : weights) total += weight;

    List<int> grades = weights.Keys();
    // Grade 1 ends the loop whatever is left of the roll, so it has to come last. Reversing
    // achieves that when the weights are stored by rising grade.
    grades.Reverse();
    int roll = Util::Next(total);
    for (const int grade : grades) {
        // With weights of 70, 20 and 10 for grades 1, 2 and 3, a roll of 5 drops below 0 at grade
        // 3. A roll of 25 leaves 15, then falls to -5 at grade 2, and 40 runs on to grade 1.
        roll -= weights.At(grade);
        if (grade == 1 || roll < 0) return static_cast<std::uint8_t>(grade);
    }
    return 1;
}

Shared<DesignLordLevelData> HeroLookups::getDesignLordLevel(int lordId, int level) {
    const auto row = TableOf<DesignLordLevel>()._designLordLevelList.GetOrEmpty(lordId).Get(level);
    // The report names only the lord, although the level may be the key that is missing.
    if (!row) NoData(lordId);
    return row;
}

Shared<DesignHonorData> HeroLookups::GetDesignHonor(int id) {
    return FindOrLog(TableOf<DesignHonor>()._dicDesignHonor, id);
}

const OrderedMap<int, Shared<DesignHonorData>>& HeroLookups::GetDictionDesignHonor() {
    return TableOf<DesignHonor>()._dicDesignHonor;
}

int HeroLookups::GetHonorCount() { return GetDictionDesignHonor().Count(); }

Shared<DesignHonorData> HeroLookups::GetDesignHonorByPoint(int honorPoint) {
    return TableOf<DesignHonor>().GetByPoint(honorPoint);
}

std::pair<int, int> HeroLookups::GetFriendRecommendPoints(int honorPoint) {
    constexpr int kHighestPoints = 1000000;
    const auto& rows = GetDictionDesignHonor();
    const auto own = GetDesignHonorByPoint(honorPoint);
    // Without a rank of its own, the player is matched with the whole range of points.
    if (!own) return {0, kHighestPoints};
    // This is the rank just under the lowest one allowed, so the range starts one point above its
    // _point. With index 5, 2 ranks down and 1 up, the keys are 2 and 6; points of 200 and 700
    // there give the range 201 to 699.
    const int below = own->_index - own->_downFriendRecommend - 1;
    const int above = own->_index + own->_upFriendRecommend;
    const auto lowRow = below >= 1 ? rows.Get(below) : nullptr;
    // The last rank counts as open at the top: once above reaches it, the upper bound is the
    // highest value.
    const auto highRow = above < rows.Count() ? rows.Get(above) : nullptr;
    return {lowRow ? lowRow->_point + 1 : 0, highRow ? highRow->_point - 1 : kHighestPoints};
}

bool HeroLookups::IsMaxHonor(int point) {
    const auto honor = GetDesignHonorByPoint(point);
    // Indexes start at 1, so the top rank's index equals the row count. Points that match no rank
    // give false.
    return honor && honor->_index == GetHonorCount();
}

int HeroLookups::getMaxHonorPoint() {
    // Reads the rank below the top one, not the top itself. With fewer than two rows there is no
    // such rank and the result is 0.
    const auto& lastButOne = FindOrNone(GetDictionDesignHonor(), GetHonorCount() - 1);
    return lastButOne ? lastButOne->_point : 0;
}

int HeroLookups::GetHonorPoint(BattleType type, bool isWin, int ownerLevel, int enemyLevel) {
    const auto result = HonorResultOf(type, isWin);
    if (!result) return 0;
    // Positive when the enemy is the stronger side: an owner at level 30 against level 35 gives 5.
    // Both ends of a row's range belong to it, and where ranges overlap the first row wins.
    const int gap = enemyLevel - ownerLevel;
    const auto match = FirstRow(TableOf<DesignHonorPoint>()._rows, [&](const auto& row) {
        return row._type == *result && row._pointGapMin <= gap && gap <= row._pointGapMax;
    });
    return match ? match->_getPoint : 0;
}

Shared<DesignHonorChangeRewardData> HeroLookups::GetHonorChangeRewardData(int prevHonorPoint) {
    const auto match = FirstRow(TableOf<DesignHonorChangeReward>()._rows, [&](const auto& row) {
        // The upper bound is excluded, so a value on the border between two adjoining ranges
        // belongs to the higher one.
        return row._prevPoint <= prevHonorPoint && prevHonorPoint < row._OldHonorPoint;
    });
    // Points outside all the ranges get the last row, even when they lie below the first range.
    return match ? match : TopRow(TableOf<DesignHonorChangeReward>()._dicDesignHonorChangeReward);
}

Shared<DesignHonorVestitureData> HeroLookups::GetDesignHonorVestiture(WorldID world, std::uint8_t honorVestitureType,
                                                                      std::uint8_t honorLevel) {
    return TableOf<DesignHonorVestiture>().Levels(world, honorVestitureType).Get(honorLevel);
}

List<Shared<DesignHonorVestitureData>> HeroLookups::GetDesignHonorVestitureList(std::uint8_t honorVestitureType,
                                                                                std::uint8_t honorLevel) {
    DesignHonorVestiture::Rows rows;
    // Counts through the world ids from 0, with Size as the end mark, so the enum has to stay
    // without gaps and Size has to stay last.
    for (int world = 0; world < static_cast<int>(WorldID::Size); ++world) {
        // Worlds without a row are skipped, so a position in the list doesn't tell which world it
        // belongs to.
        if (const auto row = GetDesignHonorVestiture(static_cast<WorldID>(world), honorVestitureType, honorLevel))
            rows.push_back(row);
    }
    return rows;
}

Shared<DesignHonorData> HeroLookups::FindNextHonorVestiturePossible(int honorVestiture) {
    return FirstRow(TableOf<DesignHonor>()._rows,
                    [&](const auto& row) { return row._honorVestiture == honorVestiture; });
}

std::string HeroLookups::GetIntimacyString(int intimacyID) {
    // Higher steps return an empty string before the lookup, so they aren't logged as missing
    // data.
    if (intimacyID > kTopIntimacyStep) return {};
    const auto& step = FindOrLog(TableOf<DesignIntimacy>()._dicDesignIntimacy, intimacyID);
    return step ? Tables().String(step->_name) : std::string();
}

int HeroLookups::GetIntimacyID(int worldID, int intimacyPoint) {
    // An unknown world gives the lowest step, the same as having too few points.
    const auto area = Tables().GetWorld(worldID);
    if (!area) return 1;
    // From the top down: the highest threshold reached gives the step, whatever the ones below it say.
    const std::array thresholds{area->_needIntimacyPoint1, area->_needIntimacyPoint2, area->_needIntimacyPoint3,
                                area->_needIntimacyPoint4};
    // With thresholds of 100, 200, 300 and 400, 250 points fail the upper two, pass the second and
    // give step 3. Step 1 needs no points, which is why the result is one more than the
    // threshold's number.
    for (int step = static_cast<int>(thresholds.size()); step >= 1; --step) {
        if (intimacyPoint >= thresholds[step - 1]) return step + 1;
    }
    return 1;
}

Shared<DesignTitleData> HeroLookups::GetTitle(int id) {
    // 0 stands for having no title, so it gives null without being logged as a miss.
    if (id == 0) return {};
    return FindOrLog(GetTitleList(), id);
}

const OrderedMap<int, Shared<DesignTitleData>>& HeroLookups::GetTitleList() {
    return TableOf<DesignTitle>()._dicDesignTitle;
}

const OrderedMap<int, Shared<DesignTitleData>>& HeroLookups::GetTitlesFromItemId(int itemId) {
    return FindOrNone(TableOf<DesignTitle>()._titleFromItemId, itemId);
}

List<Shared<DesignTitleData>> HeroLookups::GetTitleListFromType(TitleType type) {
    // Taken as a copy, because sorting in place would change the order of the table's list, which
    // CheckTitleCondition depends on for its first match.
    DesignTitle::Rows titles = TitlesOfType(type);
    titles.SortBy([](const auto& title) { return std::pair(title->_condition, title->_getValue); });
    return titles;
}

int HeroLookups::CheckTitleCondition(TitleType type, int value) {
    // The value must match exactly, so passing over it earns nothing. The first title with that
    // value wins, whatever its condition.
    const auto title = FirstRow(TitlesOfType(type), [&](const auto& row) { return row._getValue == value; });
    return title ? title->_id : 0;
}

int HeroLookups::CheckTitleCondition(TitleType type, int condition, int value) {
    const auto title = FirstRow(TitlesOfType(type),
                                [&](const auto& row) { return row._condition == condition && row._getValue == value; });
    // The 0 for no match is the same id that GetTitle reads as no title, so the result can be
    // passed straight on.
    return title ? title->_id : 0;
}

Shared<DesignIndustryData> HeroLookups::getIndustry(int id) {
    return FindOrLog(TableOf<DesignIndustry>()._dicDesignIndustry, id);
}

const List<int>& HeroLookups::getIndustryOpenList(int id) {
    // Uses the quiet lookup, so an industry that opens nothing gives an empty list and isn't
    // logged.
    return FindOrNone(TableOf<DesignIndustry>()._industryOpenList, id);
}

Shared<DesignIndustryPromotionData> HeroLookups::getIndustryPromotion(int type) {
    return FindOrLog(TableOf<DesignIndustryPromotion>()._dicDesignIndustryPromotion, type);
}

OrderedMap<int, int> HeroLookups::getIndustryPromotion(int type, int level) {
    const auto holder = getIndustryPromotion(type);
    if (!holder) return {};
    // The items for one level are returned as a copy, which the caller may change freely.
    return holder->_promotionItemList.Get(level);
}

Shared<DesignNationData> HeroLookups::getNation(int id) {
    return FindOrLog(TableOf<DesignNation>()._dicDesignNation, id);
}

const OrderedMap<int, Shared<DesignNationData>>& HeroLookups::getNationList() {
    // Returns the table's own index, so a caller must copy it before changing anything.
    return TableOf<DesignNation>()._dicDesignNation;
}

Shared<DesignCountryData> HeroLookups::getCountry(int id) { return FindOrLog(TableOf<DesignCountry>()._country, id); }
