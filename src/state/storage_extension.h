#pragma once

#include "platform/runtime/runtime.h"

/// The price of a storage's next extension, by its configuration key; nothing when no more room can be bought.
std::optional<int> ExtensionPrice(const std::string& key, int extensionsBought);
