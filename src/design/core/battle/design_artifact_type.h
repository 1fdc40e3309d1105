#pragma once

#include "design/table.h"

/// A type of artifact, with the heroes that may work it and the job groups that work it best.
struct DesignArtifactTypeData {
    int _id = 0;
    int _name = 0;
    /// Empty when every hero may.
    List<int> _ableCharacter;
    List<int> _bonusCharacterJobGroup;
    std::string _icon;

    bool CheckAbleCharacter(int characterId) const;
    bool CheckBonusCharacter(int characterId) const;
};

class DesignArtifactType : public Table<DesignArtifactTypeData> {
public:
    Index<> _dicArtifactType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
