#pragma once

#include "platform/runtime/runtime.h"

/// Sends `WWWExtendItemStorage`.
inline void RequestItemStorageExtension() { NotBuilt(); }
