#pragma once

#include "design/table.h"

/// A hero's job.
struct DesignCharacterJobData {
    enum class eType { None, Attack, Search, Deploy };

    int _index = 0;
    /// A value of `eType`.
    int _type = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _jobGrade = 0;
    int _group = 0;
};

class DesignCharacterJob : public Table<DesignCharacterJobData> {
public:
    Index<> _dicDesignCharacterJob;
    /// The first job of each group.
    Index<> _dicDesignCharacterJobFromGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
