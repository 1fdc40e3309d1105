#pragma once

#include "platform/runtime/runtime.h"

/// Something that will be ready while the player is away.
struct LocalPushObject {
    std::string_view name;
    int _title;
    int _msg;
    /// From now; below 1 when the moment has passed.
    std::int64_t _second;
};

/// The kinds that the player has switched on and whose moment is known.
List<LocalPushObject> WantedLocalPushes();
