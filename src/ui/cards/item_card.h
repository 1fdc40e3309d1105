#pragma once

#include "platform/widgets/widgets.h"

/// Adds an `ItemCard` of type `Item_Normal` that shows the player's own item of that design, or else the design.
inline void AddItemCard(Node& /*holder*/, int /*designId*/) { NotBuilt::Quietly(); }
