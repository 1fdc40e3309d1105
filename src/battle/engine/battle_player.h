#pragma once

#include "battle/engine/battle_context.h"
#include "state/records/battle_reward.h"

/// One side of a battle: its owner, its fighters, its result and its reward.
class BattlePlayer : public Record {
public:
    // The values of `_win`.
    static constexpr std::uint8_t kDraw = 0;
    static constexpr std::uint8_t kWin = 1;
    static constexpr std::uint8_t kLoss = 2;

    // Both throw once the battle is gone. The fighters ask for them at every step, so they are answered inline.
    Battle& GetBattle() const {
        if (!_battle) ThrowDisbanded();
        return *_battle;
    }
    BattlePlayer& Enemy() const {
        if (!_enemyPlayer) ThrowDisbanded();
        return *_enemyPlayer;
    }

    /// Adds a fighter for `unit`, not yet set up.
    Shared<BattleObject> Add(const Shared<AliveObject>& unit);
    /// Takes the context's fighters and skills, and goes on as the other form does.
    bool initialize(int playerSlot, const BattlePlayerContext& playerContext);
    /// Adds the defenders that the design data gives side 2, then sets up and places every fighter. False when the side
    /// cannot fight.
    bool initialize(int playerSlot, const BattleOwner& owner);
    /// Keeps a fighter alive, even after it has left the side, for as long as others may point to it.
    void Enlist(const Shared<BattleObject>& fighter);
    void RemoveAdditionObject();

    /// What decides the battle: summoned fighters are left out, and a fallen one counts as 0.
    Decimal getTotalHp() const;
    /// The fighters that fell before `time`.
    std::uint8_t checkDeathCount(Decimal time) const;
    bool checkMonsterId(Decimal time, int designId, bool checkDeath) const;
    bool checkCharacterId(Decimal time, int designId, bool checkDeath) const;
    // These four look at the fighters that stand.
    int GetActiveBuffCount(Decimal time) const;
    int GetActiveDeBuffCount(Decimal time) const;
    bool IsUsingBuff(Decimal time, int buffType) const;
    bool IsUsingDeBuff(Decimal time, int buffType) const;

    /// Fills in the honour and industry points of `_battleReward`.
    void getHonorPoint(BattleType battleType);
    static int getRankPoint(std::uint8_t result, int curRankPoint, int curEnemyRankPoint);
    void getExpeditionTicket();

    int _userId = 0;
    int _titleId = 0;
    std::string _name;
    Decimal _totalMaxHp;
    std::uint8_t _win = kDraw;
    int _curHonorPoint = 0;
    int _maxHonorPoint = 0;
    int _curIndustryPoint = 0;
    int _maxIndustryPoint = 0;
    int _curRankPoint = 0;
    /// The highest slot given so far.
    std::uint8_t _maxSlot = 0;
    List<Shared<BattleObject>> _battleObjectList;
    Shared<BattleReward> _battleReward = MakeShared<BattleReward>();
    List<int> _additionSkillList;
    List<int> _additionSkillLevelList;
    RECORD(Record, _userId, _titleId, _name, _totalMaxHp, _win, _curHonorPoint, _maxHonorPoint, _curIndustryPoint,
           _maxIndustryPoint, _curRankPoint, _maxSlot, _battleObjectList, _battleReward, _additionSkillList,
           _additionSkillLevelList)

    /// The skills and the kinds of fight function that the side has used in this tick.
    List<int> _usingSkillIdList;
    List<int> _usingFightFunctionTypeList;

private:
    friend Battle;

    void DropUnusableAdditionSkills(BattleType battleType);
    void objectsInitialize(BattleType battleType, int playerSlot);
    /// Cuts every link to the battle, which a side outlives in the battle's record.
    void Disband();
    [[noreturn]] static void ThrowDisbanded();

    Battle* _battle = nullptr;
    BattlePlayer* _enemyPlayer = nullptr;
    List<Shared<BattleObject>> _enlisted;
};
