#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

struct DesignFightFunctionData;

/// A skill at one level: when it fires, what it fires and what it grants passively.
struct DesignSkillData {
    using eSkill = SkillKind;
    enum class HitShaking { None, Level_1, Level_2, Level_3 };
    enum class TombType { None, SummonDestroy };

    int _index = 0;
    std::uint8_t _level = 0;
    std::uint8_t _maxLevel = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _backFolder;
    std::string _backAtlas;
    std::string _backImage;
    /// The skill waits for the unit's attack timer.
    bool _attackSpeedOn = false;
    int _attackCountUp = 0;
    int _hitCount = 0;
    SkillFunctions _functionList;
    List<int> _fightFunctionList;
    int _fightFunctionDescription = 0;
    List<float> _fightFunctionDescriptionValueList;
    std::string _actionAnimation;
    HitShaking _hitShaking{};
    /// When false, firing the skill restarts the attack timer.
    bool _resetAttackSpeed = false;
    /// Seconds; 999 or more stands for the unit's attack interval.
    float _coolTime = 0;
    float _delay = 0;
    /// Uses in one battle; 0 is no limit.
    std::int16_t _activeCount = 0;
    /// One of these must hold each time the skill fires.
    List<std::int16_t> _conditionList;
    List<std::string> _conditionValueList;
    /// The unit's other skills whose timers restart with this one.
    List<int> _resetTargetList;
    /// One of these must have held once before the skill can fire at all.
    List<std::int16_t> _activeConditionList;
    List<std::string> _activeConditionValueList;
    List<int> _needItemTypeList;
    List<int> _needItemValueList;
    List<std::uint8_t> _battleTypeList;
    std::string _changeFeature;
    std::string _changeFeatureAnimation;
    TombType _changeTomb{};

    Shared<DesignSkillData> GetNextLevel() const;
    bool IsValidBattleType(std::uint8_t battleType) const;
    /// Whether every enemy that the skill's conditions name is among `monsterIds`.
    bool CheckAdditionSkill(const List<int>& monsterIds) const;
    List<Shared<DesignFightFunctionData>> getFightFunction() const;

    List<std::string> getFightFunctionValue() const;
    /// What the skill does in battle.
    std::string getFightFunctionDescription() const;
    /// What the skill grants passively.
    std::string getFunctionDescription() const;
    /// Both descriptions.
    std::string FunctionDescription() const;
};

class DesignSkill : public Table<DesignSkillData> {
public:
    const Row& Get(int skillId, int level) const;
    /// Level 1 for each of the skills.
    static List<int> GetEmptySkillLevelList(const List<int>& skillIds);
    void CalcData() override;

    /// By skill, then level.
    Nested<int, std::uint8_t> _dicDesignSkill;
    OrderedMap<int, std::uint8_t> _dicDesignSkillMaxLevel;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
