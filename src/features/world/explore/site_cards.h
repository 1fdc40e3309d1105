#pragma once

#include "platform/widgets/widgets.h"

struct DesignDungeonData;
struct DesignEssenceProductionData;
struct EventSanctumData;

// Cards for the sites that an exploration can find. Each is a button as large as a monster card.

/// Whether a dungeon card shows the dungeon's grade and its fallen event beside its icon and name.
enum class SiteMarks { All, None };

/// The list of what an area can yield shows a fortress by its icon and name alone.
Node& AddDungeonCard(Node& parent, const DesignDungeonData& dungeon, SiteMarks marks = SiteMarks::All);
/// The same, with no grade mark on a fortress: the summary of finds and the quick expedition show it so.
Node& AddDungeonCardWithoutFortressGrade(Node& parent, const DesignDungeonData& dungeon);
Node& AddEssenceCard(Node& parent, const DesignEssenceProductionData& essence);
Node& AddSanctumCard(Node& parent, const EventSanctumData& sanctum);
