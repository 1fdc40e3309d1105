/*
 * Gives engine tests a battle small enough to work out by hand. The constructor fills the tables,
 * Teach writes one function and one skill, Begin builds two sides around that skill, and Cast
 * fires it outside the normal run of ticks and reads its record. Teach must come before Begin, and
 * Own, Foe, Give and Cast after it, since they act on the battle that Begin made.
 */
#pragma once

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "support/rules/unit_tables.h"

/// Small battles with round numbers. Monster 1 hits for 1000 and 2 casts for 1000; 3 has a defence of 1000. All have
/// 10000 hit points and are 40 wide. No defence wards off nothing, and every draw is 5000.
class DuelTest : public testing::Test {
protected:
    DuelTest() {
        SetNeutralBalance();
        SetGameConfig("DEFENCE_MIN", "0");
        SetGameConfig("DEFENCE_DEFAULTMIN", "0");
        LoadDatedTable("DesignMonster", Replace(R"(
            <row id='1' fightType='2' attackType='1' hp='10000' attack='1000' attackSpeed='1' attributeStat='1' BODY/>
            <row id='2' fightType='4' attackType='2' hp='10000' attack_m='1000' attackSpeed='1' BODY/>
            <row id='3' fightType='1' attackType='1' hp='10000' defense='1000' attackSpeed='1' BODY/>
            <row id='4' fightType='2' attackType='1' hp='250' attack='100' attackSpeed='1' BODY/>
            <row id='5' fightType='2' attackType='1' hp='250' attack='60' attackSpeed='2' BODY/>)",
                                                "BODY",
                                                "level='100' monsterSize='40' moveSpeed='100' attackDistance='20' "
                                                "criticalDamage='15000' honorLevel='2'"));
        SetDraws(5000);
    }

    static void SetDraws(int draw) {
        std::string rows;
        // Sixty rows of ten equal columns, so the draw is the same whichever of these cells the
        // engine reads.
        for (int id = 0; id < 60; ++id) {
            rows += Format("<row id='{0}'", id);
            for (int column = 1; column <= 10; ++column) rows += Format(" character{0}='{1}'", column, draw);
            rows += "/>";
        }
        LoadTable("DesignFightRandomSeed", rows);
    }

    /// The first monster of side 1 gets this skill in the next battle.
    static void Teach(std::string_view function,
                      std::string_view skill = "condition='0' conditionValue='0' delay='0'") {
        // Row 9 of the skills points to row 7 of the functions. The ids stay the same, so a test
        // can teach again before its next Begin.
        LoadTable("DesignFightFunction", Format("<row id='7' {0}/>", function));
        LoadTable("DesignSkill", Format("<row id='9' level='1' fightFunctionId='7' battleType='0' activeCondition='0' "
                                        "activeConditionValue='0' {0}/>",
                                        skill));
    }

    void Begin(const List<int>& side1, const List<int>& side2, BattleType type = BattleType::Battle_PVP) {
        battle = Battle::Create(type);
        for (const int id : side1) battle->_player1->Add(Monster::Create(id));
        for (const int id : side2) battle->_player2->Add(Monster::Create(id));
        // The id is set after the monsters are made and before Initialize, so that the skill is
        // there when the battle is set up. It goes to Own(), so side 1 needs at least one monster,
        // while side 2 may be empty.
        Own().Unit()._specialSkillId = 9;
        ASSERT_TRUE(battle->Initialize(BattleOwner{}, BattleOwner{}));
        battle->loadConfigValue();
    }

    BattleObject& Own(int slot = 0) const { return *battle->_player1->_battleObjectList[slot]; }
    BattleObject& Foe(int slot = 0) const { return *battle->_player2->_battleObjectList[slot]; }

    /// Fires the taught skill, and answers the slot and the change of each target in its record.
    List<std::pair<int, std::int64_t>> Cast() {
        battle->_time = Max(battle->_time, 1);
        // The count before the action is the index of the first record that the action adds.
        const int position = battle->_listData.Count();
        BaseBattleSkill& skill = *Own().State()._battleSkillList[0];
        // An empty answer means that the skill did not fire, or that its record names no target.
        if (!skill.isSkill(SkillTrigger::checkAttack, battle->_time) || !skill.action(battle->_time)) return {};
        return battle->_listData[position]->_objectList.Map(
            [](const auto& target) { return std::pair<int, std::int64_t>(target->_slot, target->_changeHpAmount); });
    }

    // Puts the buff straight into the holder's list, so that it is there without a skill having to
    // land it.
    static void Give(BattleObject& holder, BuffKind kind, Decimal value1, Decimal value2 = 0) {
        const int key = static_cast<int>(kind);
        holder.Unit()._buffList.Add(key, {._owner = &holder, ._type = key, ._value1 = value1, ._value2 = value2});
    }

    static void Give(BattleObject& holder, DeBuffKind kind, Decimal value1) {
        const int key = static_cast<int>(kind);
        holder.Unit()._deBuffList.Add(key, {._owner = &holder, ._type = key, ._value1 = value1});
    }

    CapturedLog log;
    // Empty until Begin, which replaces it each time, so a reference from Own or Foe must not be
    // kept past the next Begin.
    Shared<Battle> battle;
};
