#pragma once

#include "design/row_reader.h"

/// What a stage or an event asks of the party. The prohibitions, `CharacterID` and `MonsterID` list who may not enter.
NAMED_ENUM(StartConditionType, int, Invalid = -1, None, MonsterCount, FriendsCount, GradeProhibition,
           FightTypeProhibition, CharacterID, MonsterID, NeedCharacterID, NeedMonsterID, CostItem, CountryProhibition,
           Country);

/// Each condition with its values, in column order. The values of `CostItem` are pairs of item id and amount.
using StartConditions = OrderedMap<StartConditionType, List<int>>;

/// Reads the five pairs of "startCondition" and "startConditionValue" columns.
StartConditions ReadStartConditions(const RowReader& node);
