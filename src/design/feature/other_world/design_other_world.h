/*
 * Declares the row for another world and its table; a world without a City tile keeps a city id of
 * 0.
 */
#pragma once

#include "design/core/world_id.h"
#include "design/table.h"

struct DesignOtherWorldData {
    using WorldID = ::WorldID;
    enum class Type { None, NormalWorld, CompetitionWorld, DisputeWorld };

    WorldID _id{};
    Type _type{};
    int _name = 0;
    int _nationName = 0;
    int _needHonor = 0;
    // Read from the column named "lord".
    int _loadId = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _prefabFolder;
    std::string _prefabName;
    std::string _turnAnimation;
    /// Filled by the tile table once all tables are loaded.
    int _cityID = 0;
};

/// The other worlds.
class DesignOtherWorld : public Table<DesignOtherWorldData> {
public:
    // Keyed by the integer value of the WorldID, so convert the enum before a lookup.
    Index<> _dicDesignOtherWorldList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
