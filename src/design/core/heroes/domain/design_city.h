#pragma once

#include "design/table.h"

/// A city of the other world.
struct DesignCityData {
    int _cityId = 0;
    int _lordId = 0;
    /// The facilities that serve as its registry and its trade centre.
    int _registrationId = 0;
    int _tradeId = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _nationFolder;
    std::string _nationAtlas;
    std::string _nationImage;
    /// The name of the popup type shown behind the city.
    std::string _popupbackTemplet;
};

class DesignCity : public Table<DesignCityData> {
public:
    Index<> _designCityList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
