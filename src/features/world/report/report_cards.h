#pragma once

#include "platform/widgets/widgets.h"

class BaseCardToolTip;
class Item;
class ItemCard;
class MonsterCard;
struct ItemReportTownPramOutPutData;
struct World;

// Cards for what a report has found. Those of monsters and sites are named after their area, and lead to the find.

ItemCard& AddFoundItemCard(Node& parent, const ItemReportTownPramOutPutData& line, BaseCardToolTip* toolTip = nullptr);
ItemCard& AddBookCard(Node& parent, const Item& book);
MonsterCard& AddFoundMonsterCard(Node& parent, const World& area);
/// The same on the one card of `holder`, which may have shown another area's monster before.
MonsterCard& ShowFoundMonsterCard(Node& holder, const World& area);
/// A special dungeon shimmers when `isAnimated`.
Node& AddFoundDungeonCard(Node& parent, const World& area, bool isAnimated);
/// Null when the essence has no row.
Node* AddFoundEssenceCard(Node& parent, const World& area, int essenceId);
/// One for each of the two tables that has a row of that id, the invitation last.
List<Node*> AddFoundSanctumCards(Node& parent, const World& area, int eventEssenceId);

/// Offers to occupy the dungeon or fortress that has been found in an area.
void OpenFoundDungeon(const World& area);
