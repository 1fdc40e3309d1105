/*
 * Builds the list of rumours from the schedule held in the account's current rumour state and
 * turns each one into a line of text. A line is the rumour's own sentence with two gaps, one for
 * the places it needs and one for its targets. The names come from the design tables by id, and an
 * area's name carries a link. A tap on that link comes back as text, is parsed again and opens the
 * exploration of the area.
 */
#include "features/world/map/popup_rumor.h"

#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_rumor_schedule.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "features/world/world_links.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "ui/controls/label_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupRumor);

namespace {

std::string RowName(const auto& row) { return row ? Tables().String(row->_name) : ""; }

// Terrains give a plain name, areas give a link whose address is the condition and the id, and
// other conditions give nothing. An area without a row, or with an empty name, also gives nothing,
// so no link appears without text to tap.
std::string PlaceName(const DesignRumorData& rumor, int id) {
    if (rumor._condition == DesignRumorData::kTerrains) return RowName(Tables().GetWorldType(id));
    const std::string name = rumor._condition == DesignRumorData::kAreas ? RowName(Tables().GetWorld(id)) : "";
    return name.empty() ? "" : Format("[u][url={0}]{1}[/url][/u]", Format("{0},{1}", rumor._condition, id), name);
}

std::string TargetName(const DesignRumorData& rumor, int id) {
    switch (rumor._type) {
    case RumorType::specific_monster: return RowName(TableManager::Get<DesignMonster>().GetMonster(id));
    case RumorType::specific_dungeon: return RowName(Tables().GetDungeon(id));
    case RumorType::specific_item: return RowName(Tables().GetDesignItem(id));
    default: return "";
    }
}

// Empty names are skipped along with their comma: if the second of three ids has no row, the
// result is "A, C".
std::string LineOf(const DesignRumorData& rumor) {
    const auto listOf = [&](const List<int>& ids, auto nameOf) {
        std::string names;
        for (const int id : ids) {
            const std::string name = nameOf(rumor, id);
            if (!name.empty()) names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    };
    return Format(Tables().String(rumor._languageId), listOf(rumor._conditionTargetList, PlaceName),
                  listOf(rumor._targetList, TargetName));
}

}  // namespace

void PopupRumor::InitPopup() {
    List<Shared<DesignRumorData>> rumors;
    // The schedule is dereferenced unchecked, so it must be set before this call. `WWWGetRumor`
    // opens the popup only once it has found one.
    for (const int id : GameData::Instance()._curRumor._rumorSchedule->_rumorList) {
        // Unknown ids are dropped before the grid is sized, so each row index matches an entry in
        // `rumors`.
        if (const auto rumor = Tables().getRumor(id)) rumors.Add(rumor);
    }
    Find<Grid>("LabelGroup/ScrollView/Grid").Show(rumors.Count(), Find("Rumor_Item"), [&](Node& row, int index) {
        TextLink::Add(View(row).SetText("Label", LineOf(*rumors[index])), moveUrl);
        View(row).Show("EventMark", rumors[index]->_event == 1);
    });
    Find<ScrollView>("LabelGroup/ScrollView").ResetPosition();
    Hooks::Reports().SendMissionProgress(ReportHooks::MissionCondition::Rumor_Show, 1, false, 0);
}

void PopupRumor::moveUrl(const std::string& link) {
    // The link "2,15" yields piece 1, which is 15. Text that is not a number becomes 0, and the
    // table lookup then decides whether anything opens.
    const int worldId = TryParseInt(Split(link, ',', EmptyPieces::Drop).Get(1)).value_or(0);
    if (Tables().GetWorld(worldId)) WorldLinks::OpenSearch(worldId);
}
