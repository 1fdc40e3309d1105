#pragma once

#include "design/feature/town/design_town_function.h"
#include "design/table.h"

struct DesignShopData;

/// A look for the whole town, with its bonuses.
struct DesignTownThemaData {
    int _id = 0;
    int _name = 0;
    int _order = 0;
    int _shopId = 0;
    std::string _folder;
    std::string _atlas;
    std::string _previewFolder;
    std::string _previewAtlas;
    std::string _previewImage;
    std::string _effectsFolder;
    std::string _effectsPrefab;
    int _functionGroup = 0;
    int _periodBuffResetPrice = 0;
    /// Days that the period functions last.
    int _buffPeriod = 0;
    TownFunctions _functionList;

    Shared<DesignShopData> GetDesignShop() const;
    std::string GetFunctionDesc() const;
};

class DesignTownThema : public Table<DesignTownThemaData> {
public:
    void GlobalCalcData() override;
    static const TownFunctions& GetTownFunction(int group);

    Index<> _dicTownThema;
    /// Whether there is more than one theme to choose from.
    bool _enableTownThema = false;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
