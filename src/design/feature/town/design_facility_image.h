#pragma once

#include "design/feature/town/design_town_function.h"
#include "design/table.h"

struct DesignShopData;

/// A look of one facility: its standard one, or a theme with bonuses.
struct DesignFacilityImageData {
    int _id = 0;
    int _facilityId = 0;
    bool _default = false;
    /// The town theme to whose set the look belongs.
    int _themaGroup = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _shopId = 0;
    int _functionGroup = 0;
    int _periodBuffResetPrice = 0;
    /// Days that the period functions last.
    int _buffPeriod = 0;
    TownFunctions _functionList;

    Shared<DesignShopData> GetDesignShop() const;
    std::string GetFunctionDesc() const;
};

class DesignFacilityImage : public Table<DesignFacilityImageData> {
public:
    void GlobalCalcData() override;
    static const TownFunctions& GetFacilityFunction(int group);

    Index<> _dicFacilityImage;
    Groups<> _dicFacilityImageIDList;
    /// Whether any facility has a look besides its standard one.
    bool _enableFacilityThema = false;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
