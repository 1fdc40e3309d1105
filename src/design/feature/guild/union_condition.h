#pragma once

#include "platform/runtime/runtime.h"

/// What counts towards a union. The server knows them by number.
NAMED_ENUM(UnionCondition, int, None, Search_Complete, Battle_Monster, Find_Dungeon, Battle_MonsterDefense, Greeting,
           Dungeon_Change_Monster, Dungeon_Change_Character, Get_Gold_Report, Town_Facility, Town_Change_Character,
           New_Area, Guild_Join, Auction_Buy, Book_Character, Book_Monster, Book_Dungeon, Rumor_Show, Rumor_Item,
           Ranking_Win, Expedition_Win, Get_Gold, Character_Get, Character_Promotion, Character_Combine,
           Character_Upgrade, Character_Grade, Monster_Catch, Monster_Catch_Grade, Intimacy, Area_Open, EquipItem_Equip,
           EquipItem_Make, EquipItem_Enchant, Town_LevelUp, Dungeon_LevelUp, Dungeon_Remodel, Essence_Production_Take,
           Honor_LevelUp, Ranking_RankUp, Item_Make, Scroll_Make, HonorInfo_Show, Dungeon_Occupy, Town_Change_Name,
           Ranking_Reward_Day, Auction_SELL, Facility_Upgrade, Town_Facility_Production, GeneralStore_Leave,
           Skill_Enchant, Pub_Refresh, Monster_Enchant, Search_30_Turn, Dungeon_Get_Grade_3, Search_Immediately,
           Dungeon_Close, Ranking_Reward_Week, Battle_Boss, Inventory_Character_Extend, Inventory_Monster_Extend,
           Inventory_Item_Extend, Search_Popup_Show, Find_Boss_Monster, Get_Boss_Reward, Get_Boss_Reward_Up_2,
           Enchant_Character, Enchant_Character_2, Enchant_Character_5, Enchant_Character_8, Enchant_Monster_5,
           Enchant_Monster_7, Enchant_Monster_10, Dungeon_Get_Grade_5, Facility_Upgrade_Level, Facility_Upgrade_Up_10,
           Search_Area_Time = 201, Intimacy_Area, Boss_Lose_Crowd, Boss_Lose_Ashwood, Have_Myth_Character,
           Have_OverLevel_Character, Visit_Shop, Show_Ads, Pvp_WinCombo, Get_Expendition_Gold, Again_Expendition_Count,
           Buy_GeneralStore, Have_Gold, Have_Item_Count, Use_Cash, Have_Popular_Monster, Guild_FriendShip_Count,
           Reset_Industry_Count, Event_Dungeon_Attacked_Count, Have_Facebook_Friend, Battle_ALL_Guardman_Count,
           Battle_ALL_Sowrdman_Count, Battle_ALL_Archer_Count, Battle_ALL_Wizard_Count, Change_Battle_Character,
           Renewal_Pvp, Battle_Remain_Hp, Battle_Remain_Healer_One, Expedition_Count, Open_Notice = 302, Get_CubeAp,
           Buy_TraceCenter, Have_GuardPost, Have_GuardPost_BonusCharacter, Died_OtherWorld, LevelUp_Lord,
           Occupy_Special, Construct_Camp, Occupy_Fortress, Active_FacilitySpecial, Get_Gold_FacilitySpecial,
           AdventureCount, Establish_UnionCount);
