/*
 * Turns the areas whose exploration finds a monster or a dungeon into text lines with links, and
 * opens the exploration map when a link is followed. ForMonster and ForDungeon fetch the candidate
 * areas and give FromAreas a test to run on them; FromAreas sorts the lines into groups, which
 * Text joins and ShowIn puts on a label. Follow reads back the address that AreaLink writes, so
 * the two have to change together.
 */
#include "features/book/book_find_lines.h"

#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/world/explore/popup_search.h"
#include "foundation/util.h"
#include "platform/widgets/widgets.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/controls/label_widgets.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextArea = 62501, kTextKnownArea = 62521, kTextStability = 62542, kTextKnownStability = 62543;
constexpr int kTextEverywhere = 62598, kTextExploring = 62600;
constexpr int kAreaLink = 1;
constexpr int kScrollingLines = 10;
constexpr int kTextAbovePopup = 10;

std::string Line(int textId, const std::string& place) { return Format(Tables().String(textId), place); }

/// The area's name, as a link, and the mark of an exploration of the kind that runs there now.
std::string AreaLink(const DesignWorldData& area, bool isExploring) {
    // Area 12 gets the address "1,12": the kind of link, then the index that Follow takes as a
    // world id.
    const std::string link =
        Format("[u][url={0},{1}]{2}[/url][/u] {3}", kAreaLink, area._index, Tables().String(area._name),
               isExploring ? Tables().String(kTextExploring) : std::string());
    return link;
}

}  // namespace

BookFindLines BookFindLines::FromAreas(const OrderedMap<int, Shared<DesignWorldData>>& areas, const IsFound& isFound) {
    BookFindLines lines;
    // When the areas are as many as the worlds, the design counts as found everywhere, and general
    // lines replace the one per area.
    const bool isEverywhere = areas.Count() == Tables().GetWorldCount();
    for (const auto& [worldId, indexed] : areas) {
        const auto design = Tables().GetWorld(worldId);
        // World id 0 is kept without a world row of its own; it reads the row the index holds, when there is one.
        if (!design && (worldId != 0 || !indexed)) continue;
        const DesignWorldData& area = design ? *design : *indexed;
        const bool byOrdinary = isFound(area, false), byStability = isFound(area, true);
        // The first area that gets this far answers for all of them and the loop ends, so this
        // case gives at most two lines, neither with a link.
        if (isEverywhere) {
            if (byOrdinary) lines._everywhere.Add(Line(kTextArea, Tables().String(kTextEverywhere)));
            if (byStability) lines._everywhere.Add(Line(kTextStability, ""));
            break;
        }
        const auto record = Inventory::Instance().GetWorld(worldId);
        const bool isExploring = record && record->_charIdx > 0;
        // An exploration is of one kind, so its mark lands on the ordinary line or on the
        // stability line, not on both.
        const bool isStabilityExploring = isExploring && record->_exploreType == World::eExploreType::detailed;
        if (byOrdinary) {
            const std::string place = AreaLink(area, isExploring && !isStabilityExploring);
            record ? lines._owned.Add(Line(kTextKnownArea, place)) : lines._other.Add(Line(kTextArea, place));
        }
        if (byStability) {
            const std::string place = AreaLink(area, isStabilityExploring);
            // An ordinary line counts as owned once the area has a record, but a stability line
            // also needs the intimacy: if the area asks for 400, 399 still puts it among the
            // others.
            const bool isIntimate = record && record->_intimacy >= area._needIntimacyPoint4;
            isIntimate ? lines._owned.Add(Line(kTextKnownStability, place))
                       : lines._other.Add(Line(kTextStability, place));
        }
    }
    return lines;
}

// The index only supplies candidates. The test then looks for the id among the finds of the area's
// explore type, separately for ordinary and stability searches.
BookFindLines BookFindLines::ForMonster(int monsterId) {
    return FromAreas(Tables().GetExploreMonsterFromMonsterIdToWorldList(monsterId),
                     [monsterId](const DesignWorldData& area, bool isStability) {
                         return Tables()
                             .GetExploreMonsterSameType(area._randomExploreType, 1, isStability)
                             .Any([monsterId](const auto& find) { return find->_id == monsterId; });
                     });
}

BookFindLines BookFindLines::ForDungeon(int dungeonId) {
    return FromAreas(Tables().GetExploreDungeonFromDungeonIdToWorldList(dungeonId),
                     [dungeonId](const DesignWorldData& area, bool isStability) {
                         return Tables()
                             .GetExploreDungeonSameType(area._randomExploreType, 1, isStability)
                             .Any([dungeonId](const auto& find) { return find->_id == dungeonId; });
                     });
}

std::string BookFindLines::Text() const {
    std::string text;
    for (const auto* group : {&_owned, &_other, &_everywhere}) {
        for (const std::string& line : *group) text += line + "\n";
    }
    return text;
}

void BookFindLines::Follow(const std::string& url) {
    // Empty pieces are dropped, so "1,,12" reads like "1,12". A piece that is not a number ends in
    // no action, like an unknown kind or world.
    const auto parts = Split(url, ',', EmptyPieces::Drop);
    if (parts.Count() < 2) return;
    const auto kind = TryParseInt(parts[0]);
    const auto worldId = TryParseInt(parts[1]);
    if (!kind || *kind != kAreaLink || !worldId || !Tables().GetWorld(*worldId)) return;
    Popups().Show<PopupSearch>().InitPopup(*worldId);
}

void BookFindLines::ShowIn(Node& popupRoot) const {
    ScrollView& scrollView = popupRoot.Find<ScrollView>("ScrollView");
    scrollView.GetPanel().SetDepth(popupRoot.Get<Panel>().Depth() + kTextAbovePopup);
    Label& label = scrollView.GetNode().Find<Label>("Label");
    label.SetText(Text());
    TextLink::Add(label, &BookFindLines::Follow);
    // Comes after the text is set, so that the reset works on the new content.
    scrollView.ResetPosition();
    scrollView.SetEnabled(Count() > kScrollingLines);
}
