#pragma once

#include "design/core/battle/battle_type.h"
#include "model/monster.h"
#include "ui/popup/popup_base.h"

class CheckConsumeBattle;
class ObjectListBottom;

/// Forms the party for a battle, and starts it.
class PopupBattle : public Popup<PopupType::Battle> {
public:
    /// `monIdList` holds the enemies' design ids, or on an expedition their server indexes. For a found dungeon,
    /// `dungeonIdx` is its design id.
    void InitPopup(int worldId, const List<std::int64_t>& monIdList, BattleType type, std::int64_t dungeonIdx,
                   int monsterId, const List<int>& ownSkills, const List<int>& enemySkills);
    void InitPopup(int worldId, const List<int>& monIdList, BattleType type, std::int64_t dungeonIdx, int monsterId,
                   const List<int>& ownSkills, const List<int>& enemySkills);
    void InitPopupCampBase(BattleType type, const List<int>& ownSkills, const List<int>& enemySkills);

    void Message(Button& button) override;
    void UpdateMoneyInfo() override;
    void OnBattleFieldBoss() { StartCatch(); }

private:
    static constexpr int _battleMaxCount = 5;

    void AddEnemy(std::int64_t id);
    void SetUp(const List<int>& ownSkills, const List<int>& enemySkills);
    void ShowCosts();
    void ShowSkills(std::string_view form, const List<int>& skills);
    void LoadBattleOption();
    void UpdateCharacterList();
    void ShowStrip(bool showsHeroes);
    ObjectListBottom& StripOf(const BaseObject& unit) const;
    void OnSelect(const Shared<BaseObject>& unit, bool isSelect);
    bool HasRoomFor(const BaseObject& unit) const;

    void Start();
    void StartCatchOrAsk();
    void StartCatch();
    template <class Request>
    void StartDungeonBattle();
    template <class Request, class Fill>
    void Fight(Fill fill);

    BattleType _battleType{};
    int _worldId = 0;
    int _monsterId = 0;
    std::int64_t _dungeonIdx = 0;
    int _battleCharacterCount = _battleMaxCount;
    int _battleMonsterCount = 1;
    List<Shared<BaseObject>> _selectList;
    List<Shared<Monster>> _monIdList;
    Handle<ObjectListBottom> _characterList;
    Handle<ObjectListBottom> _monsterList;
    Handle<CheckConsumeBattle> _checkConsumeScript;
    bool _isBattleStart = false;
};
