/*
 * Keeps the player's heroes, monsters and items in maps keyed by object id, and answers the
 * counts, filtered lists and sort orders asked of them. Queries hand out shared pointers to the
 * held objects, so a change made through a result shows in the inventory; only the cloned item map
 * goes through a copy. The list methods and the inventory comparators share one ordering for
 * heroes and one for monsters. Adding or removing a hero also sends a fresh count of top-grade
 * heroes to the union manager.
 */
#include "state/inventory.h"

#include <tuple>

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/records/monster_filter.h"
#include "state/records/rewards.h"
#include "state/union_manager.h"

namespace {

// The index is a position in the map's own order, not an object id. With three objects, 0 to 2
// give an object, while -1 and 3 give null.
template <class T>
Shared<T> ObjectAt(const OrderedMap<std::int64_t, Shared<T>>& objects, int index) {
    return index >= 0 && index < objects.Count() ? objects.AtPosition(index).value : nullptr;
}

// Builds a list of base pointers to the same objects and keeps their order, so sorting has to be
// done before this call.
template <class T>
Inventory::Objects AsObjects(const List<Shared<T>>& objects) {
    return {objects.begin(), objects.end()};
}

// The map is const, but the objects behind its pointers are not, so the marks can still be
// cleared.
template <class T>
void ClearNewMarks(const OrderedMap<std::int64_t, Shared<T>>& objects) {
    for (const auto& [idx, object] : objects) object->_isNew = false;
}

// A filter below 1 sets no limit. With type 0 and grade 2, a hero of job grade 2 passes whatever
// the job type. A hero without a job design passes under all filters.
bool PassesJobFilter(Character& character, int jobTypeFilter, int jobGradeFilter) {
    const auto job = character.getDesignCharacterJob();
    return !job || ((jobGradeFilter < 1 || job->_jobGrade == jobGradeFilter) &&
                    (jobTypeFilter < 1 || static_cast<int>(job->_type) == jobTypeFilter));
}

// Gives 0 when there is no leader; HeroSortKey then favours nobody, as long as no hero has id 0.
std::int64_t LeaderIndex() {
    const auto leader = GameData::Instance().GetMyLeaderObject();
    return leader ? leader->_idx : 0;
}

// The smaller key goes first. The leader's first element is false, which sorts before true, and
// negated values put high ones in front: grade 5 at level 10 gives -5 and beats grade 4 at level
// 90. A hero without a design comes last among those otherwise equal.
auto HeroSortKey(Character& hero, std::int64_t leaderIdx) {
    const auto& design = hero.getDesignData();
    return std::tuple(hero._idx != leaderIdx, -hero._grade, -hero._enchantLevel, -hero._level,
                      design ? design->_order : std::numeric_limits<int>::max());
}

// A strict "goes before" test: grade decides, then enchant level, then the design's level, all
// from high to low. Grade 5 at enchant 0 therefore precedes grade 4 at enchant 9.
bool MonsterGoesFirst(Monster& a, Monster& b) {
    const auto designA = a.getDesignData();
    const auto designB = b.getDesignData();
    // A monster with a design precedes one without. If both lack it, the answer is false in either
    // order, as a sort needs for equal elements.
    if (!designA || !designB) return designA != nullptr;
    const std::tuple rankA(designA->_grade, a._enchantLevel, designA->_level);
    const std::tuple rankB(designB->_grade, b._enchantLevel, designB->_level);
    if (rankA != rankB) return rankA > rankB;
    // Ties are broken by name and then design id, both descending, so monsters of different
    // designs do not count as equal.
    return std::tuple(a.getName(), a._designId) > std::tuple(b.getName(), b._designId);
}

// Takes the list by value, so the caller's own list keeps its order.
List<Shared<Monster>> SortedMonsters(List<Shared<Monster>> monsters) {
    monsters.Sort([](const auto& a, const auto& b) { return MonsterGoesFirst(*a, *b); });
    return monsters;
}

}  // namespace

// Counts heroes at this grade or above: for 3, heroes of grades 3, 4 and 5 all count.
int Inventory::GetCharacterGradeCount(int grade) const {
    return _characterList.CountIf([&](const auto& hero) { return hero->_grade >= grade; });
}

int Inventory::GetCharacterLevelCount(int level) const {
    return _characterList.CountIf([&](const auto& hero) { return hero->_level >= level; });
}

Inventory::Objects Inventory::getCharacterList(CharacterListSort, CharacterListSortCountry) const {
    List<Shared<Character>> heroes = _characterList.Values();
    // The leader is looked up once, when the lambda is made, and not again for each hero.
    heroes.SortBy([leaderIdx = LeaderIndex()](const auto& hero) { return HeroSortKey(*hero, leaderIdx); });
    return AsObjects(heroes);
}

int Inventory::getNextGradeCharacterCount() const {
    return _characterList.CountIf([](const auto& hero) { return hero->isNextGrade(); });
}

// The filter names the grade a hero would rise to: 5 selects heroes now at grade 4. Below 1 it
// takes all grades under kMythGrade. Either way isNextGrade() must also hold.
int Inventory::getCharacterCountGradeFilter(int gradeFilter, int jobTypeFilter, int jobGradeFilter) const {
    return _characterList.CountIf([&](const auto& hero) {
        const bool hasGrade = gradeFilter < 1 ? hero->_grade < kMythGrade : hero->_grade + 1 == gradeFilter;
        return hasGrade && hero->isNextGrade() && PassesJobFilter(*hero, jobTypeFilter, jobGradeFilter);
    });
}

// Uses the same grade offset as the grade count, but a filter below 1 sets no upper grade here.
int Inventory::getCharacterCountEnchantFilter(int gradeFilter, int jobTypeFilter, int jobGradeFilter,
                                              CharacterListSort) const {
    return _characterList.CountIf([&](const auto& hero) {
        return (gradeFilter < 1 || hero->_grade + 1 == gradeFilter) && hero->isNextEnchant() &&
               PassesJobFilter(*hero, jobTypeFilter, jobGradeFilter);
    });
}

// An id already held is logged, but the call goes on to Add and to the report.
void Inventory::AddCharacter(const Shared<Character>& data) {
    if (_characterList.Contains(data->_idx)) Log::Normal("Exist Character");
    _characterList.Add(data->_idx, data);
    ReportMythCharacters();
}

// The report is sent only if something was removed, and after the removal, because the count is
// taken from the map.
void Inventory::RemoveCharacter(std::int64_t id) {
    if (_characterList.Remove(id)) ReportMythCharacters();
}

void Inventory::ReportMythCharacters() const {
    UnionManager::Instance().CheckHave_Myth_Character(GetCharacterGradeCount(kMythGrade));
}

// The map is keyed by _idx and not by design id, so this has to search the values.
Shared<Character> Inventory::GetCharacterDataWithDesignId(int designId) const {
    return _characterList.FindValue([&](const auto& hero) { return hero->_designId == designId; });
}

Shared<Character> Inventory::GetCharacterFromIndex(int index) const { return ObjectAt(_characterList, index); }

List<Shared<Character>> Inventory::GetCharacterDataWithHonorVesititure(WorldID worldId, int maxLevel) const {
    return _characterList.Where([&](const auto& hero) { return hero->GetHonorVestitureLevel(worldId) < maxLevel; });
}

// An id that yields no owned hero is ignored.
void Inventory::setCharacterLock(std::int64_t idx, bool isLock) {
    if (const auto hero = GetCharacterDataOnlyOwner(idx)) hero->_isLock = isLock;
}

// A null filter accepts every monster.
Inventory::Objects Inventory::getMonsterList(MonsterListSort, const Shared<MonsterFilterInfo>& filter) const {
    return AsObjects(
        SortedMonsters(_monsterList.Where([&](const auto& monster) { return !filter || filter->Accepts(*monster); })));
}

void Inventory::AddMonster(const Shared<Monster>& data) {
    if (_monsterList.Contains(data->_idx)) Log::Normal("Exist Monster");
    _monsterList.Add(data->_idx, data);
}

void Inventory::RemoveMonster(const List<std::int64_t>& ids) {
    for (std::int64_t id : ids) RemoveMonster(id);
}

Shared<Monster> Inventory::GetMonsterFromIndex(int index) const { return ObjectAt(_monsterList, index); }

// The grade limit is inclusive and the enchant limit is not: with grade 4 and maxLevel 10, a grade
// 4 monster at 9 stays and one at 10 drops out. Monsters without a design are left out.
List<Shared<Monster>> Inventory::GetMonsterDataWithEnchantLevel(int grade, int maxLevel) const {
    return SortedMonsters(_monsterList.Where([&](const auto& monster) {
        const auto design = monster->getDesignData();
        return design && design->_grade <= grade && monster->_enchantLevel < maxLevel;
    }));
}

void Inventory::setMonsterLock(std::int64_t idx, bool isLock) {
    if (const auto monster = GetMonsterDataOnlyOwner(idx)) monster->_isLock = isLock;
}

// Adds to what is held without clearing it, so monsters absent from the list stay.
void Inventory::addMonsterListData(const List<Shared<BattleOpenRegionMonsterPramOutPutData>>& list) {
    for (const auto& data : list) _monsterList.Set(data->_idx, data->ToMonster());
}

void Inventory::AddItem(const Shared<Item>& data) { _itemList.Add(data->_idx, data); }

// Sets the new total and does not add to it. A count of 0 leaves the item in the map; removing it
// is up to the caller.
void Inventory::changeItemCount(std::int64_t id, std::int64_t itemCount) {
    if (const auto item = GetItemData(id)) item->_count = itemCount;
}

// Works on the map passed in, so it can also list a clone from getCloneItemInventory.
Inventory::Objects Inventory::getItemList(const ItemMap& inventory) { return AsObjects(inventory.Values()); }

Inventory::ItemMap Inventory::getCloneItemInventory() const {
    ItemMap clone;
    for (const auto& [idx, item] : _itemList) clone.Add(idx, item->Copy());
    return clone;
}

Shared<Item> Inventory::GetItemFromIndex(int index) const { return ObjectAt(_itemList, index); }

Shared<Item> Inventory::GetItemFromItemId(int itemId) const {
    return _itemList.FindValue([&](const auto& item) { return item->_designId == itemId; });
}

List<Shared<Item>> Inventory::GetEnchantMagicTicketList() const {
    return _itemList.Where([](const auto& item) {
        const auto design = item->getDesignData();
        // The design is tested first, so the table is not asked about a null one.
        return design && Tables().IsEnchantMagicTicket(design);
    });
}

void Inventory::checkItemNewMark() { ClearNewMarks(_itemList); }

void Inventory::checkCharacterNewMark() { ClearNewMarks(_characterList); }

void Inventory::checkMonsterNewMark() { ClearNewMarks(_monsterList); }

// Both objects must be heroes. Gives the same order as getCharacterList, but looks up the leader
// for each comparison.
bool Inventory::SortByCharacterInventory(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    const std::int64_t leaderIdx = LeaderIndex();
    return HeroSortKey(*a.As<Character>(), leaderIdx) < HeroSortKey(*b.As<Character>(), leaderIdx);
}

bool Inventory::SortByMonsterInventory(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return MonsterGoesFirst(*a.As<Monster>(), *b.As<Monster>());
}

// The operands are swapped to sort from high to low: 900 goes before 700, and equal values give
// false both ways. The other stat comparators work alike.
bool Inventory::SortByCharacterAttack(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return b.As<Character>()->getAvgStatA() < a.As<Character>()->getAvgStatA();
}

bool Inventory::SortByCharacterSearch(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return b.As<Character>()->getAvgStatB() < a.As<Character>()->getAvgStatB();
}

bool Inventory::SortByCharacterDeploy(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return b.As<Character>()->getAvgStatC() < a.As<Character>()->getAvgStatC();
}

bool Inventory::SortByMonsterAttack(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return b.As<Monster>()->getAvgStatA() < a.As<Monster>()->getAvgStatA();
}

bool Inventory::SortByMonsterManagement(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return b.As<Monster>()->getAvgStatB() < a.As<Monster>()->getAvgStatB();
}
