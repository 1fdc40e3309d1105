/*
 * Answers the questions about areas that several exploration screens share, by combining the
 * player's records in Inventory with the design tables. The functions keep nothing between calls,
 * so each answer reflects the records at that moment. OpeningConditions collects an area's demands
 * as counts and as lines to display, and ChooseHero takes such an unmet count and either refuses
 * with a text or opens the hero popup.
 */
#include "features/world/explore/exploration.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/world/explore/popup_search_character.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace Exploration {

std::string AreaName(int worldId) { return Tables().String(Tables().GetWorld(worldId)->_name); }

int IntimacyPoints(int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    return area ? area->_intimacy : 0;
}

// An area without a record is rated as having 0 points.
int IntimacyLevel(int worldId) { return Tables().GetIntimacyID(worldId, IntimacyPoints(worldId)); }

// Compares the points with the area's fourth threshold itself, and reaching it exactly is enough.
// An area without a record is never at the top, whatever its threshold.
bool HasTopIntimacy(int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    return area && area->_intimacy >= area->GetDesignWorld()->_needIntimacyPoint4;
}

int TurnsLeft(const World& area) { return std::max(0, Inventory::Instance().GetExploreRemainTurn(area)); }

bool HasFreeExplorer() {
    // The comparison is strict: with a maximum of 3, a hero can leave while 2 are out but not
    // while 3 are.
    return Inventory::Instance().GetSearchWorldCount() < Inventory::Instance().GetMaxSearchWorldCount();
}

// Both sides must allow it: the area through its second extent value and the player through the
// honour grade.
bool OffersDetailSearch(const DesignWorldData& area) {
    return area._extentValue2 >= 1 && Tables().isPrecisionAble(HonorGate::PlayerGrade()->_index);
}

int NeededMobility(const DesignWorldData& area, std::uint8_t exploreType) {
    return exploreType == World::eExploreType::detailed ? area._needMobilityStat2 : area._needMobilityStat;
}

List<Shared<DesignExploreBaseData>> ListedItems(const DesignWorldData& area, bool isDetailed) {
    using Row = DesignExploreBaseData;
    const auto rows = Tables().GetExploreItemSameType(area._randomExploreType, Row::kRegularEvent, isDetailed);
    return rows.Where([&](const auto& row) {
        // The detailed search has a single weight of its own, while the normal one adds up
        // several. An item with a weight below 1 for the chosen kind is not listed, nor is one
        // without an intimacy id.
        const int weight = isDetailed ? row->_seedList.Get(Row::kDetailSearchSeed) : row->getNormalExploreSeedSum();
        return row->_exploreIntimacyID != 0 && weight >= 1;
    });
}

bool RefuseIfStorageFull() {
    if (!GameData::Instance().isItemFull()) return false;
    ToastCenter(Texts::kItemStorageFull);
    return true;
}

// A demand of 0 means that the area does not ask for it, so it adds neither a line nor a count.
// The intimacy asked for is with another area: if level 3 is needed there and the player has level
// 2, then `unmet` goes up by 1 and the line is red.
OpeningConditions::OpeningConditions(const DesignWorldData& area) {
    constexpr int kTextIntimacy = 50307;
    const auto add = [&](int nameId, const std::string& demand, bool isMet) {
        // Each line is counted here, but a caller may also call Count without adding a line, so
        // `total` can be larger than the number of lines.
        Count(isMet);
        lines.Add({Tables().String(nameId), isMet ? demand : Format("[ff0000]{0}[-]", demand)});
    };
    if (area._needHonor > 0)
        add(Texts::kHonour, HonorGate::NameOf(*Tables().GetDesignHonor(area._needHonor)),
            HonorGate::PlayerGrade()->_index >= area._needHonor);
    if (const int other = area._needIntimacyType; other > 0) {
        add(kTextIntimacy, AreaName(other) + " " + Tables().GetIntimacyString(area._needIntimacyValue),
            IntimacyLevel(other) >= area._needIntimacyValue);
    }
}

bool ChooseHero(int worldId, int unmetConditions) {
    const Inventory& inventory = Inventory::Instance();
    // The first obstacle found is the one reported, with unmet conditions ahead of a camp and a
    // camp ahead of a suppressor; 0 stands for no obstacle.
    const int refusal = unmetConditions != 0                    ? kTextConditionsUnmet
                        : inventory.GetWorldCamp(worldId)       ? kTextHasCamp
                        : inventory.GetWorldSuppressor(worldId) ? kTextHasSuppressor
                                                                : 0;
    if (refusal != 0) {
        ToastCenter(refusal);
        return false;
    }
    Popups().Show<PopupSearchCharacter>().InitPopup(worldId);
    return true;
}

void OpeningConditions::Count(bool isMet) {
    ++total;
    if (!isMet) ++unmet;
}

}  // namespace Exploration
