#pragma once

#include "platform/runtime/named_enum.h"

/// The tutorials. The server stores these numbers.
NAMED_ENUM(TutorialGroup, int, None, FirstWorld, Dungeon, DungeonManage, FastSearch, Search, Expedition,
           ExpeditionReturn, SearchComplete, MonsterDefense, FindMonster, FindDungeon, TownGuide, HonorLevelUp,
           Industry, CharacterPromotion, SearchTurn, BattleLose, BattleMonster, Town, DungeonEvent, Intro,
           ExtendDungeon, FindEssence, EssenceDefense, CharacterUpgrade, CharacterPromotion2, TownExtendAble,
           TownWarning, PVP_Open, CharacterPromotionCheck, FirstEssence, DimensionTower_Open, DimensionTower,
           SearchReport, ExpeditionReward, DimensionTower_First, DimensionCube_Open, DimensionCube, DimensionCube_First,
           Union, Camp, FirstEssenceOld, ExpeditionQuick, GoOtherWorld_Open, GoOtherWorld, FirstWorldMap,
           TouchWatchHouse, FirstWatchHouse, FirstFortress, FirstSanctum, BattleSkip, SuppressorTutorial,
           TouchOtherWorldTown, FirstOtherWorldTown, FindDungeonFortress, DimensionCorridor, DimensionCorridor_First,
           DetailSearch, ExpeditionDungeon, Library_Open, MultiWorld_Open, MultiWorld, GoMultiWorld_Open, GoMultiWorld,
           OtherWorldTutorial = 500, OtherWorld_1, OtherWorld_2, OtherWorld_3, OtherWorld_4, OtherWorld_5,
           OtherWorldTutorial_END, Max);
