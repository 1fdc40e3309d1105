#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

struct SetItemData;

/// A set of items with bonuses for wearing several of them.
struct DesignSetItemData {
    int _id = 0;
    int _name = 0;
    /// In display order; an item may be listed more than once.
    List<int> _includeItems;
    /// Entry i needs i + 1 pieces worn; a kind below 1 is a placeholder.
    SkillFunctions _functionList;
    OrderedMap<int, int> _includeItemsCount;

    /// The set as nobody wears it.
    OrderedMap<int, Shared<SetItemData>> MakeSetItemData() const;
};

class DesignSetItem : public Table<DesignSetItemData> {
public:
    const Row& GetData(int id) const { return FindOrNone(_dic, id); }

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
