#pragma once

#include "design/table.h"

/// How far a relation score shifts a monster's condition. The rows stand in rising order of score.
struct DesignMonsterConditionFeedbackData {
    int _index = 0;
    int _range = 0;
    int _value = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignMonsterConditionFeedback : public Table<DesignMonsterConditionFeedbackData> {
private:
    void ReadRow(const RowReader& node, Data& row) override;
};
