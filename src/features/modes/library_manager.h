#pragma once

#include "features/modes/mode_records.h"

/// The player's books and action points in the library.
class LibraryManager {
public:
    static LibraryManager& Instance() { return Service<LibraryManager>(); }

    void Destroy() { *this = {}; }
    void SetLibraryStatus(const List<LibraryStatusData>& list) { _libraryStatusList = list; }
    std::optional<LibraryStatusData> TryLibraryStatusData(int libraryId) const;
    /// Reads the stored times at which the points will be full, and forgets those that have passed.
    void LoadAPTime();

    /// The points are filled up at midnight.
    int _libraryAPCount() const;
    TimeSpan _libraryAPRemainTime() const;

    DimensionAPInfo _libraryAP;
    int _libraryAPMax = 0;
    List<LibraryStatusData> _libraryStatusList;
    OrderedMap<int, DateTime> _libraryAPFullTimeDic;
};
