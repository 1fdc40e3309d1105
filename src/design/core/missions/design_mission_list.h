/*
 * Defines the single mission: the condition it waits for, its target, its reward and the place it
 * links to. The rows are read and indexed by id first; GlobalCalcData then files them in their
 * mission groups, which own the lists by step. The condition drives the rest, as it decides both
 * how GetDesc fills the text and whether IsFixedValue treats progress as a state or a sum.
 */
#pragma once

#include "design/table.h"

// Only declared, because design_mission.h includes this header and needs the full
// DesignMissionList. Including it here would close a circle.
struct DesignMissionData;

// Holds the target but no progress, so whoever compares the two must bring the progress along.
struct DesignMissionListData {
    // Tells how to read _linkValue: as the number of a popup, the name of a scene or a tutorial
    // group.
    enum class LinkType { None, Popup, Scene, Tutorial };
    // The rows store these as decimal numbers, so the order matters: None is 0, Pvp 1, Guild 11
    // and CollectionPerfectClear 25. An entry put in the middle would shift the later ones and
    // make existing rows point to other popups; add new ones at the end.
    enum class PopupLinkType {
        None,
        Pvp,
        FastSearch,
        Scroll_Shop,
        Inventory_Character,
        Inventory_Monster,
        Inventory_Item,
        Character_Combine,
        Search,
        DungeonManage,
        Auction_Sell,
        Guild,
        Industry,
        Expedition,
        Rumor,
        Pub,
        Auction_State,
        Auction_Buy,
        CollectionEvent,
        dimension,
        hottime,
        NPCSetting,
        CollectionCharacter,
        CollectionMonster,
        CollectionSpecial,
        CollectionPerfectClear
    };
    /// The vocabulary of all progress reports; the server knows them by number.
    NESTED_ENUM(
        Condition, int, None, Search_Complete, Battle_Monster, Find_Dungeon, Battle_MonsterDefense, Greeting,
        Dungeon_Change_Monster, Dungeon_Change_Character, Get_Gold_Report, Town_Facility, Town_Change_Character,
        New_Area, Guild_Join, Auction_Buy, Book_Character, Book_Monster, Book_Dungeon, Rumor_Show, Rumor_Item,
        Ranking_Win, Expedition_Win, Get_Gold, Character_Get, Character_Promotion, Character_Combine, Character_Upgrade,
        Character_Grade, Monster_Catch, Monster_Catch_Grade, Intimacy, Area_Open, EquipItem_Equip, EquipItem_Make,
        EquipItem_Enchant, Town_LevelUp, Dungeon_LevelUp, Dungeon_Remodel, Find_Essence, Honor_LevelUp, Ranking_RankUp,
        Item_Make, Scroll_Make, HonorInfo_Show, Dungeon_Occupy, Town_Change_Name, Ranking_Reward_Day, Auction_SELL,
        Facility_Upgrade, Town_Facility_Production, GeneralStore_Leave, Skill_Enchant, Pub_Refresh, Monster_Enchant,
        Search_30_Turn, Dungeon_Get_Grade_3, Search_Immediately, Dungeon_Close, Ranking_Reward_Week, Battle_Boss,
        Inventory_Character_Extend, Inventory_Monster_Extend, Inventory_Item_Extend, Search_Popup_Show,
        Find_Boss_Monster, Get_Boss_Reward, Get_Boss_Reward_Up_2, Enchant_Character, Enchant_Character_2,
        Enchant_Character_5, Enchant_Character_8, Enchant_Monster_5, Enchant_Monster_7, Enchant_Monster_10,
        Dungeon_Get_Grade_5, Facility_Upgrade_Level, Facility_Upgrade_Up_10, Play_DimensionTower, Play_DimensionCube,
        Play_Ranking, OtherWorld_MonsterBattle, Item_Magic, Enchant_Item_5, Enchant_Item_10, Enchant_Character_10,
        Clear_DimensionCube_3, Clear_DimensionCube_4, ConstructWorldCamp, Dungeon_Nagotiate, Show_Ads, Fortress_Find,
        Fortress_Reward, Battle_Friend, Battle_Friend_Win, Play_DimensionTower_WithFriend,
        Play_DimensionTower_WithMonster, Clear_DimensionTower, Clear_DimensionTower_WithFriend,
        Clear_DimensionTower_WithMonster, Play_DimensionFragment, Play_DimensionFragment_WithFriend,
        Play_DimensionFragment_WithMonster, Clear_DimensionFragment, Clear_DimensionFragment_WithFriend,
        Clear_DimensionFragment_WithMonster, Find_Dungeon_Grade_4, Find_Dungeon_Grade_5, Find_Dungeon_Grade_6,
        Find_Dungeon_Grade_7, Occupy_Dungeon_Grade_4, Occupy_Dungeon_Grade_5, Occupy_Dungeon_Grade_6,
        Occupy_Dungeon_Grade_7, Destroy_Dungeon_Grade_4, Destroy_Dungeon_Grade_5, Destroy_Dungeon_Grade_6,
        Destroy_Dungeon_Grade_7, Negotiate_Dungeon_Grade_4, Negotiate_Dungeon_Grade_5, Negotiate_Dungeon_Grade_6,
        Negotiate_Dungeon_Grade_7, Find_InviteSanctum_Level_1, Find_InviteSanctum_Level_2, Find_InviteSanctum_Level_3,
        Find_InviteSanctum_Level_4, Find_InviteSanctum_Level_5, Find_EventSanctum_Level_1, Find_EventSanctum_Level_2,
        Find_EventSanctum_Level_3, Find_EventSanctum_Level_4, Find_EventSanctum_Level_5, Make_InviteSanctum_Level_1,
        Make_InviteSanctum_Level_2, Make_InviteSanctum_Level_3, Make_InviteSanctum_Level_4, Make_InviteSanctum_Level_5,
        Make_EventSanctum_Level_1, Make_EventSanctum_Level_2, Make_EventSanctum_Level_3, Make_EventSanctum_Level_4,
        Make_EventSanctum_Level_5, Catch_Monster_Grade_4, Catch_Monster_Grade_5, Catch_Monster_Grade_6,
        Catch_Monster_Grade_7, Catch_Failed_Monster_Grade_4, Catch_Failed_Monster_Grade_5, Catch_Failed_Monster_Grade_6,
        Catch_Failed_Monster_Grade_7, Make_Production_Grade_6, Make_Production_Grade_7, Make_BattleProduction_Grade_6,
        Make_BattleProduction_Grade_7, Make_ExploreProduction_Grade_6, Make_ExploreProduction_Grade_7,
        Make_ManageProduction_Grade_6, Make_ManageProduction_Grade_7, Get_Character_jobGrade_1,
        Get_Character_jobGrade_2, Get_Character_jobGrade_3, Get_Character_jobGrade_4, Get_BattleCharacter_jobGrade_1,
        Get_BattleCharacter_jobGrade_2, Get_BattleCharacter_jobGrade_3, Get_BattleCharacter_jobGrade_4,
        Get_ExploreCharacter_jobGrade_1, Get_ExploreCharacter_jobGrade_2, Get_ExploreCharacter_jobGrade_3,
        Get_ExploreCharacter_jobGrade_4, Get_ManageCharacter_jobGrade_1, Get_ManageCharacter_jobGrade_2,
        Get_ManageCharacter_jobGrade_3, Get_ManageCharacter_jobGrade_4, Combine_Character_jobGrade_1,
        Combine_Character_jobGrade_2, Combine_Character_jobGrade_3, Combine_Character_jobGrade_4,
        Combine_Character_Battle, Combine_Character_Explore, Combine_Character_Manage,
        Make_Production_Accessories_grade_1, Make_Production_Accessories_grade_2, Make_Production_Accessories_grade_3,
        Make_Production_Accessories_grade_4, Make_Production_Accessories_grade_5, Make_Production_Accessories_grade_6,
        Make_Production_Accessories_grade_7, Make_Production_Accessories_grade_8, Make_Production_BattleAccessories,
        Make_Production_ExploreAccessories, Make_Production_ManageAccessories, Find_FortDungeon, Occupy_FortDungeon,
        Destroy_FortDungeon, Negotiate_FortDungeon, Battle_Fortress_Group_1, Occupy_Fortress_Group_1,
        Battle_Fortress_Group_2, Occupy_Fortress_Group_2, Battle_Fortress_Group_3, Occupy_Fortress_Group_3);

    // Keys both the index of all missions and the list inside the group, so it should be unique
    // across groups and not just within one.
    int _id = 0;
    // Refers to a DesignMission row. If that row is missing, the mission can be found by its id
    // but belongs to no group.
    int _missionGroupID = 0;
    // Decides the filing in daily groups only; the missions of other groups are all filed under
    // step 1, whatever stands here.
    int _step = 0;
    // A text id, not the text itself. The string behind it may hold places such as {0}, which
    // GetDesc fills.
    int _desc = 0;
    // Gives _missionValue its meaning: with Monster_Catch_Grade the value names a monster grade,
    // while with Battle_Monster it is shown as a plain number.
    Condition _missionCondition{};
    /// The target, or the id that the condition names.
    int _missionValue = 0;
    // Refers to a DesignItem row. GlobalCalcData reports an id from 1 up that the item table
    // lacks, but the mission stays in its group.
    int _rewardID = 0;
    int _rewardValue = 0;
    LinkType _linkType{};
    /// A `PopupLinkType` or a tutorial group in decimal, or the name of a scene.
    std::string _linkValue;

    // Builds the text anew at each call, so the tables it draws on must be loaded. With a value of
    // 5, a counted mission's text "Win {0} times" becomes "Win 5 times".
    std::string GetDesc() const;
    /// True when progress is a value reached rather than a total counted.
    bool IsFixedValue() const;
};

/// The single missions of all groups.
class DesignMissionList : public Table<DesignMissionListData> {
public:
    // Static because it searches the DesignMission table and not this one. The result can be
    // empty, so test it before use.
    static Shared<DesignMissionData> GetMissionGroup(int missionGroupID);

    // Must wait until missions, groups and items are all loaded. It adds to the groups without
    // clearing them, so it should run once for each set of loaded groups.
    void GlobalCalcData() override;

    // Holds the missions of all groups together; for those of a single group, use the lists in
    // DesignMissionData.
    Index<> _dicDesignMission;

private:
    // Keeps the group as a bare id; the joining waits for GlobalCalcData.
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
