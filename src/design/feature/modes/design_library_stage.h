#pragma once

#include "design/feature/modes/story_stage.h"
#include "design/table.h"

struct DesignLibraryData;

/// A battle on a page of a library book.
struct DesignLibraryStageData : StoryStage {
    int _libraryId = 0;
    std::int16_t _chapter = 0;
    std::int16_t _page = 0;
    /// False for an event stage.
    bool _isRegular = false;
    std::string _prefabName;

    Shared<DesignLibraryData> GetLibrary() const;
};

class DesignLibraryStage : public Table<DesignLibraryStageData> {
public:
    Index<> _dicDesignLibraryStage;
    Nested<int, std::int16_t> _dicDesignLibraryStageFromLibraryID;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
