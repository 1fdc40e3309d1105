/*
 * Loads the dungeon rows and builds the lookups that other tables and the dungeon's own getters
 * rely on. `ReadRow` fills one row from its columns, and `IndexRow` files it by id, attribute,
 * tree position and the items it gives. `CalcData` then needs the complete set of rows, because it
 * sorts the attribute groups and links each dungeon to the one it is remodelled from. The getters
 * at the end resolve stored ids through other tables at the time of the call.
 */
#include "design/feature/dungeon/design_dungeon.h"

#include "design/core/battle/design_attribute.h"
#include "design/core/battle/design_battle_attribute.h"
#include "design/core/column_lists.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignDungeon);

namespace {

// Adds health, defence and the one attack value that fits the attack type; any type other than 1
// or 2 adds no attack. With 100 health, 20 defence and an `_attack_p` of 30, a monster of type 1
// counts as 150.
std::int64_t DefenderPower(const DesignMonsterData& monster) {
    constexpr int kPhysical = 1;
    constexpr int kMagic = 2;
    const int attack = monster._attackType == kPhysical ? monster._attack_p
                       : monster._attackType == kMagic  ? monster._attack_m
                                                        : 0;
    return monster._hp + monster._defense + attack;
}

}  // namespace

void DesignDungeon::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Enum<Data::Type>("type");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._name = node.TextId("name");
    row._dungeonGrade = node.Ref("dungeonGrade", "DesignDungeonGrade.dungeonGrade");
    row._dungeonType = node.Int("dungeonType");
    row._position = node.Int("techtreePosition");
    row._attribute = node.Ref("attribute", "DesignAttribute");
    row._honorLevel = node.Int("honorLevel");
    row._size = node.Int("size");
    row._style = node.Int("style");
    row._resource = node.Int("resource");
    row._relic = node.Int("relic");
    row._growSize = node.Int("growSize");
    row._growStyle = node.Int("growStyle");
    row._growResource = node.Int("growResource");
    row._growRelic = node.Int("growRelic");
    row._defaultMonsterList = node.Numbered("defaultMonster{0}", 5, "DesignMonster");
    row._resourceType = node.Ref("resourceType", "DesignResourceType.type");
    row._relicType = node.Ref("relicType", "DesignRelicType.type");
    row._needFightItemList = node.Amounts("needFightItemType", "needFightItemValue", Repeats::Add, "DesignItem");
    row._needExtendItemType = node.Ref("needExtendItemType", "DesignDungeonExtend.type");
    row._canRemodelingDungeonIdList = node.Refs("canRemodelingDungeonId", "DesignDungeon");
    row._needHonor = node.Ref("needHonor", "DesignHonor");
    row._needIndustryType = node.Ref("needIndustryType", "DesignIndustry");
    row._needIndustryValue = node.Int("needIndustryValue");
    row._needRemodelingItemList =
        node.Amounts("needRemodelingItemType", "needRemodelingItemValue", Repeats::Add, "DesignItem");
    row._needRemodelingItemType2 = node.Ref("needRemodelingItemType2", "DesignItem");
    row._needRemodelingItemValue2 = node.Int("needRemodelingItemValue2");
    row._getCloseItemList = node.Amounts("getCloseItemType", "getCloseItemValue", Repeats::Add, "DesignItem");
    // Repeated visitor kinds are read with `Replace`, unlike the item columns of this row, which
    // use `Add`.
    row._adventurerList = node.Amounts("adventurerType", "adventurerValue", Repeats::Replace, "DesignAdventurer");
    // Each triple appends to all three lists, so one index addresses the item, its amount and its
    // seed. Adding to only one of them would shift the pairs.
    for (const auto [itemId, amount, seed] :
         TripledInts(node, "visitItemType", "visitItemValue", "visitItemSeed", "DesignItem")) {
        row._visitItemTypeList.Add(itemId);
        row._visitItemValue.Add(amount);
        row._visitItemSeed.Add(seed);
    }
    row._buffSkillList = node.Refs("buffSkill", "DesignSkill");
    row._needCloseGold = node.Int("needCloseGold");
    row._getCloseBonusItem =
        node.Amounts("getCloseBonusItemType", "getCloseBonusItemValue", Repeats::Add, "DesignItem");
    row._reserves = node.Int("reserves");
    row._reservesChargeCount = node.Int("reservesChargeCount");
    row._reservesChargePrice = node.Int("reservesChargePrice");
    row._isAlbum = node.Bool("isAlbum");
    row._winRewardType = node.Int("winRewardType");
    row._winRewardValue = node.Int("winRewardValue");
    row._winRewardCharacter =
        node.Amounts("winRewardCharacter", "winRewardBonusValue", Repeats::Add, "DesignCharacter");
    row._needExploreSearch = node.Int("needExploreSearch");
}

// Works in two parts: the id, tree, attribute and expedition lookups take every dungeon, the rest
// only those listed in the book.
void DesignDungeon::IndexRow(const Row& row) {
    _dicDesignDungeon.Add(row->_index, row);
    PlaceInTechTree(*row);
    _dicDesignDungeonFromAttribute.GetOrAdd(row->_attribute).Add(row);
    // The same item may occur more than once in the expedition list, so `TryAdd` files the dungeon
    // under it just once.
    for (const int itemId : row->_visitItemTypeList)
        _dicDesignDungeonExpeditionFromItemIdToDungeonList.GetOrAdd(itemId).TryAdd(row->_index, row);
    // Dungeons outside the book stop here. They therefore never count as sources of resource or
    // relic yields, which are worked out from the two type lookups below.
    if (!row->_isAlbum) return;

    if (row->_type == Data::Type::Special) _existSpecialDungeon = true;
    _dicDesignDungeonFromResourceType.GetOrAdd(row->_resourceType).Add(row->_index, row);
    _dicDesignDungeonFromRelicType.GetOrAdd(row->_relicType).Add(row->_index, row);
    for (const auto& [itemId, amount] : row->_getCloseItemList)
        _dicDesignDungeonCloseFromItemIdToDungeonList.GetOrAdd(itemId).Add(row->_index, row);
}

void DesignDungeon::PlaceInTechTree(const Data& dungeon) {
    auto& tree = _dicDesignDungeonTechTree.GetOrAdd(dungeon._dungeonType);
    // A dungeon type met for the first time has an empty pointer in the map. `tree` is a
    // reference, so the new object is stored in the map itself.
    if (!tree) tree = MakeShared<DesignDungeonTechTreeData>();
    tree->_type = dungeon._dungeonType;
    tree->_positionList.Add(dungeon._position, dungeon._index);
}

void DesignDungeon::CalcData() {
    Table::CalcData();
    // Tuples compare from left to right, so type decides first, then grade, then id. Type 2 grade
    // 1 comes before type 1 grade 5.
    for (auto& [attribute, dungeons] : _dicDesignDungeonFromAttribute)
        dungeons.SortByDescending(
            [](const Row& row) { return std::tuple(row->_dungeonType, row->_dungeonGrade, row->_index); });
    LinkRemodelSources();
}

// Turns the remodel lists round, so that a target knows its source. The first source in row order
// wins: if dungeons 10 and 11 both list 20, then 20 points back to 10. Unknown targets and a
// dungeon that lists itself are skipped.
void DesignDungeon::LinkRemodelSources() {
    for (const Row& source : _rows) {
        for (const int targetId : source->_canRemodelingDungeonIdList) {
            const Row& target = FindOrNone(_dicDesignDungeon, targetId);
            if (target && target != source && target->_remodelingPrevDungeonId == 0)
                target->_remodelingPrevDungeonId = source->_index;
        }
    }
}

Shared<DesignDungeonGradeData> DesignDungeonData::GetDesignDungeonGrade() const {
    return Tables().GetDungeonGrade(_dungeonGrade);
}

// The cost row is found by two keys, this dungeon's cost type and the extend level asked for.
Shared<DesignDungeonExtendData> DesignDungeonData::GetDesignDungeonExtend(int extend) const {
    return Tables().GetDungeonExtend(_needExtendItemType, extend);
}

std::int64_t DesignDungeonData::GetDefaultMonsterAttack() const {
    std::int64_t power = 0;
    for (const int monsterId : _defaultMonsterList) {
        // A defender id without a monster row adds nothing to the sum.
        if (const auto& monster = TableOf<DesignMonster>().GetMonster(monsterId)) power += DefenderPower(*monster);
    }
    return power;
}

std::string DesignDungeonData::GetAttributeSpriteName() const {
    const auto attribute = Tables().GetAttribute(_attribute);
    return attribute ? attribute->_image : "";
}

// Uses the same attribute id as `GetAttributeSpriteName` but looks it up in the battle attribute
// table; here too a missing row gives an empty name.
std::string DesignDungeonData::GetBattleAttributeSpriteName() const {
    const auto attribute = Tables().GetBattleAttribute(_attribute);
    return attribute ? attribute->_image : "";
}
