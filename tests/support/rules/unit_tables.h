#pragma once

#include "model/character.h"
#include "support/rules/tables.h"

/// Loads hero, monster or item rows with the dates that those tables demand filled in.
void LoadDatedTable(std::string_view className, std::string_view rows);

/// One enchant row for each of the heroes that adds nothing. Every hero design has enchant rows, which its highest
/// enchant level is read from; tables that are not about enchanting give their heroes these.
std::string PlainEnchantRows(std::initializer_list<int> heroIds);

/// Sets every stat balance to 1 and leaves every battle tuning value at its built-in value.
void SetNeutralBalance();

/// A few heroes with round numbers, and everything that can raise their stats. Hero 1 is a swordsman, 2 the lord and 3
/// a guardsman; a hero of level n has n growth steps.
void LoadHeroTables();

/// Hero 1 with something from each of those tables.
Shared<Character> MakeEquippedHero();

Shared<Item> MakeItem(int designId, int enchantLevel = 0, int magicId = 0);
