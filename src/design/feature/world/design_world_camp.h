#pragma once

#include "design/feature/world/world_kinds.h"
#include "design/table.h"

/// A kind of camp, which explores an area on its own.
struct DesignWorldCampData {
    int _id = 0;
    int _name = 0;
    int _description = 0;
    /// A value of `eCampGrade`.
    int _campGrade = 0;
    List<int> _buildWorldGroup;
    int _buildPriceType = 0;
    int _buildPrice = 0;
    /// In seconds.
    int _lifeTime = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _needExploreStat = 0;

    /// Whether the camp may be built in a region. A list that is empty or holds 0 allows all.
    bool CheckWorldGroup(int worldGroup) const {
        return _buildWorldGroup.empty() || _buildWorldGroup.Contains(0) || _buildWorldGroup.Contains(worldGroup);
    }
};

class DesignWorldCamp : public Table<DesignWorldCampData> {
public:
    const Row& Get(int id) const { return FindOrNone(_dicDesignWorldCamp, id); }

    Index<> _dicDesignWorldCamp;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
