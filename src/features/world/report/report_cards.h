#pragma once

#include <optional>

#include "platform/widgets/widgets.h"

class BaseCardToolTip;
class Item;
class ItemCard;
class MonsterCard;
struct ItemReportTownPramOutPutData;
struct World;

// Cards for what a report has found. Those of monsters and sites are named after their area, and lead to the find.

/// The report's views open the tool tip on a long press, as their cards scroll; the result of one area opens it at
/// once.
ItemCard& AddFoundItemCard(Node& parent, const ItemReportTownPramOutPutData& line, BaseCardToolTip* toolTip,
                           bool isLongTouch);
ItemCard& AddBookCard(Node& parent, const Item& book);
/// What a found monster's card takes from the found one's design row: its enchantment, as every list of finds shows
/// it, or also its skill level on all five skills, as the greeting's list shows it.
enum class FoundLevels { Enchantment, EnchantmentAndSkills };
/// The monster found in the area, or, in the report's row of one area, the monster of that report shown with the
/// found one's levels.
MonsterCard& AddFoundMonsterCard(Node& parent, const World& area, std::optional<int> shownMonsterId = std::nullopt,
                                 FoundLevels levels = FoundLevels::Enchantment);
/// The same on the one card of `holder`, which may have shown another area's monster before, with the enchantment.
MonsterCard& ShowFoundMonsterCard(Node& holder, const World& area);
/// A special dungeon shimmers when `isAnimated`.
Node& AddFoundDungeonCard(Node& parent, const World& area, bool isAnimated);
/// Null when the essence has no row.
Node* AddFoundEssenceCard(Node& parent, const World& area, int essenceId);
/// One for each of the two tables that has a row of that id, the invitation last. With `opensOnlyHeld`, as in the
/// report's row of one area, a card opens the sanctum only while the account holds it.
List<Node*> AddFoundSanctumCards(Node& parent, const World& area, int eventEssenceId, bool opensOnlyHeld);

/// Offers to occupy the dungeon or fortress that has been found in an area.
void OpenFoundDungeon(const World& area);
