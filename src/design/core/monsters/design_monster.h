#pragma once

#include "design/core/battle/skill_slots.h"
#include "design/table.h"

enum class MonsterBossType { None, WorldBoss, CubeBoss, OtherWorldBoss, FieldBoss, MultiWorldBoss, size = 10 };

/// A kind of monster.
struct DesignMonsterData : SkillSlots {
    using BossType = MonsterBossType;

    int _index = 0;
    int _name = 0;
    int _grade = 0;
    std::uint8_t _fightType = 0;
    int _attribute = 0;
    int _attributeStat = 0;
    int _salePrice = 0;
    int _level = 0;
    int _honorLevel = 0;
    int _nature = 0;
    int _size = 0;
    int _type = 0;
    int _camp = 0;
    int _popularSeed = 0;
    /// 0: the monster takes no presents.
    int _intimacyPlus = 0;
    /// Relation kind to value. Kinds 1 to 7: attribute, grade, size, type, nature, camp, monster.
    OrderedMap<int, int> _likeList;
    OrderedMap<int, int> _dislikeList;
    /// 1 is physical, anything else magic.
    int _attackType = 0;
    std::int64_t _hp = 0;
    int _attack_p = 0;
    int _attack_m = 0;
    /// The attack of the monster's own attack type.
    int _attack = 0;
    int _defense = 0;
    int _moveSpeed = 0;
    /// Seconds between attacks, as a decimal number.
    std::string _attackSpeed;
    int _attackDistance = 0;
    int _criticalChance = 0;
    int _criticalDamage = 0;
    std::string _rigFolder;
    std::string _rigData;
    std::string _skinName;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _monsterSize = 0;
    float _effectSize = 0;
    /// The adventurers drawn to the monster, by kind, and their sum.
    OrderedMap<int, int> _adventurerList;
    int _maxAdventurerValue = 0;
    /// The further adventurers drawn while the monster is popular.
    OrderedMap<int, int> _popularAdventurerList;
    int _maxAdventurerPopularValue = 0;
    OrderedMap<int, int> _strikeItemList;
    List<int> _friendMonsterList;
    int _capturePercentage = 0;
    BossType _isBoss{};
    OrderedMap<int, int> _needFightItemList;
    int _presentItemType = 0;
    int _presentItemValue = 0;
    std::uint8_t _enchantLevel = 0;
    std::uint8_t _skillLevel = 0;
    /// The monster under which this one's enchant rows are filed.
    int _rewardMonster = 0;
    DateTime _albumDate;
    /// The honour level from which a battle against the monster may be skipped.
    std::int16_t _skipBattle = 0;
    int _winRewardType = 0;
    int _winRewardValue = 0;
    /// Hero to the bonus that it adds to the victory reward.
    OrderedMap<int, int> _winRewardCharacter;
    DateTime _ticketDate;
    int _needExploreSearch = 0;
    List<int> _captureBattleSkillList;
    /// -1 when the monster has no scale of its own.
    float _uiScale = 0;

    bool IsAlbum() const;
    bool IsTicketDate() const;
    bool IsAlbumLimitDay() const;
    int GetWinRewardCharacterBonus(int characterId) const { return FindOrNone(_winRewardCharacter, characterId); }
    std::string GetRigSkinName() const { return _skinName.empty() ? "normal" : _skinName; }
    /// The multiplier of hit points in battle; 1 for a fight type without one.
    Decimal GetBattleHPBalance() const;
};

class DesignMonster : public Table<DesignMonsterData> {
public:
    const Index<>& GetMonster() const { return _dicDesignMonster; }
    const Row& GetMonster(int id) const { return FindOrLog(_dicDesignMonster, id); }
    /// The monsters that take an item as a present, by rising id.
    Index<> GetMonsterFromItemIdToMonsterList(int itemId) const;
    Rows GetMonsterListFromAlbum() const;
    Rows GetMonsterListFromTicket() const;
    /// `attribute` counts from 0.
    const Rows& GetMonsterListFromAttribute(int attribute) const;
    /// The ids of `count` different monsters drawn by weight; 0 where none is left.
    List<int> GetPopularMonster(int count) const;

    Index<> _dicDesignMonster;
    Groups<> _dicDesignMonsterFromAttribute;
    Nested<> _dicDesignMonsterFromItemIdToMonsterList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
