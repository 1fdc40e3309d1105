/*
 * Loads the monsters and answers queries about them. ReadRow fills a record from its columns, with
 * helpers for the relation and adventurer lists; IndexRow then files it by id, by attribute and,
 * if it can gain intimacy, by present item. The album and ticket queries scan all rows at each
 * call and compare dates with the clock or with the limit day of the game config, so that table
 * must be loaded before they or GetBattleHPBalance are used.
 */
#include "design/core/monsters/design_monster.h"

#include "design/core/column_lists.h"
#include "design/core/config/design_game_config.h"
#include "foundation/util.h"

REGISTER_TABLE(DesignMonster);

namespace {

constexpr int kMaxRelations = 2;
constexpr int kMaxAdventurerKinds = 6;

OrderedMap<int, int> ReadRelations(const RowReader& node, std::string_view kindColumn, std::string_view valueColumn) {
    // Too many kinds drop the whole list and not just the surplus: a monster with three likes ends
    // up with none.
    if (node.Texts(kindColumn).Count() > kMaxRelations) return {};
    return node.Amounts(kindColumn, valueColumn, Repeats::Replace);
}

/// Returns the sum of all values, those that a repeated kind replaces included.
int ReadAdventurers(const RowReader& node, std::string_view kindColumn, std::string_view valueColumn,
                    std::string_view warning, OrderedMap<int, int>& adventurers) {
    const auto [kinds, values] = PairedInts(node, kindColumn, valueColumn, "DesignAdventurer");
    int sum = 0;
    // Reads values at the positions of kinds, so PairedInts must give both lists the same length.
    for (int i = 0; i < kinds.Count(); ++i) {
        // Only a warning: a value below 1 is still stored and still counts in the sum.
        if (values[i] < 1) Log::Warning(Format(warning, node.Int("id"), kinds[i]));
        adventurers.Set(kinds[i], values[i]);
        // Kind 3 with 10 and again with 20 leaves 20 in the map but adds 30 here.
        sum += values[i];
    }
    return sum;
}

}  // namespace

void DesignMonster::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._grade = node.Ref("grade", "DesignMonsterGrade.grade");
    row._fightType = node.Byte("fightType");
    row._attribute = node.Ref("attribute", "DesignAttribute");
    row._attributeStat = node.Ref("attributeStat", "DesignAttributeStat.group");
    row._salePrice = node.Int("salePrice");
    row._level = node.Int("level");
    row._honorLevel = node.Int("honorLevel");
    row._nature = node.Ref("nature", "DesignMonsterNature");
    row._size = node.Ref("size", "DesignMonsterSize");
    row._type = node.Ref("type", "DesignMonsterType");
    row._camp = node.Int("camp");
    row._popularSeed = node.Int("popularSeed");
    row._intimacyPlus = node.Int("intimacyPlus");
    row._likeList = ReadRelations(node, "likeType", "likeValue");
    row._dislikeList = ReadRelations(node, "dislikeType", "dislikeValue");
    row._attackType = node.Int("attackType");
    row._hp = node.Long("hp");
    row._attack_p = node.Int("attack");
    row._attack_m = node.Int("attack_m");
    // Has to follow the three reads above, as it picks one of the two attack values by the attack
    // type.
    row._attack = row._attackType == 1 ? row._attack_p : row._attack_m;
    row._defense = node.Int("defense");
    row._moveSpeed = node.Int("moveSpeed");
    row._attackSpeed = node.Text("attackSpeed");
    row._attackDistance = node.Int("attackDistance");
    row._criticalChance = node.Int("criticalChance");
    row._criticalDamage = node.Int("criticalDamage");
    row.ReadSkillSlots(node);
    row._rigFolder = node.Text("rigFolder");
    row._rigData = node.Text("rigData");
    row._skinName = node.Text("skinName");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._monsterSize = node.Int("monsterSize");
    row._effectSize = node.Float("effectSize");
    // With more than six kinds nothing is read, so the list and its maximum keep their defaults.
    // The popular list below has no such limit.
    if (node.Texts("adventurerType").Count() <= kMaxAdventurerKinds)
        row._maxAdventurerValue = ReadAdventurers(node, "adventurerType", "adventurerValue",
                                                  "Abnormal Monster Adventure Value - {0} - {1}", row._adventurerList);
    row._maxAdventurerPopularValue =
        ReadAdventurers(node, "popularAdventurerType", "popularAdventurerValue",
                        "Abnormal Monster Popular Adventure Value - {0} - {1}", row._popularAdventurerList);
    row._strikeItemList = node.Amounts("strikeItemType", "strikeItemValue", Repeats::Replace, "DesignItem");
    row._friendMonsterList = node.Refs("friendMonster", "DesignMonster");
    row._capturePercentage = node.Int("capturePercentage");
    row._isBoss = node.Enum<Data::BossType>("boss");
    row._needFightItemList = node.Amounts("needFightItemType", "needFightItemValue", Repeats::Add, "DesignItem");
    row._presentItemType = node.Ref("presentItemType", "DesignItem");
    row._presentItemValue = node.Int("presentItemValue");
    row._enchantLevel = node.Byte("enchantLevel");
    row._skillLevel = node.Byte("skillLevel");
    row._rewardMonster = node.Ref("rewardMonster", "DesignMonster");
    row._albumDate = node.Date("albumDate");
    row._skipBattle = node.Short("skipBattle");
    row._winRewardType = node.Int("winRewardType");
    row._winRewardValue = node.Int("winRewardValue");
    row._winRewardCharacter =
        node.Amounts("winRewardCharacter", "winRewardBonusValue", Repeats::Add, "DesignCharacter");
    row._ticketDate = node.Date("ticketDate");
    row._needExploreSearch = node.Int("needExploreSearch");
    row._captureBattleSkillList = node.Refs("captureBattleSkill", "DesignSkill");
    // Here -1 marks a row without a scale of its own, which keeps an empty cell apart from a
    // written 0.
    row._uiScale = node.Text("uiScale").empty() ? -1.0f : node.Float("uiScale");
}

void DesignMonster::IndexRow(const Row& row) {
    // Has to come before the Add, after which the id would be found for every row. A repeated id
    // is only logged, and the row still goes on to the indexes.
    if (_dicDesignMonster.Contains(row->_index)) Log::Warning(Format("Same monster id {0}", row->_index));
    _dicDesignMonster.Add(row->_index, row);
    _dicDesignMonsterFromAttribute.GetOrAdd(row->_attribute).push_back(row);
    // Zero alone keeps a monster out of this index; a negative gain is filed like a positive one.
    if (row->_intimacyPlus != 0)
        _dicDesignMonsterFromItemIdToMonsterList.GetOrAdd(row->_presentItemType).TryAdd(row->_index, row);
}

DesignMonster::Index<> DesignMonster::GetMonsterFromItemIdToMonsterList(int itemId) const {
    // The result is a separate index in order of monster id, so changing it leaves the table's own
    // as it was.
    return SortedByKey(FindOrLog(_dicDesignMonsterFromItemIdToMonsterList, itemId));
}

DesignMonster::Rows DesignMonster::GetMonsterListFromAlbum() const {
    // Goes by the limit day of the config and not by the clock, so the result can differ from what
    // IsAlbum says.
    return RowsWhere(_rows, std::mem_fn(&Data::IsAlbumLimitDay));
}

DesignMonster::Rows DesignMonster::GetMonsterListFromTicket() const {
    // Both must hold: the ticket date has come by the clock, and the album date is not after the
    // limit day.
    return RowsWhere(_rows, [](const Data& row) { return row.IsTicketDate() && row.IsAlbumLimitDay(); });
}

const DesignMonster::Rows& DesignMonster::GetMonsterListFromAttribute(int attribute) const {
    // The argument is one less than the id in the rows: 0 finds the monsters of attribute 1.
    return FindOrLog(_dicDesignMonsterFromAttribute, attribute + 1);
}

List<int> DesignMonster::GetPopularMonster(int count) const {
    // A list of its own, which the loop can shrink without touching the table.
    Rows candidates = RowsWhere(_rows, std::mem_fn(&Data::IsAlbum));
    List<int> ids;
    for (int i = 0; i < count; ++i) {
        const Row drawn = Util::PickWeighted(candidates, &Data::_popularSeed);
        // A draw that finds nothing adds 0, so the list has count entries: three candidates with
        // positive seeds and a count of 5 give three ids and two zeros.
        ids.push_back(drawn ? drawn->_index : 0);
        // Keeps a monster from being drawn twice.
        candidates.Remove(drawn);
    }
    return ids;
}

// The bound is included, so a monster belongs to the album from the very moment of its date.
bool DesignMonsterData::IsAlbum() const { return _albumDate <= Util::GetCurrentTime(); }

bool DesignMonsterData::IsTicketDate() const { return _ticketDate <= Util::GetCurrentTime(); }

bool DesignMonsterData::IsAlbumLimitDay() const { return _albumDate <= TableOf<DesignGameConfig>().AlbumLimitDay(); }

Decimal DesignMonsterData::GetBattleHPBalance() const {
    const List<Decimal>& balances = TableOf<DesignGameConfig>()._mon_hp_balance;
    // Ordinary monsters go by their fight type, counted from 1, and bosses of any kind take the
    // last entry. With four balances, fight type 2 reads position 1 and a boss position 3.
    const int entry = _isBoss == BossType::None ? _fightType : balances.Count();
    // Catches a fight type of 0 or past the end, and also a boss when the list is empty, since the
    // entry is then 0.
    if (entry >= 1 && entry <= balances.Count()) return balances[entry - 1];
    // The gap is reported under the monster's id, and the caller gets 1 in place of a balance.
    NoData(_index);
    return 1;
}
