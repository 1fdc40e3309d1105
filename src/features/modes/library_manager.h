#pragma once

#include "protocol/modes/library_records.h"

struct DesignLibraryData;

/// The player's books and action points in the library, and what the last page battle left to be shown. It dies at
/// every login, so keep no pointer to it.
class LibraryManager {
public:
    static LibraryManager& Instance() { return Service<LibraryManager>(); }

    void Destroy() { *this = {}; }

    // Statuses.
    void SetLibraryStatus(const List<LibraryStatusData>& list) { _libraryStatusList = list; }
    /// Replaces the book's status, which moves to the end of the list, or adds it.
    void AddLibraryStatus(const LibraryStatusData& status);
    std::optional<LibraryStatusData> TryLibraryStatusData(int libraryId) const;
    /// Counts the cleared pages of the book being read into its status.
    void UpdateSelectLibrary(int libraryId);

    // When the points will be full.
    /// Remembers the time for the notification of full points, where the player has asked for it.
    void AddAPFulTime(const DesignLibraryData& book, DateTime apTime);
    /// False when the points are full, or will be only after the book has ended.
    bool GetAPFullTime(const DesignLibraryData* book, DateTime lastUpdateTime, DateTime& fullTime) const;
    void SaveAPTime() const;
    /// Reads the stored times at which the points will be full, and forgets those that have passed.
    void LoadAPTime();

    /// The points are filled up when the day of the year changes on the server's clock.
    int _libraryAPCount() const;
    /// Until the next midnight.
    TimeSpan _libraryAPRemainTime() const;
    bool IsCleared(int stage) const { return _libraryInfo.Contains(static_cast<std::int16_t>(stage)); }

    /// The book being read; 0 outside the library.
    int _libraryId = 0;
    std::int16_t _focusLibraryStage = 1;
    int _libraryAfterScenario = 0;
    /// The buffs wanted for the next battle, by the open page's buff positions.
    List<bool> _libraryPurchaseBuff;
    DimensionAPInfo _libraryAP;
    int _libraryAPMax = 0;
    /// The cleared pages of the book being read, by page number.
    OrderedMap<std::int16_t, GetLibraryPramOutPutData> _libraryInfo;
    List<Shared<Item>> _libraryRewardList;
    List<Shared<Item>> _libraryClearRewardList;
    List<LibraryStatusData> _libraryStatusList;
    /// The page that the last won battle cleared, whose clear is still to be shown.
    int _clearStage = 0;
    bool _showNextStage = false;
    OrderedMap<int, DateTime> _libraryAPFullTimeDic;
};
