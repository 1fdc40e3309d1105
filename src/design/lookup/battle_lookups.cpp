/*
 * Answers questions about battle design data by reading the tables that TableOf gives and handing
 * back shared rows, lists of rows or plain numbers. The class keeps no state of its own, so the
 * tables must be filled before a lookup can find anything. Some lookups build on others: the skill
 * variants go through GetSkill, and the random picks of a skill or a match row first filter the
 * candidates and then draw among those left. Callers need to be ready for an empty pointer, an
 * empty list or a 0 when nothing matches.
 */
#include "design/lookup/battle_lookups.h"

#include "design/core/battle/design_advantage.h"
#include "design/core/battle/design_artifact.h"
#include "design/core/battle/design_artifact_type.h"
#include "design/core/battle/design_attribute.h"
#include "design/core/battle/design_attribute_stat.h"
#include "design/core/battle/design_battle_attribute.h"
#include "design/core/battle/design_battle_scene.h"
#include "design/core/battle/design_fight_function.h"
#include "design/core/battle/design_fight_random_seed.h"
#include "design/core/battle/design_fight_type.h"
#include "design/core/battle/design_match_ai.h"
#include "design/core/battle/design_skill.h"
#include "design/core/battle/design_skill_effect.h"
#include "design/core/battle/design_skill_refine.h"
#include "foundation/util.h"

Shared<DesignBattleSceneData> BattleLookups::GetDesignBattleScene(BattleType battleType) {
    return FindOrNone(TableOf<DesignBattleScene>()._dicBattleScene, battleType);
}

Shared<DesignFightTypeData> BattleLookups::GetFightType(std::uint8_t fightType) {
    return FindOrLog(TableOf<DesignFightType>()._designFightType, fightType);
}

Shared<DesignFightFunctionData> BattleLookups::GetDesignFightFunction(int id) {
    return FindOrLog(TableOf<DesignFightFunction>()._dicDesignFightFunction, id);
}

// The four keys are nested in this order, and a key missing at one level passes an empty map on to
// the next, so the chain needs no checks between steps. Swapping the strong and weak pairs asks a
// different question.
Shared<DesignAdvantageData> BattleLookups::GetAdvantage(int strongType, int strongValue, int weakType, int weakValue) {
    return TableOf<DesignAdvantage>()
        ._dicAdvantage.GetOrEmpty(strongType)
        .GetOrEmpty(strongValue)
        .GetOrEmpty(weakType)
        .Get(weakValue);
}

int BattleLookups::GetFightRandomSeed(int index, std::uint8_t slot) {
    const auto& row = FindOrLog(TableOf<DesignFightRandomSeed>()._dicDesignFightRandomSeed, index);
    // The slot wraps around the row's length, so with ten numbers slot 12 reads position 2.
    return row ? row->_characters[slot % row->_characters.size()] : 0;
}

List<int> BattleLookups::GetFightRandomSeed() {
    // The number drawn is used as a row's key, not as its position, so the keys are expected to
    // lie within the row count. With 200 rows the bound passed is 201.
    const auto row =
        TableOf<DesignFightRandomSeed>()._dicDesignFightRandomSeed.Get(Util::Next(GetFightRandomSeedTotalCount() + 1));
    if (!row) return {};
    return List<int>(row->_characters.begin(), row->_characters.end());
}

int BattleLookups::GetFightRandomSeedTotalCount() { return TableOf<DesignFightRandomSeed>()._rows.Count(); }

Shared<DesignAttributeData> BattleLookups::GetAttribute(int id) {
    return FindOrLog(TableOf<DesignAttribute>()._dicDesignAttribute, id);
}

// The elements are shared pointers to the table's rows, so a change made through one reaches the
// other readers of that row.
List<Shared<DesignAttributeData>> BattleLookups::GetAttributeList() { return TableOf<DesignAttribute>()._rows; }

Shared<DesignBattleAttributeData> BattleLookups::GetBattleAttribute(int id) {
    return FindOrLog(TableOf<DesignBattleAttribute>()._dicDesignBattleAttribute, id);
}

List<Shared<DesignBattleAttributeData>> BattleLookups::GetBattleAttributeList() {
    return TableOf<DesignBattleAttribute>()._rows;
}

const List<Shared<DesignAttributeStatData>>& BattleLookups::GetAttributeStatGroup(int group) {
    return FindOrLog(TableOf<DesignAttributeStat>()._dicDesignAttributeStat, group);
}

Shared<DesignAttributeStatData> BattleLookups::GetAttributeStat(int attributeType, int group) {
    // A group below 1 gets an empty result without a table lookup.
    if (group < 1) return {};
    return FirstRow(GetAttributeStatGroup(group), [&](const auto& row) { return row._attributeType == attributeType; });
}

Shared<DesignSkillData> BattleLookups::GetSkill(int skillId, int skillLevel) {
    return TableOf<DesignSkill>().Get(skillId, skillLevel);
}

Shared<DesignSkillData> BattleLookups::GetLevel1Skill(int skillId) { return GetSkill(skillId, 1); }

// The highest level is read from the level 1 row, so a skill without that row gives null. If that
// row's _maxLevel is 10, the second lookup asks for level 10.
Shared<DesignSkillData> BattleLookups::GetLevelMaxSkill(int skillId) {
    const auto first = GetLevel1Skill(skillId);
    return first ? GetSkill(skillId, first->_maxLevel) : nullptr;
}

// The fallback level comes from the table's own map of highest levels, so it doesn't depend on a
// level 1 row as GetLevelMaxSkill does. Asking for level 12 of a skill that ends at 10 gives the
// row of level 10.
Shared<DesignSkillData> BattleLookups::GetRandSpecialSkill(int skillId, int skillLevel) {
    const auto skill = GetSkill(skillId, skillLevel);
    return skill ? skill : GetSkill(skillId, TableOf<DesignSkill>()._dicDesignSkillMaxLevel.Get(skillId));
}

bool BattleLookups::GetRandomSpecialSkill(int jobType, int prevSkillId, Shared<DesignSkillRefineData>& outDesign,
                                          int& outSkillEnchantLevel) {
    // The previous skill is removed before the draw, so its weight no longer counts. With weights
    // 50, 30 and 20 and the first one excluded, the others come up in the ratio 30 to 20.
    const auto candidates = RowsWhere(TableOf<DesignSkillRefine>().FindTypeList(jobType),
                                      [&](const auto& row) { return row._skillId != prevSkillId; });
    outDesign = Util::PickWeighted(candidates, &DesignSkillRefineData::_seed);
    // The level is drawn from the chosen row's own _levelSeed, so the row must be picked first. A
    // 0 can also mean that no row was found, so test the returned bool before using the level.
    outSkillEnchantLevel = outDesign ? Util::getRandomSeedValue(outDesign->_levelSeed) : 0;
    return outDesign != nullptr;
}

Shared<DesignSkillEffectData> BattleLookups::getSkillEffect(int id) {
    return FindOrLog(TableOf<DesignSkillEffect>()._dicDesignSkillEffect, id);
}

const OrderedMap<int, Shared<DesignSkillEffectData>>& BattleLookups::getSkillEffectList() {
    return TableOf<DesignSkillEffect>()._dicDesignSkillEffect;
}

// The findings go to the log alone; the returned value doesn't carry them.
bool BattleLookups::CheckSkillDesciprtion() {
    for (const auto describe : {&DesignSkillData::getFightFunctionDescription, &DesignSkillData::getFunctionDescription,
                                &DesignSkillData::FunctionDescription}) {
        // Starts afresh for each description, so each log entry belongs to one of the three, in
        // the order listed above.
        std::string broken;
        for (const auto& skill : TableOf<DesignSkill>()._rows) {
            // The try sits inside the loop over skills, so one failing skill is noted and the
            // check goes on to the next. The text that is built is thrown away.
            try {
                std::invoke(describe, *skill);
            } catch (const Error&) {
                broken += Format("{0}, ", skill->_index);
            }
        }
        Log::Normal(broken);
    }
    return true;
}

Shared<DesignMatchAiData> BattleLookups::GetMatchAi(int id) {
    return FindOrLog(TableOf<DesignMatchAi>()._dicDesignMatchAi, id);
}

const List<Shared<DesignMatchAiData>>& BattleLookups::GetMatchAiTypeList(int type) {
    return FindOrNone(TableOf<DesignMatchAi>()._dicDesignMatchAiTypeList, type);
}

// The ignore list holds row ids, not positions, and the draw among the remaining rows uses no
// weights.
Shared<DesignMatchAiData> BattleLookups::GetRandomMatchAiTypeList(int type, const List<int>& ignoreList) {
    const auto candidates =
        RowsWhere(GetMatchAiTypeList(type), [&](const auto& row) { return !ignoreList.Contains(row._id); });
    return candidates.Get(Util::Next(candidates.Count()));
}

Shared<DesignArtifactData> BattleLookups::GetArtifact(int id) {
    return FindOrLog(TableOf<DesignArtifact>()._dicArtifact, id);
}

Shared<DesignArtifactTypeData> BattleLookups::GetArtifactType(int id) {
    return FindOrLog(TableOf<DesignArtifactType>()._dicArtifactType, id);
}
