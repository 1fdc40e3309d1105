/*
 * Lists the roles a card can play and sorts them into groups by their position in the list. The
 * declared order is therefore part of the logic: the three predicates compare against the markers
 * Character_Size, Monster_Size and Item_Size, and NeedsLongTouch in card_badges.cpp tests two
 * ranges of item types. A new type has to stand inside its group, before the group's marker, for
 * the right predicate to accept it. The names count too, since AccessoryOf reads their endings.
 */
#pragma once

#include "platform/runtime/runtime.h"

/// The role of a card. `…_Selected` is a slot of a party or an assignment, `…_SelectItem` a card to choose from.
NAMED_ENUM(CardType, int, Card_None, Character_Normal, Character_FastSearch_SelectItem, Character_Search_SelectItem,
           Character_Search_Result, Character_Search_Information, Character_Battle_Selected,
           Character_Battle_SelectItem, Character_BattleScene, Character_Dungeon_Selected, Character_Dungeon_SelectItem,
           Character_Town_Selected, Character_Town_SelectItem, Character_Pub, Character_Inventory_Selected,
           Character_Inventory_SelectItem, Character_Inventory_Leader_SelectItem, Character_Sell_Selected,
           Character_Sell_SelectItem, Character_Combine_Seleted, Character_Combine_SelectItem, Character_Upgrade,
           Character_Promotion, Character_Gacha, Character_Equip_Selected, Character_Enchant_Selected,
           Character_Enchant_SelectItem, Character_Essence_Occupy_Selected, Character_Essence_Occupy_SelectItem,
           Character_Essence_Selected, Character_Essence_SelectItem, Character_ChooseGet,
           Character_ItemUpgrade_SelectItem, Character_Camp_Selected, Character_Camp_SelectItem,
           Character_WatchHouse_Selected, Character_WatchHouse_SelectItem, Character_Registration_Selected,
           Character_Registration_SelectItem, Character_Registration_BattleSelected,
           Character_Registration_BattleSelectItem, Character_Sacntum_Selected, Character_Sacntum_SelectItem,
           Character_Suppressor_Selected, Character_Suppressor_SelectItem, Character_AgitFacility_Selected,
           Character_AgitFacility_SelectItem, Character_HonorVestiture_Stuff_Selected,
           Character_HonorVestiture_Stuff_SelectItem, Character_Artifact_Selected, Character_Artifact_SelectItem,
           Character_Sacntum_Search_SelectItem, Character_Size, Monster_Normal, Monster_DefenseRegion,
           Monster_DugeonOccupy, Monster_Battle_EnemyMonster, Monster_BattleScene, Monster_Battle_Ready, Monster_Catch,
           Monster_Dungeon, Monster_Dungeon_Selected, Monster_Dungeon_SelectItem, Monster_Dungeon_VisitorInfo,
           Monster_DungeonList_Selected, Monster_Inventory_Selected, Monster_Inventory_SelectItem,
           Monster_Inventory_SelectItem_Condition, Monster_Sell_Selected, Monster_Sell_SelectItem,
           Monster_Duegon_Attack, Monster_Expedition_Duegon, Monster_BossKill, Monster_SearchDrop,
           Monster_Enchant_Selected, Monster_Enchant_SelectItem, Monster_Essence_Occupy_Selected,
           Monster_Essence_Occupy_SelectItem, Monster_Essence_Selected, Monster_Essence_SelectItem, Monster_ChooseGet,
           Monster_Battle_HpMonster, Monster_HonorVestiture_Stuff_Selected, Monster_HonorVestiture_Stuff_SelectItem,
           Monster_GuildItemSell_SelectItem, Monster_Camp_Selected, Monster_CampVisit_Selected, Monster_Size,
           Item_Normal, Item_Sell_Selected, Item_Sell_SelectItem, Item_Inventory_Selected, Item_Inventory_SelectItem,
           Item_Inventory_Selected_Ring, Item_Inventory_Selected_Necklace, Item_Inventory_Selected_Earring,
           Item_Check_Condition, Item_Character_Inventory, Item_Character_Inventory_ToolTip,
           Item_Character_Inventory_Other_ToolTip, Item_Character_Inventory_Ring, Item_Character_Inventory_Necklace,
           Item_Character_Inventory_Earring, Item_Character_Inventory_ToolTip_Ring,
           Item_Character_Inventory_ToolTip_Necklace, Item_Character_Inventory_ToolTip_Earring,
           Item_Character_Inventory_Other_ToolTip_Ring, Item_Character_Inventory_Other_ToolTip_Necklace,
           Item_Character_Inventory_Other_ToolTip_Earring, Item_Explore, Item_ExploreReward, Item_Expedition_Reward,
           Item_EquipIventory_SelectItem, Item_EquipIventory_SelectItem_Ring, Item_EquipIventory_SelectItem_Necklace,
           Item_EquipIventory_SelectItem_Earring, Item_Reward, Item_Dungeon, Item_DungeonOccupy, Item_Facility,
           Item_Auction_Sell, Item_Auction_Sell_BUY, Item_mail, Item_SearchDrop, Item_Report, Item_BossDrop,
           Item_Shop_ETC, Item_Shop_Image, Item_Upgrade, Item_Enchant, Item_Upgrade_Select, Item_Upgrade_Select_Ring,
           Item_Upgrade_Select_Necklace, Item_Upgrade_Select_Earring, Item_RandomboxDrop, Item_TradeCenter,
           Item_AlchemySelectItem, Item_AgitSupportSelectItem, Item_GeneralStore, Item_Invite_Sanctum, Item_HotTime,
           Item_Bonus, Item_ItemGachaReward, Item_HonorVeistiture, Item_HonorVeistiture_Ring,
           Item_HonorVeistiture_Necklace, Item_HonorVeistiture_Earring, Item_GuildItemSell_SelectItem, Item_Event,
           Item_Size, Skill_Normal, Skill_CharacterInfo, Skill_Lord, Item_Character_Dimension, Item_Camp_Reward,
           Item_Normal_Simple, Item_BattlePass_Reward, Card_Size);

// Card_None comes first and lies outside the range, so it belongs to no group. The upper bound is
// inclusive, so the marker Character_Size passes as well. Character_Sacntum_Search_SelectItem is
// the last role before it; a role added after the marker would count as a monster.
constexpr bool isCharacterType(CardType type) { return type > CardType::Card_None && type <= CardType::Character_Size; }
// Starts just past Character_Size, so no type passes both this and isCharacterType. Monster_Normal
// is the first to pass and the marker Monster_Size the last.
constexpr bool isMonsterType(CardType type) {
    return type > CardType::Character_Size && type <= CardType::Monster_Size;
}
// Goes by position, not by the prefix of the name. Item_Event, the last role before the marker,
// passes. Item_Character_Dimension, Item_Camp_Reward, Item_Normal_Simple and
// Item_BattlePass_Reward are declared after Item_Size and give false, as do the three Skill types.
constexpr bool isItemType(CardType type) { return type > CardType::Monster_Size && type <= CardType::Item_Size; }

// Suits sets that are scattered over the declared order, where a range test would take in other
// types too. The order of the list and repeats in it make no difference, and an empty list gives
// false.
inline bool IsOneOf(CardType type, std::initializer_list<CardType> types) {
    return std::ranges::find(types, type) != types.end();
}
