#pragma once

#include "platform/runtime/runtime.h"

/// Sends `WWWExtendItemStorage`.
void RequestItemStorageExtension();
