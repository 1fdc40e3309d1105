#pragma once

#include "design/row_reader.h"

/// A random drop of a cube.
struct DesignCubeRandomRewardData {
    enum class RandomRewardEffect { None, Small, Large };

    int _itemId = 0;
    int _itemCount = 0;
    int _seed = 0;
    RandomRewardEffect _effectType{};
};

/// What weekday cubes and event cubes have in common.
struct CubeStage {
    int _id = 0;
    int _name = 0;
    std::int16_t _level = 0;
    int _needHonor = 0;
    int _desc = 0;
    int _monsterID = 0;
    OrderedMap<int, int> _rewardList;
    List<Shared<DesignCubeRandomRewardData>> _randomRewardList;
    int _sumSeed = 0;

    /// Only the event cube has an `effectColumn`.
    void ReadCubeStage(const RowReader& node, std::string_view effectColumn = {});

private:
    void ReadRandomRewards(const RowReader& node, std::string_view effectColumn);
};
