#pragma once

#include "platform/widgets/widgets.h"

struct DesignDungeonData;
struct DesignEssenceProductionData;
struct EventSanctumData;

// Cards for the sites that an exploration can find. Each is a button as large as a monster card.

Node& AddDungeonCard(Node& parent, const DesignDungeonData& dungeon);
/// The same, with no grade mark on a fortress: the summary of finds and the quick expedition show it so.
Node& AddDungeonCardWithoutFortressGrade(Node& parent, const DesignDungeonData& dungeon);
Node& AddEssenceCard(Node& parent, const DesignEssenceProductionData& essence);
Node& AddSanctumCard(Node& parent, const EventSanctumData& sanctum);
