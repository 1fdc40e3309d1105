/*
 * Declares the dungeon row and the table that indexes it. Most fields are plain column values,
 * while `_remodelingPrevDungeonId` is worked out after loading from the remodel lists of the other
 * rows. The table's lookups share the same row objects, so a value set through one of them is seen
 * through all.
 */
#pragma once

#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/table.h"

#include "design/feature/dungeon/design_dungeon_tech_tree.h"

struct DesignDungeonExtendData;
struct DesignDungeonGradeData;

/// A kind of dungeon or fortress that a player can own.
struct DesignDungeonData {
    using Type = DungeonKind;

    int _index = 0;
    Type _type{};
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _name = 0;
    int _dungeonGrade = 0;
    /// Selects the remodel tree.
    int _dungeonType = 0;
    // The key of this dungeon in the tree of its `_dungeonType`.
    int _position = 0;
    int _attribute = 0;
    int _honorLevel = 0;
    int _size = 0;
    int _style = 0;
    int _resource = 0;
    int _relic = 0;
    int _growSize = 0;
    int _growStyle = 0;
    // Gain per extend level. For yield sources, a `_resource` of 10 with a growth of 3 and a grade
    // limit of 4 levels counts as 22.
    int _growResource = 0;
    int _growRelic = 0;
    List<int> _defaultMonsterList;
    int _resourceType = 0;
    int _relicType = 0;
    OrderedMap<int, int> _needFightItemList;
    int _needExtendItemType = 0;
    List<int> _canRemodelingDungeonIdList;
    // Not read from a column: `LinkRemodelSources` sets it, and 0 means that no other dungeon
    // remodels into this one.
    int _remodelingPrevDungeonId = 0;
    int _needHonor = 0;
    int _needIndustryType = 0;
    int _needIndustryValue = 0;
    OrderedMap<int, int> _needRemodelingItemList;
    int _needRemodelingItemType2 = 0;
    int _needRemodelingItemValue2 = 0;
    OrderedMap<int, int> _getCloseItemList;
    /// Visitor kind to its greatest demand.
    OrderedMap<int, int> _adventurerList;
    /// What expeditions yield: three parallel lists.
    List<int> _visitItemTypeList;
    List<int> _visitItemValue;
    List<int> _visitItemSeed;
    List<int> _buffSkillList;
    int _needCloseGold = 0;
    OrderedMap<int, int> _getCloseBonusItem;
    int _reserves = 0;
    int _reservesChargeCount = 0;
    int _reservesChargePrice = 0;
    /// Listed in the dungeon book.
    bool _isAlbum = false;
    int _winRewardType = 0;
    int _winRewardValue = 0;
    /// Hero id to bonus.
    OrderedMap<int, int> _winRewardCharacter;
    int _needExploreSearch = 0;

    Shared<DesignDungeonGradeData> GetDesignDungeonGrade() const;
    Shared<DesignDungeonExtendData> GetDesignDungeonExtend(int extend) const;
    /// The summed power of the default defenders.
    std::int64_t GetDefaultMonsterAttack() const;
    std::string GetAttributeSpriteName() const;
    std::string GetBattleAttributeSpriteName() const;
    int GetWinRewardCharacterBonus(int characterId) const { return _winRewardCharacter.Get(characterId); }
};

class DesignDungeon : public Table<DesignDungeonData> {
public:
    // Orders the attribute groups and links the remodel sources.
    void CalcData() override;
    bool getExistSpecialDungeon() const { return _existSpecialDungeon; }

    Index<> _dicDesignDungeon;
    OrderedMap<int, Shared<DesignDungeonTechTreeData>> _dicDesignDungeonTechTree;
    // Each group runs from the highest dungeon type, grade and id to the lowest once `CalcData` is
    // done.
    Groups<> _dicDesignDungeonFromAttribute;
    // Resource type to dungeon id to row, for dungeons in the book only; the relic and closing
    // lookups have the same limit.
    Nested<> _dicDesignDungeonFromResourceType;
    Nested<> _dicDesignDungeonFromRelicType;
    Nested<> _dicDesignDungeonCloseFromItemIdToDungeonList;
    // Expedition item id to the dungeons that yield it, whether or not they are in the book.
    Nested<> _dicDesignDungeonExpeditionFromItemIdToDungeonList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
    void PlaceInTechTree(const Data& dungeon);
    void LinkRemodelSources();

    // Set by `IndexRow` when a special dungeon is listed in the book; one outside the book leaves
    // it unchanged.
    bool _existSpecialDungeon = false;
};
