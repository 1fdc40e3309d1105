/*
 * Fills nodes handed over by the caller with a dungeon's yields, header, visitors and star gauges.
 * Children are looked up by name, so a layout has to carry the names used here. Yield slots and
 * the visitor grid are emptied before they are filled, which lets the same node be drawn again.
 * Nothing is remembered between calls except the highlight slot, which belongs to the caller and
 * is reset once used.
 */
#include "features/dungeon/dungeon_views.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/table_manager.h"
#include "platform/widgets/sprite_frames.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"

void ShowDungeonYields(Node& slots, const DungeonYields* yields, const YieldStanding& standing,
                       BaseCardToolTip* toolTip, int* highLightSlot) {
    // Clearing comes before the null check, so a dungeon without a yield group ends with empty
    // slots and not with the previous cards.
    for (Node* slot : slots.Children()) slot->DestroyChildren();
    if (!yields) return;
    for (int k = 0; k < yields->Count(); ++k) {
        const DungeonYield& yield = *(*yields)[k];
        Node* slot = slots.TryFind(Format("Slot{0}", k + 1));
        // Slot names count from 1 while k counts from 0; yields beyond the last slot of the layout
        // are dropped.
        if (!slot) break;
        // What the highest level cannot reach gets a blank card. The jump also skips the
        // highlight, which then stays pending.
        if (standing.max < yield._stat) {
            ShowItemCard(*slot, {}, standing.cardType);
            continue;
        }
        ItemCard& card = ShowRewardCard(*slot, yield._itemId, yield._itemCount, standing.cardType, toolTip);
        // For a yield that needs 50, a dungeon at 40 gets the level-up mark whatever the
        // producer's stat; at 55 with a producer at 30 it gets the producer mark. Without a
        // producer the stat is -1, which falls short of any need from 0 up.
        if (standing.current < yield._stat || standing.stat < yield._stat) {
            card.setProhibition(true);
            card.setDungeonLevelUp(standing.current < yield._stat);
            if (standing.current >= yield._stat) card.setCharacterProduce(standing.isResource, yield._stat);
        }
        // Storing -1 afterwards keeps the next redraw from highlighting again, since k never takes
        // that value.
        if (highLightSlot && k == *highLightSlot) {
            card.SetHighLight(true);
            *highLightSlot = -1;
        }
    }
}

void ShowDungeonHeader(Node& popup, const DesignDungeonData& design, FallenMark fallen) {
    View header(popup.Find("Header"));
    Sprite& icon = header.GetNode().Find<Sprite>("Icon");
    SetDungeonIcon(design, icon);
    if (fallen == FallenMark::Shown) AddFallenEvent(design, icon.GetNode());
    const auto grade = design.GetDesignDungeonGrade();
    header.SetText("Info/Name", Tables().String(design._name));
    header.SetText("Info/Line/Grade", grade ? Tables().String(grade->_name) : "");
    if (header.GetNode().TryFind("Info/Line/Type"))
        header.SetText("Info/Line/Type", std::to_string(design._dungeonType));
    header.SetSprite("Info/Line/Attribute", design.GetAttributeSpriteName());
}

void ShowDungeonVisitors(Node& grid, const DesignDungeonData& design) {
    grid.DestroyChildren();
    for (const auto& [adventurerId, count] : design._adventurerList) {
        Node& entry = Instantiate("Book/Visitor", &grid);
        entry.SetName(ToString(adventurerId));
        const View view(entry);
        view.SetText("Count/Label", Format("{0}", count));
        // A visitor kind missing from the table still gets its entry and count, but no name or
        // icon is set.
        if (const auto adventurer = Tables().GetAdventurer(adventurerId)) {
            view.SetText("Name/Label", Tables().String(adventurer->_name));
            const std::string atlas = adventurer->_folder + adventurer->_atlas;
            view.SetSprite("Icon", atlas, adventurer->_image);
            auto& frames = entry.Find("Icon").GetOrAdd<SpriteFrameAnimation>();
            frames.Play(atlas, adventurer->_image);
            frames.Restart();
        }
    }
    // The grid is arranged once, after the last entry has been added.
    grid.Get<Grid>().Reposition();
}

void ShowDungeonStars(Node& gauges, const DesignDungeonData& design, int extend) {
    const auto grade = design.GetDesignDungeonGrade();
    // Without a grade the gauges are given a highest level of 0.
    const int maxExtend = grade ? grade->_maxExtend : 0;
    // Each name is also the node under `gauges` that holds the matching gauge, as in "Size/Gauge".
    const std::tuple<std::string_view, DungeonStatType, int, int> stars[] = {
        {"Size", DungeonStatType::Size, design._size, design._growSize},
        {"Style", DungeonStatType::Style, design._style, design._growStyle},
        {"Resource", DungeonStatType::Resource, design._resource, design._growResource},
        {"Relic", DungeonStatType::Relic, design._relic, design._growRelic},
    };
    for (const auto& [name, type, base, growth] : stars)
        gauges.Find(Format("{0}/Gauge", name)).Get<StarGauge>().SetGauge(type, extend, maxExtend, base, growth);
}
