/*
 * Costs that a design row already holds as one list of item ids and amounts. The template takes
 * the row type and a pointer to the list member, so a cost of this kind needs no code of its own,
 * just the choice of those two. Its `init` passes the list unchanged to `ShowNeeds`, inherited
 * from `CheckConsume`.
 */
#pragma once

#include "design/core/heroes/lord/design_lord_level.h"
#include "design/core/items/design_randombox.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_extend.h"
#include "design/feature/other_world/design_guard_post_level.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_town.h"
#include "design/feature/world/design_world_camp_level.h"
#include "ui/costs/check_consume.h"

/// A cost that is one list of a design row, as it stands.
template <class Row, OrderedMap<int, int> Row::* kNeeds>
class CheckConsumeList : public CheckConsume {
public:
    // `row` is dereferenced at once and must not be null. For a lord's level up `(*row).*kNeeds`
    // reads `row->_needItemList`.
    void init(const Shared<Row>& row, PopupBase* parentPopup) { ShowNeeds((*row).*kNeeds, parentPopup); }
};

class CheckConsumeCampLevelUp
    : public CheckConsumeList<DesignWorldCampLevelData, &DesignWorldCampLevelData::_needItemList> {};
class CheckConsumeDungeonLevelUp
    : public CheckConsumeList<DesignDungeonExtendData, &DesignDungeonExtendData::_needItemList> {};
class CheckConsumeDungeonRemodel
    : public CheckConsumeList<DesignDungeonData, &DesignDungeonData::_needRemodelingItemList> {};
class CheckConsumeFacilityShop : public CheckConsumeList<DesignFacilityData, &DesignFacilityData::_buildItemPrice> {};
class CheckConsumeFacilityUpgrade
    : public CheckConsumeList<DesignFacilityLevelData, &DesignFacilityLevelData::_needItemList> {};
// Shares its base with `CheckConsumeTownLevelUp`: both read `_needChangeItemList` of a town row,
// so a change to that column alters both costs.
class CheckConsumeGuildAgitLevelUp : public CheckConsumeList<DesignTownData, &DesignTownData::_needChangeItemList> {};
class CheckConsumeTownLevelUp : public CheckConsumeList<DesignTownData, &DesignTownData::_needChangeItemList> {};
class CheckConsumeLordLevelUp : public CheckConsumeList<DesignLordLevelData, &DesignLordLevelData::_needItemList> {};
class CheckConsumeRandomboxEvent : public CheckConsumeList<DesignRandomboxData, &DesignRandomboxData::_needItemList> {};
class CheckConsumeWatchHouseUpgrade
    : public CheckConsumeList<DesignGuardPostLevelData, &DesignGuardPostLevelData::_needItemList> {};
