#pragma once

#include "platform/runtime/runtime.h"

class Item;
struct DesignCharacterGachaGroupData;
struct DesignCharacterGachaListData;
struct DesignItemData;
struct DesignItemEnchantData;
struct DesignItemGradeData;
struct DesignItemPlusOptionClientData;
struct DesignItemTypeData;
struct DesignRandomboxData;
struct DesignRandomboxEventData;

/// The registry's lookups for items, boxes and gachas.
class ItemLookups {
public:
    static Shared<DesignItemData> GetDesignItem(int id);
    static const OrderedMap<int, Shared<DesignItemData>>& GetDesignItem();
    static Shared<DesignItemData> GetDesignItemByName(const std::string& name);
    /// The ids of the goods, as opposed to currencies, whose name contains `name`.
    static List<int> GetDesignItemListByName(std::string_view name);
    /// The items that the encyclopedia lists by now.
    static List<Shared<DesignItemData>> GetItemList();
    static List<Shared<DesignItemData>> GetItemListFromTicket();
    static List<Shared<DesignItemData>> GetItemListAlbum();
    static const List<Shared<DesignItemData>>& GetItemListFromDetailType(int type, int detailType);
    static const List<Shared<DesignItemData>>& getItemFromGrade(int grade);

    static Shared<DesignItemGradeData> GetDesignItemGrade(int grade);
    static const List<Shared<DesignItemGradeData>>& GetDesignItemGradeList();
    static Shared<DesignItemTypeData> GetDesignItemType(int type, int detailType);
    static const OrderedMap<int, OrderedMap<int, Shared<DesignItemTypeData>>>& GetItemTypeByType();
    /// The row of a detail type under the first main type that has it.
    static Shared<DesignItemTypeData> GetDesignItemTypeOnlyUniqueSubType(int subType);
    static List<Shared<DesignItemTypeData>> GetDesignItemTypeByAccessory();

    static Shared<DesignItemEnchantData> GetItemEnchant(int itemId, std::uint8_t level);
    static std::uint8_t GetMaxItemEnchantLevel(int itemId);
    /// The levels above `level` that the enchant preview shows.
    static List<Shared<DesignItemEnchantData>> GetItemPreviewEnchant(int itemId, std::uint8_t level);
    /// 0 and -1 stand for no magic option.
    static Shared<DesignItemPlusOptionClientData> GetItemMagic(int id);

    static bool IsSkillTicket(const Shared<DesignItemData>& designItem);
    static bool IsAssistItem(const Shared<DesignItemData>& designItem);
    static bool IsEnchantMagicTicket(const Shared<DesignItemData>& designItem);
    static List<Shared<DesignItemData>> GetDesignAssistItemList();
    /// The ids of the skill tickets for a job type, or for monsters with 999.
    static const List<int>& GetSkillTicket(int type);
    static void GetGrantPowerStoneMaterial(int jobType, int& itemId, int& itemCount);
    static void GetGrantPowerStoneMaterialFix(int jobType, int& itemId, int& itemCount);

    static Shared<DesignCharacterGachaListData> GetDesignGatcha(int id);
    static const List<Shared<DesignCharacterGachaGroupData>>& getDesignGachaGroup(int groupId);
    static Shared<DesignRandomboxData> getBox(int id);
    static Shared<DesignRandomboxEventData> getBoxEvent(int id);
    /// The event running at `checkTime`; a `groupId` below 1 takes any event.
    static Shared<DesignRandomboxEventData> getBoxEvent(DateTime checkTime, int groupId);
    static bool isExistBoxEvent(DateTime checkTime, int groupId);
    static OrderedMap<int, Shared<DesignRandomboxData>> getRandomBoxList(DateTime checkTime, int groupId);
    /// A local draw of one opening of a box.
    static List<Shared<Item>> getBoxEventReward(int boxId);
};
