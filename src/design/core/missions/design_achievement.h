/*
 * Defines one level of an achievement and the text key that finds it.
 */
#pragma once

#include "design/core/missions/achievement_type.h"
#include "design/table.h"

struct DesignAchievementData {
    using eAchievementType = AchievementType;

    eAchievementType _type{};
    std::int16_t _level = 0;
    /// Its id at that service.
    std::string _identifier;
    int _goal = 0;

    // Lookups should build their key here as well, so that it matches the one IndexRow stored; the
    // underscore keeps type and level apart.
    static std::string GlobalID(eAchievementType type, std::int16_t level) { return Format("{0}_{1}", type, level); }
    std::string _globalID() const { return GlobalID(_type, _level); }
};

/// The achievements reported to the platform's service.
class DesignAchievement : public Table<DesignAchievementData> {
public:
    Index<std::string> _dicAchievement;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
