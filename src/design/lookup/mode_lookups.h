#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for the dimension, cube, corridor, fragment and library modes.
class ModeLookups {};
