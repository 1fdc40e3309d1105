#pragma once

#include "battle/flow/fighter/battle_game_object.h"

/// The fighters' views of both sides, and what the records of a battle do to them.
class BattleField {
public:
    using Views = List<Handle<BattleGameObject>>;
    struct SideHp {
        std::int64_t current = 0;
        std::int64_t maximum = 0;
    };

    /// Staggers `count` fighters in depth. The lowest is drawn in front.
    static List<BattleGameObject::Placement> Arrange(int count, float heightOffset);

    BattleField() = default;
    BattleField(Node& battleRoot, const Battle& battle, float heightOffset);

    const Views& Side(bool isPlayer1) const { return isPlayer1 ? _player1ObjectList : _player2ObjectList; }
    Views All() const;
    /// Records hold snapshots, so a view is found by side and slot. Null when there is none.
    BattleGameObject* getBattleGameObject(const Shared<BattleObject>& obj) const;
    /// Lets those fall that have no hit points left. Summoned fighters do not count.
    SideHp TallyHp(bool isPlayer1);
    BattleLog& Log() const { return *_stage._battleLog; }
    const BattleStage& Stage() const { return _stage; }

    void ShowAction(const BattleActionFormat& record);
    /// False when the record's fight function is unknown: the buffs that remain of the frame go unshown.
    bool ShowBuff(const BattleActionFormat& record);

private:
    BattleGameObject* Refresh(const Shared<BattleObject>& snapshot) const;
    BattleGameObject* AddView(const Shared<BattleObject>& fighter, const BattleGameObject::Placement& placement,
                              BattleGameObject::TombType tombType);
    void addGameObject(const Shared<BattleObject>& summon, BattleGameObject::TombType tombType);
    float AttackDistance(const BattleGameObject& actor, const BattleActionFormat& record) const;
    void ShowSkill(BattleGameObject& actor, const BattleActionFormat& record);
    template <class Show>
    void ForEachTarget(const BattleActionFormat& record, Show show);

    BattleStage _stage;
    Handle<Node> _pivot;
    BattleType _battleType{};
    int _player1Count = 0;
    int _player2Count = 0;
    Views _player1ObjectList;
    Views _player2ObjectList;
};
