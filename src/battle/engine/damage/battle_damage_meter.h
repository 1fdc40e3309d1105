#pragma once

#include "battle/engine/battle_action_format.h"

/// One fighter's totals. The `…NotOver` ones leave out overkill and overheal.
struct BattleDamageMeterData {
    std::int64_t _attack = 0;
    std::int64_t _damage = 0;
    std::int64_t _heal = 0;
    std::int64_t _attackNotOver = 0;
    std::int64_t _damageNotOver = 0;
    std::int64_t _healNotOver = 0;
};

/// Sums, from a battle's records, the damage that each starting fighter dealt and took and the healing that it gave.
class BattleDamageMeter {
public:
    using Fighters = List<Shared<BattleObject>>;
    using Records = List<Shared<BattleActionFormat>>;

    /// Does nothing once the meter is filled.
    void InitData(BattleType battleType, const Fighters& initPlayer1ObjectList, const Fighters& initPlayer2ObjectList,
                  const Records& actionFormatList);
    /// Fills the meter anew.
    void InitData2(BattleType battleType, const Fighters& initPlayer1ObjectList, const Fighters& initPlayer2ObjectList,
                   const Records& actionFormatList);
    /// Empty for a slot that no starting fighter had.
    Shared<BattleDamageMeterData> GetData(bool isUser, int slot) const {
        return (isUser ? _userList : _enemyList).Get(slot);
    }
    /// Sets the four scales. They are never 0, and both sides share them except against a boss.
    void CalcMaxValue();

    std::int64_t _userMaxValue = 0;
    std::int64_t _enemyMaxValue = 0;
    std::int64_t _userMaxValueNotOver = 0;
    std::int64_t _enemyMaxValueNotOver = 0;

private:
    struct Columns;
    class TotalsBySlot;

    void Count(const BattleActionFormat& record, const TotalsBySlot& totals);
    void FindScales(const Columns& columns, std::int64_t& user, std::int64_t& enemy) const;

    static const Columns kWithOver;
    static const Columns kNotOver;

    OrderedMap<int, Shared<BattleDamageMeterData>> _userList;
    OrderedMap<int, Shared<BattleDamageMeterData>> _enemyList;
    BattleType _battleType = BattleType::Battle_None;
    bool _init = false;
};
