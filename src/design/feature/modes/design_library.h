#pragma once

#include "design/table.h"

struct DesignItemData;
struct DesignLibraryStageData;

/// A book of the library.
struct DesignLibraryData {
    int _libraryId = 0;
    int _needItemType = 0;
    int _bookName = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    List<int> _clearRewardType;
    List<int> _clearRewardValue;
    /// The book that opens this one: 0 for none, below 0 to stay out of that check.
    int _openLibraryId = 0;
    DateTime _startDate;
    DateTime _endDate;
    std::int16_t _order = 0;

    Shared<DesignItemData> GetNeedItem() const;
    List<Shared<DesignLibraryStageData>> GetLibraryStageList() const;
    Shared<DesignLibraryStageData> GetLibraryStage(int stageId) const;
    OrderedMap<int, int> GetClearReward() const;
    int GetRegularCount() const;
    int GetEventCount() const;
};

class DesignLibrary : public Table<DesignLibraryData> {
public:
    Index<> _dicDesignLibrary;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
