/*
 * Draws the camp details that the camp popups have in common and works out how long one
 * exploration takes. The functions keep no state of their own: each takes its camp or area and, to
 * draw, the node or popup to fill. The icon and the skill cards are rebuilt by destroying the old
 * children first, so a popup can call them again on every refresh.
 */
#include "features/world/camp/camp_views.h"

#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_level.h"
#include "design/table_manager.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/design_icons.h"

void ShowCampIcon(Node& holder, const DesignWorldCampData& design, int level) {
    holder.DestroyChildren();
    const View icon = Instantiate("Prefab/Object/Prefab_CampItem", &holder).Find("CampIcon");
    SetIcon(design, icon.GetNode().Find<Sprite>("Icon"));
    icon.SetText("Name", Tables().String(design._name));
    icon.SetText("Lv", level);
}

void ShowCampYield(View popup, int worldId, eCampGrade grade) {
    List<Shared<Item>> items;
    for (const auto& row : Tables().GetExploreItemSameType(Tables().GetWorldRandomExploreType(worldId),
                                                           DesignExploreBaseData::kRegularEvent, false, grade)) {
        // Only rows with an intimacy id become cards; a row with 0 there is passed over, so the
        // grid can hold fewer items than the table returns.
        if (row->_exploreIntimacyID != 0) items.Add(DisplayItem(row->_id, row->_count));
    }
    Node& node = popup.GetNode();
    ShowItemCards(node.Find<Grid>("SearchItem/ScrollView/ItemSet"), items, CardType::Item_Camp_Reward,
                  &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(node, 5));
}

void ShowCampBuffs(View popup, const WorldCamp& camp) {
    Grid& grid = popup.GetNode().Find<Grid>("Monster_Setting/Buff");
    grid.GetNode().DestroyChildren();
    for (const auto& skill : camp.getDesignSkills()) {
        AddCard<SkillCard>(grid.GetNode())
            .setCard(skill, CardType::Skill_Normal, false,
                     &BaseCardToolTip::AddAbove<SkillCardToolTip>(popup.GetNode(), 2));
    }
    // Laid out once, after the last card is in.
    grid.Reposition();
}

// The camp's level gives the base time and the union value for the area's group adjusts it. The
// result is cut to whole turns.
int CampExploreTurns(const WorldCamp& camp) {
    return ToInt32(
        UnionManager::CalcUnionValue(Tables().GetDesignWorldCampLevel(camp._campId, camp._level)->_exploreTime,
                                     UnionManager::FunctionType::Camp_Turn, Tables().GetWorld(camp._worldId)->_group));
}
