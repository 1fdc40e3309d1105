#pragma once

#include "platform/runtime/runtime.h"

// These send `WWWExtendCharacterStorage`, `WWWExtendMonsterStorage` and `WWWExtendItemStorage`.
inline void RequestCharacterStorageExtension() { NotBuilt(); }
inline void RequestMonsterStorageExtension() { NotBuilt(); }
inline void RequestItemStorageExtension() { NotBuilt(); }
