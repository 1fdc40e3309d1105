/*
 * Declares a season tower tier and its table.
 */
#pragma once

#include "design/table.h"
#include "design/table_carry_over.h"

struct DesignDimensionBuffScheduleData;

/// A tier of the season tower.
struct DesignDimensionSeasonData {
    static constexpr int kBuffGroups = 5;

    int _id = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    /// The defenders' skill for each buff group, or 0.
    List<int> _eventBuffId;

    // Group 1 reads the first entry and group 5 the last one allowed. A null schedule or a group
    // above 5 gives 0.
    int GetEventBuffId(const Shared<DesignDimensionBuffScheduleData>& schedule) const;
};

class DesignDimensionSeason : public Table<DesignDimensionSeasonData> {
public:
    // Searches the ids gathered over all loads, not just those of the present rows.
    bool CheckDimensionSeasonBuffId(int skillId) const;

    Index<> _dicDesignDimensionSeason;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
