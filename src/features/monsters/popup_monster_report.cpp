/*
 * Draws the areas whose monster is waiting as lines of cards in a scroll view, and hands the
 * buttons on to the catch, the greeting and the options. Both ways of drawing go through ShowList,
 * which renews _areas before the scroll view asks FillLine for its lines. A card's click carries
 * only a world id, so the area is looked up again at that moment.
 */
#include "features/monsters/popup_monster_report.h"

#include "features/world/explore/popup_find_monster.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report_option.h"
#include "features/world/report/report_actions.h"
#include "features/world/report/report_cards.h"
#include "features/world/report/report_filters.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/monster_card.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

namespace {

constexpr std::string_view kLineLayout = "Prefab/Object/Prefab_MonsterReportLine";

List<Shared<World>> Reportable() { return WithWaitingMonster(Inventory::Instance().GetWorldList()); }

}  // namespace

REGISTER_POPUP(PopupMonsterReport);

void PopupMonsterReport::InitPopup() { ShowList(true); }

void PopupMonsterReport::UpdateMonsterList() { ShowList(false); }

void PopupMonsterReport::ShowList(bool fromStart) {
    _areas = Reportable();
    // Rounds up, so that a part-filled last line is drawn too: 15 areas give (15 + 6) / 7 = 3
    // lines, and no areas give 0.
    const int lines = (_areas.Count() + kCardsEachLine - 1) / kCardsEachLine;
    Util::ShowWrapContentItem(
        Find<ScrollView>("ScrollView"), *FindAsset<Layout>(kLineLayout), lines,
        [this](Node& line, int, int realIndex) { FillLine(line, realIndex); }, fromStart);
}

void PopupMonsterReport::FillLine(Node& line, int realIndex) const {
    const int first = std::abs(realIndex) * kCardsEachLine;
    for (int i = 0; i < kCardsEachLine; ++i) {
        Node& holder = line.Child(i);
        const int n = first + i;
        // Lines are recycled, so a holder past the end must be switched off, and one switched off
        // earlier must come on again.
        holder.SetActive(n < _areas.Count());
        if (n >= _areas.Count()) continue;
        MonsterCard& card = ShowFoundMonsterCard(holder, *_areas[n]);
        // Captures the id by value, since ShowList may have replaced _areas by the time of the
        // click.
        card._btn->onClick.Set(&card, [worldId = _areas[n]->_worldId](Button&) { SelectMonsterCard(worldId); });
    }
    line.Get<Grid>().Reposition();
}

void PopupMonsterReport::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        Close();
        return WorldScene::IfMenu(&GlobalMenu::UpdateMonsterReport);
    }
    if (name == "Skip") return QuickCatchMonsters(Reportable(), button);
    if (name == "GreetingAll") return GreetAllMonsters(Reportable(), button);
    if (name == "Option") Popups().Show<PopupSearchReportOption>().InitPopup();
}

void PopupMonsterReport::SelectMonsterCard(int worldId) {
    if (GameData::Instance().IsExpedition()) return ToastTop(Texts::kNotWhileVisiting);
    // The monster may have gone since the card was drawn; a missing area or a monster id of 0 then
    // opens nothing.
    const auto area = Inventory::Instance().GetWorld(worldId);
    if (area && area->_findMonsterId != 0) Popups().Show<PopupFindMonster>().InitPopup(area);
}
