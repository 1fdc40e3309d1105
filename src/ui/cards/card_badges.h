#pragma once

#include "ui/cards/card_type.h"

/// The marks that depend on a card's type, named as the cards' children are.
NAMED_ENUM(Badge, int, New, Select, Ing, BattleStat, ExploreStat, ManageStat, Restriction, Choose, BattleIcon, Disable,
           SearchTurn, Promotion, Hide, Hidden, Dead, LeaderMark, Friend, Bonus, AlbumDate, Condition, KillCount,
           Attribute, DropInfo, Hp, Prohibition, Plus, AccesspryPlus, Rumor, DungeonLevelUp, StackLabel, Intimacy,
           CharacterProduce, FacilityLevel, SoldOut, HotTime, EnchantBonusEnable, Use);

enum class CardKind { Character, Monster, Item, ItemCharacter, Skill };

bool Admits(CardKind kind, CardType type, Badge badge);
/// The marks of a kind of card, which it hides whenever it is set; the marks of other kinds it leaves alone.
std::span<const Badge> OwnBadges(CardKind kind);
/// The seconds that a card of this type must be held; nothing for a type that leaves the card's time alone.
std::optional<float> LongPressTime(CardType type);
/// "Ring", "Necklace" or "Earring" for an accessory slot, else "".
std::string_view AccessoryOf(CardType type);

constexpr float kLongTouchTime = 0.65f;
