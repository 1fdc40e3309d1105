#pragma once

#include "platform/runtime/runtime.h"

enum class BattleType;
struct DesignAdvantageData;
struct DesignArtifactData;
struct DesignArtifactTypeData;
struct DesignAttributeData;
struct DesignAttributeStatData;
struct DesignBattleAttributeData;
struct DesignBattleSceneData;
struct DesignFightFunctionData;
struct DesignFightTypeData;
struct DesignMatchAiData;
struct DesignSkillData;
struct DesignSkillEffectData;
struct DesignSkillRefineData;

/// The registry's lookups for battles, attributes, skills and artifacts.
class BattleLookups {
public:
    static Shared<DesignBattleSceneData> GetDesignBattleScene(BattleType battleType);
    static Shared<DesignFightTypeData> GetFightType(std::uint8_t fightType);
    static Shared<DesignFightFunctionData> GetDesignFightFunction(int id);
    static Shared<DesignAdvantageData> GetAdvantage(int strongType, int strongValue, int weakType, int weakValue);

    /// One fighter's random number in one seed row; 0 without the row.
    static int GetFightRandomSeed(int index, std::uint8_t slot);
    /// The ten numbers of a row drawn at random; none when the draw names no row.
    static List<int> GetFightRandomSeed();
    static int GetFightRandomSeedTotalCount();

    static Shared<DesignAttributeData> GetAttribute(int id);
    static List<Shared<DesignAttributeData>> GetAttributeList();
    static Shared<DesignBattleAttributeData> GetBattleAttribute(int id);
    static List<Shared<DesignBattleAttributeData>> GetBattleAttributeList();
    static const List<Shared<DesignAttributeStatData>>& GetAttributeStatGroup(int group);
    static Shared<DesignAttributeStatData> GetAttributeStat(int attributeType, int group);

    static Shared<DesignSkillData> GetSkill(int skillId, int skillLevel);
    static Shared<DesignSkillData> GetLevel1Skill(int skillId);
    static Shared<DesignSkillData> GetLevelMaxSkill(int skillId);
    /// The row of that level, or else of the skill's highest level.
    static Shared<DesignSkillData> GetRandSpecialSkill(int skillId, int skillLevel);
    /// Draws a special skill other than `prevSkillId`, and its enchant level, which counts from 0.
    static bool GetRandomSpecialSkill(int jobType, int prevSkillId, Shared<DesignSkillRefineData>& outDesign,
                                      int& outSkillEnchantLevel);
    static Shared<DesignSkillEffectData> getSkillEffect(int id);
    static const OrderedMap<int, Shared<DesignSkillEffectData>>& getSkillEffectList();
    /// A data check: logs, for each of the three descriptions, the skills for which it cannot be built.
    static bool CheckSkillDesciprtion();

    static Shared<DesignMatchAiData> GetMatchAi(int id);
    static const List<Shared<DesignMatchAiData>>& GetMatchAiTypeList(int type);
    static Shared<DesignMatchAiData> GetRandomMatchAiTypeList(int type, const List<int>& ignoreList);

    static Shared<DesignArtifactData> GetArtifact(int id);
    static Shared<DesignArtifactTypeData> GetArtifactType(int id);
};
