#pragma once

#include "features/modes/mode_records.h"
#include "model/item.h"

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
    /// The open book, and what its last battle left to be shown.
    int _libraryId = 0;
    int _libraryAfterScenario = 0;
    std::int16_t _clearStage = 0;
    List<Shared<Item>> _libraryRewardList;
    /// The buffs bought for the next battle, by the stage's buff positions.
    List<bool> _libraryPurchaseBuff;
    List<LibraryStatusData> _libraryStatusList;
    OrderedMap<int, DateTime> _libraryAPFullTimeDic;
};
