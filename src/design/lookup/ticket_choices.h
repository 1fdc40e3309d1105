#pragma once

#include "design/table.h"

struct DesignCharacterData;
struct DesignItemData;
struct DesignMonsterData;

/// What a choice ticket offers, before the player's own filter. The mailbox's choice popups show these, and the server
/// grants only one of them.
namespace TicketChoices {

/// Heroes of every job type that the ticket allows, by their order.
List<Shared<DesignCharacterData>> Heroes(const DesignItemData& ticket);
/// Monsters of every fight type, in table order.
List<Shared<DesignMonsterData>> Monsters(const DesignItemData& ticket);
/// Equipment of every kind, in table order.
List<Shared<DesignItemData>> Equipment(const DesignItemData& ticket);

}  // namespace TicketChoices
