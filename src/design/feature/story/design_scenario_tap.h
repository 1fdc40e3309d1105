#pragma once

#include "design/table.h"

/// A group of the story book, with the tab that holds it.
struct DesignScenarioTapData {
    int _id = 0;
    int _tabName = 0;
    int _group = 0;
    int _groupName = 0;
    std::string _groupImgFolder;
    std::string _groupImgAtlas;
    std::string _groupImgImage;
    /// Read from a tab's first row: 2 lists tutorials, anything else stories.
    int _type = 0;

    static constexpr int kTutorialTab = 2;
};

class DesignScenarioTap : public Table<DesignScenarioTapData> {
private:
    void ReadRow(const RowReader& node, Data& row) override;
};
