#pragma once

#include "platform/runtime/runtime.h"

/// The state of the library mode.
class LibraryManager {
public:
    static LibraryManager& Instance() { return Service<LibraryManager>(); }

    int _libraryAPCount() const { return NotBuilt::Quietly(); }
    TimeSpan _libraryAPRemainTime() const { return NotBuilt::Quietly(); }

    int _libraryAPMax = 0;
};
