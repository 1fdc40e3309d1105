/*
 * Answers from constant tables which marks a card may show, which it hides on a redraw and how
 * long it must be held. Admits picks the tables by the card's kind and searches their rows for the
 * pair of type and badge; BaseCard::ShowIfAdmitted relies on it through isChildState. OwnBadges
 * feeds the reset in BaseCard::Redraw, and LongPressTime sets the hold time in BaseCard::Assign.
 * Nothing here changes at run time, so the functions may be called in any order.
 */
#include "ui/cards/card_badges.h"

// Named, so that the short names stay out of the rest of the translation unit.
namespace card_rules {
namespace {

using enum CardType;
using enum Badge;

// Every type in a row admits every badge in that row. Rows add up: a type named in several rows
// gets the marks of all of them.
struct Admission {
    List<CardType> types;
    List<Badge> badges;
};

// clang-format off
const Admission kCharacterBadges[] = {
    {{Character_Normal}, {AlbumDate}},
    {{Character_FastSearch_SelectItem}, {New, Ing, Disable}},
    {{Character_Search_SelectItem}, {New, Select, SearchTurn}},
    {{Character_Battle_Selected}, {Hide, Bonus}},
    {{Character_Battle_SelectItem, Character_Sacntum_SelectItem, Character_Sacntum_Search_SelectItem},
     {New, Select, Bonus}},
    {{Character_BattleScene}, {Bonus}},
    {{Character_Dungeon_Selected, Character_Town_Selected, Character_Camp_Selected, Character_AgitFacility_Selected},
     {Choose}},
    {{Character_Dungeon_SelectItem, Character_Essence_Occupy_SelectItem, Character_Essence_SelectItem,
      Character_Camp_SelectItem, Character_WatchHouse_SelectItem, Character_Suppressor_SelectItem,
      Character_AgitFacility_SelectItem},
     {New, Select}},
    {{Character_Town_SelectItem, Character_Combine_SelectItem, Character_Artifact_SelectItem}, {New, Select, Ing}},
    {{Character_Pub, Character_Enchant_SelectItem, Character_ItemUpgrade_SelectItem}, {Select}},
    {{Character_Inventory_SelectItem, Character_Inventory_Leader_SelectItem, Character_Sell_SelectItem,
      Character_HonorVestiture_Stuff_SelectItem},
     {New, Select, Ing, Promotion}},
    {{Character_Essence_Occupy_Selected}, {Hide}},
    {{Character_Essence_Selected, Character_WatchHouse_Selected, Character_Suppressor_Selected,
      Character_Artifact_Selected},
     {Choose, Hidden}},
    {{Character_ChooseGet}, {Select, AlbumDate}},
    {{Character_Registration_Selected}, {Choose, Dead}},
    {{Character_Registration_SelectItem, Character_Registration_BattleSelectItem}, {Select, Hide, Dead}},
    {{Character_Sacntum_Selected}, {Select, Choose, Hidden, Bonus}},
};

// A type that is in no row admits nothing on a monster card; Monster_Catch is one of these.
const Admission kMonsterBadges[] = {
    {{Monster_Normal}, {AlbumDate}},
    {{Monster_Battle_EnemyMonster, Monster_Essence_Occupy_Selected}, {Hide}},
    {{Monster_Battle_Ready, Monster_CampVisit_Selected}, {Select}},
    {{Monster_Dungeon, Monster_Dungeon_Selected, Monster_DungeonList_Selected}, {Choose, Attribute}},
    {{Monster_Dungeon_SelectItem}, {New, Select, Ing, Condition, Attribute}},
    {{Monster_Dungeon_VisitorInfo}, {Attribute}},
    {{Monster_Inventory_Selected, Monster_Duegon_Attack}, {Ing}},
    {{Monster_Inventory_SelectItem, Monster_Sell_SelectItem, Monster_Essence_Occupy_SelectItem,
      Monster_Essence_SelectItem, Monster_HonorVestiture_Stuff_SelectItem, Monster_GuildItemSell_SelectItem},
     {New, Select, Ing}},
    {{Monster_Inventory_SelectItem_Condition}, {New, Select, Ing, Condition}},
    {{Monster_Sell_Selected}, {Ing, Condition}},
    {{Monster_BossKill}, {KillCount}},
    {{Monster_SearchDrop}, {DropInfo}},
    {{Monster_Enchant_SelectItem}, {Select, Ing}},
    {{Monster_Essence_Selected, Monster_Camp_Selected}, {Choose}},
    {{Monster_ChooseGet}, {Select, AlbumDate}},
    {{Monster_Battle_HpMonster}, {Hide, Hp}},
};

/// On both cards that show an item.
const Admission kItemBadges[] = {
    {{Item_Normal, Item_Sell_Selected, Item_Inventory_Selected, Item_Inventory_Selected_Ring,
      Item_Inventory_Selected_Necklace, Item_Inventory_Selected_Earring, Item_Character_Inventory_Other_ToolTip,
      Item_Character_Inventory_Other_ToolTip_Ring, Item_Character_Inventory_Other_ToolTip_Necklace,
      Item_Character_Inventory_Other_ToolTip_Earring, Item_EquipIventory_SelectItem, Item_EquipIventory_SelectItem_Ring,
      Item_EquipIventory_SelectItem_Necklace, Item_EquipIventory_SelectItem_Earring, Item_Auction_Sell, Item_mail,
      Item_Report, Item_BossDrop, Item_Shop_ETC, Item_RandomboxDrop},
     {StackLabel}},
    {{Item_Sell_SelectItem}, {New, Prohibition, StackLabel}},
    {{Item_Inventory_SelectItem}, {New, Select, StackLabel, EnchantBonusEnable}},
    {{Item_Check_Condition, Item_Expedition_Reward, Item_Reward}, {Prohibition, StackLabel}},
    {{Item_Character_Inventory, Item_Character_Inventory_ToolTip, Item_Upgrade, Item_Enchant}, {Plus, StackLabel}},
    {{Item_Character_Inventory_Ring, Item_Character_Inventory_Necklace, Item_Character_Inventory_Earring,
      Item_Character_Inventory_ToolTip_Ring, Item_Character_Inventory_ToolTip_Necklace,
      Item_Character_Inventory_ToolTip_Earring},
     {AccesspryPlus, StackLabel}},
    {{Item_Explore}, {Rumor, StackLabel}},
    {{Item_ExploreReward}, {Rumor, StackLabel, Intimacy}},
    {{Item_Dungeon}, {Prohibition, DungeonLevelUp, StackLabel, CharacterProduce}},
    {{Item_DungeonOccupy}, {Prohibition, DungeonLevelUp, StackLabel}},
    {{Item_Facility}, {Select, StackLabel, FacilityLevel}},
    {{Item_SearchDrop}, {Rumor, StackLabel, DropInfo}},
    {{Item_Upgrade_Select, Item_Upgrade_Select_Ring, Item_Upgrade_Select_Necklace, Item_Upgrade_Select_Earring},
     {Select, StackLabel, EnchantBonusEnable}},
    {{Item_AlchemySelectItem}, {Select, FacilityLevel}},
    {{Item_GuildItemSell_SelectItem}, {New, Select, Prohibition, StackLabel}},
};

// Searched in addition to kItemBadges, and for CardKind::Item only. Item_Expedition_Reward
// therefore takes Prohibition and StackLabel from there and Select from here, whereas an
// ItemCharacter card of the same type gets no Select.
const Admission kPlainItemBadges[] = {
    {{Item_Normal, Item_Event}, {StackLabel, AlbumDate}},
    {{Item_GeneralStore}, {StackLabel}},
    {{Item_ItemGachaReward, Item_BattlePass_Reward}, {Prohibition, StackLabel}},
    {{Item_Expedition_Reward}, {Select}},
    {{Item_TradeCenter}, {Select, StackLabel, FacilityLevel, SoldOut}},
    {{Item_HotTime}, {StackLabel, HotTime}},
    {{Item_Bonus}, {StackLabel, Bonus}},
    {{Item_Camp_Reward}, {StackLabel, DropInfo}},
};

// The addition to kItemBadges for CardKind::ItemCharacter. An Item card of this type finds no row
// and admits nothing.
const Admission kHeroItemBadges[] = {{{Item_Character_Dimension}, {Prohibition}}};

const Admission kSkillBadges[] = {{{Skill_Normal, Skill_CharacterInfo, Skill_Lord}, {Prohibition, Select}}};

/// What each kind of card counts as its own marks. Its other children, and a mark whose child is named otherwise (the
/// monster's "HP"), are looked after by whatever shows them.
const Badge kOwnCharacterBadges[] = {New, Select, Ing, BattleStat, ExploreStat, ManageStat, Restriction, Choose,
                                     BattleIcon, Disable, SearchTurn, Promotion, Hide, Hidden, Dead, LeaderMark, Friend,
                                     Bonus, AlbumDate};
// Contains every badge that kMonsterBadges can admit. A badge added there belongs here too, or the
// reset will pass over it when the card is reused for another type.
const Badge kOwnMonsterBadges[] = {New, Select, Ing, BattleStat, ManageStat, Choose, BattleIcon, Condition, KillCount,
                                   Attribute, DropInfo, Hide, Hidden, Hp, AlbumDate};
// Covers the badges of both kItemBadges and kPlainItemBadges, since an Item card can admit from
// either.
const Badge kOwnItemBadges[] = {New, Select, Prohibition, Plus, AccesspryPlus, Rumor, DungeonLevelUp, StackLabel,
                                Intimacy, DropInfo, CharacterProduce, FacilityLevel, SoldOut, HotTime, Bonus,
                                EnchantBonusEnable, AlbumDate};
// SoldOut, HotTime, Bonus and AlbumDate can be absent because they occur only in kPlainItemBadges,
// which this kind does not use. The reset touches no mark outside this list.
const Badge kOwnItemCharacterBadges[] = {New, Select, Prohibition, Plus, Rumor, DungeonLevelUp, StackLabel, Intimacy,
                                         DropInfo, CharacterProduce, FacilityLevel};
// Use is in no row of kSkillBadges, so Admits gives false for it on a skill card; a redraw still
// hides it.
const Badge kOwnSkillBadges[] = {Prohibition, Select, Use};
// clang-format on

bool Lists(std::span<const Admission> table, CardType type, Badge badge) {
    // Badge and type must meet in the same row; finding them in two different rows does not count.
    return std::ranges::any_of(
        table, [&](const Admission& row) { return row.badges.Contains(badge) && row.types.Contains(type); });
}

/// These cards do something else on a tap.
bool NeedsLongTouch(CardType type) {
    // The two ranges follow the order in which CardType is declared. The first spans the twelve
    // Item_Character_Inventory types. The second also takes in the Item_EquipIventory_SelectItem
    // types that lie between its ends, so a type inserted there would get the long hold as well.
    return (type >= Item_Character_Inventory && type <= Item_Character_Inventory_Other_ToolTip_Earring) ||
           (type >= Item_Expedition_Reward && type <= Item_Reward) ||
           IsOneOf(type, {Character_Battle_Selected, Character_Battle_SelectItem, Character_Dungeon_SelectItem,
                          Character_Town_SelectItem, Character_Combine_SelectItem, Character_Enchant_SelectItem,
                          Character_Registration_SelectItem, Character_Registration_BattleSelectItem,
                          Character_Sacntum_SelectItem, Character_Sacntum_Search_SelectItem}) ||
           IsOneOf(type, {Monster_Battle_EnemyMonster, Monster_BattleScene, Monster_Battle_Ready,
                          Monster_Dungeon_SelectItem, Monster_SearchDrop, Monster_Battle_HpMonster}) ||
           IsOneOf(type, {Item_Sell_SelectItem, Item_Inventory_SelectItem, Item_Report, Item_BossDrop,
                          Item_RandomboxDrop, Item_GuildItemSell_SelectItem, Item_Event, Item_Character_Dimension,
                          Item_Camp_Reward, Item_BattlePass_Reward, Skill_CharacterInfo, Skill_Lord});
}

}  // namespace
}  // namespace card_rules

// The type need not belong to the kind: a monster type on a Character card is simply found in no
// row and admits nothing. The two item kinds share kItemBadges and differ only in the second
// table.
bool Admits(CardKind kind, CardType type, Badge badge) {
    using namespace card_rules;
    switch (kind) {
    case CardKind::Character: return Lists(kCharacterBadges, type, badge);
    case CardKind::Monster: return Lists(kMonsterBadges, type, badge);
    case CardKind::Item: return Lists(kItemBadges, type, badge) || Lists(kPlainItemBadges, type, badge);
    case CardKind::ItemCharacter: return Lists(kItemBadges, type, badge) || Lists(kHeroItemBadges, type, badge);
    case CardKind::Skill: return Lists(kSkillBadges, type, badge);
    }
    // Reached only by a value that is none of the five enumerators.
    return false;
}

// The span refers to a constant array that lives as long as the program, so a caller may keep it.
// BaseCard::ResetBadges looks up a child by each badge's name, so the order of the entries has no
// effect.
std::span<const Badge> OwnBadges(CardKind kind) {
    using namespace card_rules;
    switch (kind) {
    case CardKind::Character: return kOwnCharacterBadges;
    case CardKind::Monster: return kOwnMonsterBadges;
    case CardKind::Item: return kOwnItemBadges;
    case CardKind::ItemCharacter: return kOwnItemCharacterBadges;
    case CardKind::Skill: return kOwnSkillBadges;
    }
    return {};
}

// Gives 0.8 seconds for Character_FastSearch_SelectItem, 0.65 / 2 = 0.325 for Item_GeneralStore
// and 0.65 for the types that NeedsLongTouch accepts. For the rest, BaseCard::Assign keeps the
// time it already has.
std::optional<float> LongPressTime(CardType type) {
    using namespace card_rules;
    if (type == Character_FastSearch_SelectItem) return 0.8f;
    if (type == Item_GeneralStore) return kLongTouchTime / 2;
    return NeedsLongTouch(type) ? std::optional(kLongTouchTime) : std::nullopt;
}

// Works on the enumerator's name, so renaming a type can change the answer:
// Item_Upgrade_Select_Earring gives "Earring", while Item_Upgrade_Select gives "".
std::string_view AccessoryOf(CardType type) {
    const std::string name = EnumName(type);
    for (const std::string_view accessory : {"Ring", "Necklace", "Earring"}) {
        // The match is case-sensitive, so "Ring" does not catch a name ending in "Earring". The
        // returned view refers to a string literal, not to the local name, and so stays valid
        // after the return.
        if (name.ends_with(accessory)) return accessory;
    }
    return "";
}
