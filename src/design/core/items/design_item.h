#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"
#include "platform/runtime/color.h"

class AliveObject;
struct DesignCharacterData;
struct DesignItemGradeData;
struct DesignItemTypeData;
struct DesignMonsterData;

/// A kind of item. Currencies and action points are items too.
struct DesignItemData {
    /// What using the item does.
    enum class functionType {
        notexists = -1,
        none,
        character,
        monster,
        gachaCharacter,
        gachaMonster,
        randomItemSingleMail,
        explore,
        chooseCharacter,
        chooseMonster,
        chooseEquipItem,
        changeUserName,
        characterPromotion,
        characterEnchant,
        randomItemAllMail,
        honorVestiturePromotion = 21,
        monsterEnchant,
        itemUpgrade,
        itemUpgradeConfirmation,
        unionInvest,
        itemAllMail = 30,
        randomItemSlideMail,
        randomItemSingleOpen = 105,
        randomItemAllOpen = 113,
        itemAllOpen = 130,
        randomItemSlideOpen,
        characterSkin = 200,
        chooseCharacterNew = 207,
        chooseMonsterNew,
        chooseEquipItemNew,
        size,
    };
    enum class APType { None, IntervalHour, JustHour, Day };
    enum class EquipLimitType { None, Character, Monster };

    int _index = 0;
    int _name = 0;
    int _grade = 0;
    int _type = 0;
    int _detailType = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    /// 0: the item can be neither sold nor burnt as fuel.
    int _salePrice = 0;
    /// 1 to 3 keep the item out of the auction house and choose the notice that says so.
    int _banAuction = 0;
    /// The size of one bundle at the auction house.
    std::int64_t _stackCount = 0;
    functionType _useFunctionType{};
    int _useFunctionValue = 0;
    List<int> _useFunctionConditionList;
    DateTime _albumDate;
    /// Action points refill by themselves up to this count.
    int _automaticsStackCount = 0;
    SkillFunctions _functionList;
    int _description = 0;
    OrderedMap<int, int> _needOptionPlusItemList;
    std::string _roundFolder;
    std::string _roundAtlas;
    std::string _roundImage;
    APType _apType{};
    DateTime _ticketDate;
    List<int> _skillList;
    EquipLimitType _equipLimitType{};
    /// The one hero or monster allowed; below 1, any of that kind.
    int _equipLimitId = 0;
    int _setGroup = 0;
    Color _textColor;
    int _albumCategory = 0;
    int _getDescriptions = 0;

    int _useFunctionCondition() const { return _useFunctionConditionList.empty() ? 0 : _useFunctionConditionList[0]; }
    bool IsAlbum(DateTime curTime) const { return _albumDate <= curTime; }
    bool IsTicketDate() const;
    bool IsAlbumLimitDay() const;
    bool isMaterial() const;
    Shared<DesignItemGradeData> GetDesignItemGrade() const;
    Shared<DesignItemTypeData> GetItemType() const;

    bool IsEquip(const Shared<DesignCharacterData>& character) const;
    bool IsEquip(const Shared<DesignMonsterData>& monster) const;
    bool IsEquip(const Shared<AliveObject>& object) const;

    /// Whether the player can use the item by hand.
    bool isActive() const;
    bool IsRewardItemFunctionType() const;
    bool IsRewardItemFunctionTypeWithOpen() const;
    /// Whether using the item has a random outcome.
    bool IsProbability() const;
};

class DesignItem : public Table<DesignItemData> {
public:
    enum class SetItemColorType { Title, Enable, Disable };

    const Row& Get(int id) const { return FindOrNone(_dicDesignItem, id); }
    /// Six hexadecimal digits for colour markup.
    std::string FindSetItemColor(SetItemColorType type) const;
    void GlobalCalcData() override;

    Index<> _dicDesignItem;
    /// By name in the current language; of two items with one name, the first.
    Index<std::string> _dicDesignItemByName;
    /// By main type, then detail type.
    OrderedMap<int, Groups<>> _dicDesignItemFromDetailType;
    Groups<> _itemFromGrade;
    Groups<> _itemFromGradeByEssenceMaterial;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
    List<std::string> _setItemColor;
};
