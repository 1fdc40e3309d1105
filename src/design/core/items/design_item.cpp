/*
 * Loads the item table and answers what an item is, who may wear it and what using it does.
 * Reading and indexing handle one row at a time, while GlobalCalcData runs over all stored rows
 * and needs other tables. The row's methods judge an item by its id range, its wearer limit or its
 * use function, and fetch related grade and type rows through the table manager.
 */
#include "design/core/items/design_item.h"

#include "design/core/column_lists.h"
#include "design/core/config/design_game_config.h"
#include "design/core/heroes/design_character.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"

REGISTER_TABLE(DesignItem);

namespace {

// A range of item ids with both ends included.
struct ItemIdRange {
    int first;
    int last;

    constexpr bool Contains(int id) const { return first <= id && id <= last; }
};

constexpr ItemIdRange kMaterialIds{11, 999};
// This range and the one from 701 lie inside the material range and are cut out of it by
// isMaterial.
constexpr ItemIdRange kCurrencyIds{201, 210};
// This range also lies inside the material range, but stays part of it.
constexpr ItemIdRange kEssenceMaterialIds{301, 500};
constexpr ItemIdRange kNonMaterialIds{701, 800};
constexpr ItemIdRange kUnsearchableIds{100001, 300000};

// An empty column gives opaque white. A filled one must have at least three parts, so a partial
// colour stops the load instead of being guessed.
Color ReadTextColor(const RowReader& node) {
    const std::string text = node.Text("textColor");
    if (text.empty()) return {1, 1, 1, 1};
    if (node.Texts("textColor").Count() < 3) throw Error("A colour needs red, green and blue");
    return ParseRgb(text);
}

// An item without a limit suits every wearer. Otherwise the kind must match, and a limit id below
// 1 admits that whole kind: a Character limit with id 7 admits only design id 7, and with id 0 any
// character.
bool AllowsWearer(const DesignItemData& item, DesignItemData::EquipLimitType kind, int designId) {
    if (item._equipLimitType == DesignItemData::EquipLimitType::None) return true;
    return item._equipLimitType == kind && (item._equipLimitId < 1 || item._equipLimitId == designId);
}

bool IsUsedAs(const DesignItemData& item, std::initializer_list<DesignItemData::functionType> kinds) {
    return std::ranges::find(kinds, item._useFunctionType) != kinds.end();
}

}  // namespace

void DesignItem::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._grade = node.Ref("grade", "DesignItemGrade.itemGrade");
    row._type = node.Int("type");
    row._detailType = node.Int("detailType");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._salePrice = node.Int("salePrice");
    row._banAuction = node.Int("banAuction");
    row._stackCount = node.Long("stackCount");
    row._useFunctionType = node.Enum<Data::functionType>("useFunctionType");
    row._useFunctionValue = node.Int("useFunctionValue");
    row._useFunctionConditionList = node.Ints("useFunctionCondition");
    row._albumDate = node.Date("albumDate");
    row._automaticsStackCount = node.Int("automaticsStackCount");
    row._functionList =
        ReadSortedSkillFunctions(node, "characterFunctionType", "characterFunctionCondition", "characterFunctionValue");
    row._description = node.TextId("description");
    row._needOptionPlusItemList =
        node.Amounts("needOptionPlusItemType", "needOptionPlusItemValue", Repeats::Add, "DesignItem");
    row._roundFolder = node.Text("roundFolder");
    row._roundAtlas = node.Text("roundAtlas");
    row._roundImage = node.Text("roundImage");
    row._apType = node.Enum<Data::APType>("apType");
    row._ticketDate = node.Date("ticketDate");
    row._skillList = node.Refs("skill", "DesignSkill");
    row._equipLimitType = node.Enum<Data::EquipLimitType>("equipLimitType");
    row._equipLimitId = node.Int("equipLimitId");
    row._setGroup = node.Ref("setGroup", "DesignSetItem");
    row._textColor = ReadTextColor(node);
    row._albumCategory = node.Int("albumCategory");
    row._getDescriptions = node.Int("getDescriptions");
}

void DesignItem::IndexRow(const Row& row) {
    _dicDesignItem.Add(row->_index, row);
    _dicDesignItemFromDetailType.GetOrAdd(row->_type).GetOrAdd(row->_detailType).push_back(row);
    _itemFromGrade.GetOrAdd(row->_grade).push_back(row);
    // These items are in the general grade groups as well; this second grouping only narrows the
    // choice.
    if (kEssenceMaterialIds.Contains(row->_index)) _itemFromGradeByEssenceMaterial.GetOrAdd(row->_grade).push_back(row);
}

// Names and colours come from the string and game config tables, so this must run after both are
// loaded and not while rows are being indexed.
void DesignItem::GlobalCalcData() {
    for (const Row& row : _rows) {
        // Ids from 100001 to 300000 cannot be found by name. Where several other items share a
        // name, the first row keeps it.
        if (!kUnsearchableIds.Contains(row->_index)) _dicDesignItemByName.TryAdd(Tables().String(row->_name), row);
    }
    // Dropped empty pieces move the later colours forward, so in "A,,B" the colour B has position
    // 1.
    _setItemColor = Split(Tables().GameConfig("setItemColor"), ',', EmptyPieces::Drop);
}

std::string DesignItem::FindSetItemColor(SetItemColorType type) const {
    const int position = static_cast<int>(type);
    // The enum value serves as the position in the list; a type beyond its end gets the fixed
    // fallback colour.
    return position < _setItemColor.Count() ? _setItemColor[position] : "FF0000";
}

// True once the ticket date has been reached, that moment included, and false while it is still
// ahead.
bool DesignItemData::IsTicketDate() const { return _ticketDate <= Util::GetCurrentTime(); }

// An album date equal to the configured limit day still counts.
bool DesignItemData::IsAlbumLimitDay() const { return _albumDate <= TableOf<DesignGameConfig>().AlbumLimitDay(); }

bool DesignItemData::isMaterial() const {
    // Ids 150 and 301 are materials, but 205 and 750 are not, because the two inner ranges are
    // taken out.
    return kMaterialIds.Contains(_index) && !kCurrencyIds.Contains(_index) && !kNonMaterialIds.Contains(_index);
}

Shared<DesignItemGradeData> DesignItemData::GetDesignItemGrade() const { return Tables().GetDesignItemGrade(_grade); }

Shared<DesignItemTypeData> DesignItemData::GetItemType() const {
    return Tables().GetDesignItemType(_type, _detailType);
}

bool DesignItemData::IsEquip(const Shared<DesignCharacterData>& character) const {
    // A missing character counts as id 0, which still passes for an unlimited item or one open to
    // all characters, but not for one tied to a single hero.
    return AllowsWearer(*this, EquipLimitType::Character, character ? character->_index : 0);
}

bool DesignItemData::IsEquip(const Shared<DesignMonsterData>& monster) const {
    // A missing monster is likewise treated as id 0.
    return AllowsWearer(*this, EquipLimitType::Monster, monster ? monster->_index : 0);
}

// Finds out whether the object is a character or a monster and hands its design row to the
// matching overload. An object that is neither is refused, even for an item without a wearer
// limit.
bool DesignItemData::IsEquip(const Shared<AliveObject>& object) const {
    if (const auto character = object.As<Character>()) return IsEquip(character->getDesignData());
    const auto monster = object.As<Monster>();
    return monster && IsEquip(monster->getDesignData());
}

bool DesignItemData::isActive() const {
    using enum functionType;
    // Every use function outside this list counts as active, so a newly added kind is active
    // unless it is named here.
    return !IsUsedAs(*this, {notexists, none, explore, size});
}

// Covers both the kinds that end in Mail and those that end in Open; the narrower test below
// supplies the second set, so a new Open kind needs adding only there.
bool DesignItemData::IsRewardItemFunctionType() const {
    using enum functionType;
    return IsUsedAs(*this, {randomItemSingleMail, randomItemAllMail, itemAllMail, randomItemSlideMail}) ||
           IsRewardItemFunctionTypeWithOpen();
}

bool DesignItemData::IsRewardItemFunctionTypeWithOpen() const {
    using enum functionType;
    return IsUsedAs(*this, {randomItemSingleOpen, randomItemAllOpen, itemAllOpen, randomItemSlideOpen});
}

// Covers the two gacha kinds and the random reward kinds. The reward kinds itemAllMail and
// itemAllOpen are left out, so this is not the same set as IsRewardItemFunctionType, and a new
// random kind must be added to both tests.
bool DesignItemData::IsProbability() const {
    using enum functionType;
    return IsUsedAs(*this, {gachaCharacter, gachaMonster, randomItemSingleMail, randomItemAllMail, randomItemSlideMail,
                            randomItemSingleOpen, randomItemAllOpen, randomItemSlideOpen});
}
