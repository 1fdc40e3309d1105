#pragma once

#include "design/table.h"

struct DesignGuideData {
    enum class GuideType { Text, Popup };

    int _id = 0;
    GuideType _type{};
    int _title = 0;
    int _msg = 0;
    std::string _popup;
    int _rewardType = 0;
    int _rewardCount = 0;
};

/// The guide entries, shown as a text or a popup.
class DesignGuide : public Table<DesignGuideData> {
public:
    Index<> _dicDesignGuide;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
