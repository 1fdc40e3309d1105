#pragma once

#include "model/item.h"

/// Sends `WWWUseItem` for one of a name-change item.
inline void RequestNameChangeByItem(const Shared<Item>& /*item*/, const std::string& /*userName*/) { NotBuilt(); }
