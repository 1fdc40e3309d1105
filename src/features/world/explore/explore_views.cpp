/*
 * Fills parts of exploration screens with an area's heading, intimacy, opening conditions,
 * progress, forecast and yield. Each function looks up children of the given view or grid by name
 * or builds cards in it, with texts and designs from the tables and live figures from the
 * inventory and account. The functions keep no state of their own, so a screen calls them again to
 * refresh. ShowSearchCount also reaches beyond its label and updates the top bar.
 */
#include "features/world/explore/explore_views.h"

#include "design/core/heroes/design_character.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "features/world/explore/exploration.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/design_icons.h"
#include "ui/util_nodes.h"

namespace Exploration {

void ShowAreaHeading(View view, const DesignWorldData& area) {
    view.SetSprite("Image", area._image);
    view.SetText("Name", Tables().String(area._name));
    ShowTerrain(view, area);
}

void ShowTerrain(View view, const DesignWorldData& area) {
    const Shared<DesignWorldTypeData> terrain = Tables().GetWorldType(area._type);
    SetIcon(*terrain, view.GetNode().Find<Sprite>("Type"));
    view.SetText("Type/Label", Tables().String(terrain->_name));
}

void ShowIntimacy(View view, int worldId) {
    // The label and slider are looked up inside the shown node. Their names are keys into the
    // layout, so the spelling here has to match it.
    Node& intimacy = view.Show("Intimacy");
    view.SetText("Intimacy/Desc", Tables().GetIntimacyString(IntimacyLevel(worldId)));
    ChangeIntimacyValue(worldId, IntimacyPoints(worldId), intimacy.Find<Label>("Label"),
                        intimacy.Find<Slider>("Guage"));
}

void ShowConditions(View view, const OpeningConditions& conditions, const std::string& lastLine) {
    constexpr int kTextUnmet = 50306;
    const bool isMet = conditions.unmet == 0;
    // Takes the number of conditions met, not of those missing: with 5 conditions and 2 unmet it
    // fills in 3 and 5. The finished text is then read back and wrapped in a color tag, green if
    // all are met and red otherwise.
    Label& count = view.FillText("ConditionCount", Tables().String(isMet ? Texts::kConditionMet : kTextUnmet),
                                 conditions.total - conditions.unmet, conditions.total);
    count.SetText(Format(isMet ? "[00C42F]{0}[-]" : "[FF0000]{0}[-]", count.Text()));

    List<std::string> lines;
    // The "Honor" label serves as the formatter here. Each condition is filled into it and read
    // back, and the joined lines replace its text at the end.
    for (const auto& [name, demand] : conditions.lines) lines.Add(view.FillText("Honor", name, demand).Text());
    if (!lastLine.empty()) lines.Add(lastLine);
    view.SetText("Honor", Join(lines, "\n"));
}

void ShowProgress(View view, const Shared<World>& area) {
    constexpr int kTextHeroExploring = 51008;
    constexpr int kTextIdle = 51051;
    constexpr int kTextUnderWay = 51052;
    constexpr int kTextReadyToCollect = 51053;
    constexpr int kTextComplete = 51251;

    // A missing area and an area without a hero are both idle. The return below then keeps the
    // code after it from reading a null area.
    const bool isExplored = area && area->_charIdx > 0;
    view.Show("Searching", isExplored);
    if (!isExplored) {
        view.SetText("Desc", Tables().String(kTextIdle));
        return;
    }
    const int left = TurnsLeft(*area);
    const Shared<DesignCharacterData> hero = Tables().GetDesignCharacter(area->_charId);
    view.SetText("Desc", Tables().String(left < 1 ? kTextReadyToCollect : kTextUnderWay));
    view.SetText("Searching", left < 1
                                  ? Tables().String(kTextComplete)
                                  : Format(Tables().String(kTextHeroExploring), Tables().String(hero->_name), left));
}

void ShowForecast(View view, int worldId, std::int64_t heroIdx, std::uint8_t exploreType,
                  const Shared<World>& prevWorld) {
    const Inventory& inventory = Inventory::Instance();
    view.SetText("SearchItem", Format(Tables().String(Texts::kTimesCount),
                                      inventory.GetExploreSuccessCount(worldId, heroIdx, exploreType)));
    // The rates are stored a hundred times larger than shown, so 1250 appears as 12.5.
    view.FillText("SearchChance", inventory.GetExploreMonsterRate(worldId, heroIdx, exploreType, prevWorld) / 100.0);
    view.FillText("SearchDangerous", inventory.GetExploreDungeonRate(worldId, heroIdx, exploreType, prevWorld) / 100.0);
}

void ShowYield(Grid& grid, const DesignWorldData& area, bool isDetailed, BaseCardToolTip* toolTip) {
    // Clears the cards of an earlier call, so the grid can be filled again for another area or
    // mode.
    Util::RemoveChild(grid.GetNode());
    const int level = IntimacyLevel(area._index);
    for (const auto& row : ListedItems(area, isDetailed)) {
        ItemCard& card = AddCard<ItemCard>(grid.GetNode());
        card.setCard(DisplayItem(row->_id, row->_count), CardType::Item_ExploreReward, false, toolTip);
        // Only items still out of reach show the intimacy they need. At level 2 an item that asks
        // for 3 is marked; at level 3 it is not.
        if (level < row->_exploreIntimacyID) card.setIntimacy(row->_exploreIntimacyID);
    }
    grid.Reposition();
}

void ShowSearchCount(Label& label) {
    constexpr int kTextSomeFree = 51013;
    constexpr int kTextNoneFree = 51015;
    const Inventory& inventory = Inventory::Instance();
    std::string text = Format(Tables().String(HasFreeExplorer() ? kTextSomeFree : kTextNoneFree),
                              inventory.GetSearchWorldCount(), inventory.GetMaxSearchWorldCount());
    // An open premium service adds a breakdown of the maximum, with its own share in green: 3 and
    // an extra 2 are appended as "(3+2)".
    if (const Shared<PremiumServiceData> premium = GameData::Instance()._premiumService; premium->IsOpen())
        text += Format("({0}+[0FCE00]{1}[-])", inventory.GetMaxSearchWorldCount(true), premium->_searchAdd);
    label.SetText(text);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
}

}  // namespace Exploration
