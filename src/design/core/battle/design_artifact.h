#pragma once

#include "design/table.h"

struct DesignArtifactTypeData;

/// An artifact of the dimension fragments, which yields an item for a while.
struct DesignArtifactData {
    int _id = 0;
    int _type = 0;
    int _level = 0;
    int _itemType = 0;
    /// Seconds.
    int _lifeTime = 0;

    Shared<DesignArtifactTypeData> GetArtifactType() const;
};

class DesignArtifact : public Table<DesignArtifactData> {
public:
    Index<> _dicArtifact;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
