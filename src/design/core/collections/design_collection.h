#pragma once

#include "design/table.h"

struct DesignCollectionData {
    enum class eCollectType : std::uint8_t { eCharacter = 1, eMonster, eCatchPerfect };

    /// A hero or monster with at least this grade, level and enchant. The account's best ones travel in this form too.
    struct DataCollection : Record {
        /// An `eCollectType`.
        std::uint8_t _type = 0;
        /// The design id.
        int _value = 0;
        int _grade = 0;
        int _level = 0;
        std::uint8_t _enchant = 0;
        bool _isMatch = false;
        RECORD(Record, _type, _value, _grade, _level, _enchant, _isMatch)

        static Shared<DataCollection> getNewObject() { return MakeShared<DataCollection>(); }
    };

    struct DataReward {
        int _type = 0;
        int _value = 0;
    };

    int _id = 0;
    int _collectionGruopId = 0;
    int _order = 0;
    int _name = 0;
    List<Shared<DataCollection>> _collects;
    List<DataReward> _rewards;
    // The player's progress, written while the game runs.
    bool _isReward = false;
    bool _isComplete = false;

    /// True when `a` is listed before `b`: those to collect, then the incomplete, then the collected.
    static bool Sort(const Shared<DesignCollectionData>& a, const Shared<DesignCollectionData>& b);
};

/// The sets of heroes or monsters to gather, with their rewards.
class DesignCollection : public Table<DesignCollectionData> {
public:
    Row Get(int index) const { return FindOrLog(_collection, index); }

    Index<> _collection;
    Nested<> _collectionFromItemId;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
