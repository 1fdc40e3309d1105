#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

struct DesignShopData;

/// An adviser whom the town can hire.
struct DesignNPCData {
    int _id = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _miniFolder;
    std::string _miniAtlas;
    std::string _miniImage;
    std::string _rigFolder;
    std::string _rigData;
    int _selectDescription = 0;
    int _shopId = 0;
    int _functionGroup = 0;
    int _scriptGroup = 0;
    List<int> _facilityState;
    /// The warning for each of those states, a text whose {0} is the facility.
    List<int> _facilityStateDescription;
    /// Days that a hired adviser stays.
    int _buffPeriod = 0;

    Shared<DesignShopData> GetDesignShop() const;
    std::string GetFunctionDesc() const;
    SkillFunctions GetSkillFuncs() const;
    /// The text id of the warning for a state, or 0.
    int FindFacilityStateDescription(int stateId) const {
        return _facilityStateDescription.Get(_facilityState.IndexOf(stateId));
    }
};

class DesignNPC : public Table<DesignNPCData> {
public:
    Rows GetList() const { return _rows; }
    const Row& Get(int id) const { return FindOrLog(_dicNpc, id); }

    Index<> _dicNpc;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
