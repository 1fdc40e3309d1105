#pragma once

#include "design/feature/essence/find_odds.h"

/// What all essences that players share have in common.
struct SanctumData {
    int _id = 0;
    int _name = 0;
    int _level = 0;
    int _maxShare = 0;
    /// The most players that can take part at once.
    int _maxCurrentShare = 0;
    int _needStat = 0;
    int _makeCount = 0;
    /// Minutes to the first production.
    int _makeFirstTime = 0;
    /// Minutes between later productions.
    int _makeTime = 0;
    int _makeItemType = 0;
    int _makeItemValue = 0;
    std::string _animation;
    /// The price of blocking a player.
    int _blockade = 0;

    void ReadSanctum(const RowReader& node);
};

/// A sanctum that is found on the home map.
struct EventSanctumData : SanctumData, FindOdds {
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _scenario = 0;
    std::int16_t _needJobType = 0;

    void ReadEventSanctum(const RowReader& node);
};
