/*
 * Builds the cards for dungeons, essence production sites and sanctums. Each function instantiates
 * its layout under the given parent, fills in icon and name, and returns the card's node so that
 * the caller can go on working with it.
 */
#include "features/world/explore/site_cards.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/sanctum_data.h"
#include "design/table_manager.h"
#include "ui/design_icons.h"

Node& AddDungeonCard(Node& parent, const DesignDungeonData& dungeon, SiteMarks marks) {
    const View card = Instantiate("Explore/DungeonCard", &parent);
    SetIcon(dungeon, card.GetNode().Find<Sprite>("Icon"));
    card.SetText("Name", Tables().String(dungeon._name));
    // Returning here leaves the grade and the fallen event untouched, so they stay as the layout
    // has them.
    if (marks == SiteMarks::None) return card.GetNode();
    // Grade 1 goes unmarked; from grade 2 on, the mark is shown with the icon from the grade's own
    // table row.
    if (dungeon._dungeonGrade != 1)
        SetIcon(*Tables().GetDungeonGrade(dungeon._dungeonGrade), card.Show("Grade").Get<Sprite>());
    AddFallenEvent(dungeon, card.GetNode());
    return card.GetNode();
}

Node& AddDungeonCardWithoutFortressGrade(Node& parent, const DesignDungeonData& dungeon) {
    Node& card = AddDungeonCard(parent, dungeon);
    // Has to come after the full card is built, since that may have switched the grade on. The
    // fallen event is left in place.
    if (dungeon._type == DungeonKind::Fortress) View(card).Hide("Grade");
    return card;
}

Node& AddEssenceCard(Node& parent, const DesignEssenceProductionData& essence) {
    const View card = Instantiate("Explore/EssenceCard", &parent);
    UpdateIcon(essence, card.GetNode().Find("Supplier"));
    card.SetText("Name", Tables().String(essence._name));
    return card.GetNode();
}

Node& AddSanctumCard(Node& parent, const EventSanctumData& sanctum) {
    const View card = Instantiate("Explore/SanctumCard", &parent);
    SetIcon(sanctum, card.GetNode().Find<Sprite>("Sanctum"));
    card.SetText("Name", Tables().String(sanctum._name));
    return card.GetNode();
}
