/*
 * Works out where an item can be had and words one line for each source. A SourceList serves one
 * item: its Add methods each query the design tables for one or more sorts of source, compare the
 * result with the player's inventory and rank, and put the line in _ready, _open or _closed.
 * Collect runs them in a fixed order and joins the three groups, so the order of the calls is the
 * order of lines within a group. Lines that lead somewhere carry url markup, whose fields must
 * stay in step with the parsing in FollowSourceLink.
 */
#include "ui/cards/tool_tips/item_sources.h"

#include "design/core/collections/design_collection.h"
#include "design/core/collections/design_collection_group.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/town.h"
#include "state/records/world.h"

namespace {

/// The ids of the lines. Most take the place as their argument.
namespace SourceText {
// kAllAreas is passed as the place to kArea and kPrecision, while kExploring and kHasCamp are
// notes put after an area's link.
constexpr int kArea = 62501, kKnownArea = 62521, kAllAreas = 62598, kHasCamp = 62597, kExploring = 62600;
constexpr int kPrecision = 62542, kMasteredPrecision = 62543;
constexpr int kYield = 62502, kOwnYield = 62522, kAfterRemodelling = 62523, kAfterExtending = 62524;
constexpr int kClosing = 62506, kOwnClosing = 62526, kExpedition = 62503, kAllDungeons = 62599;
constexpr int kProduction = 62505, kOwnProduction = 62525, kSpecialFacility = 62540, kOwnSpecialFacility = 62541;
constexpr int kEssence = 62508, kOwnEssence = 62528, kSanctum = 62539;
constexpr int kGuildBoss = 60596, kArena = 62507, kMonster = 62509, kFort = 62535, kGuardPost = 62510;
// The plain tower lines take a name and a stage; the named ones take a name, a sub-name and a
// stage.
constexpr int kClosedTower = 62531, kTower = 62532, kClosedNamedTower = 62547, kNamedTower = 62548;
// The cube and corridor texts are whole lines without arguments.
constexpr int kClosedCube = 62533, kCube = 62534, kClosedEventCube = 64671, kEventCube = 64674;
constexpr int kClosedCorridor = 62544, kCorridor = 62545;
constexpr int kCollection = 108019, kTitle = 50369;
}  // namespace SourceText

template <class... Arguments>
std::string Worded(int textId, const Arguments&... arguments) {
    return Format(Tables().String(textId), arguments...);
}

// The fields may be a single id or several already joined by commas. Link(SourceKind::Production,
// 12, "Forge") gives "[u][url=5,12]Forge[/url][/u]".
std::string Link(SourceKind kind, const FormatArgument& fields, const std::string& text) {
    return Format("[u][url={0},{1}]{2}[/url][/u]", static_cast<int>(kind), fields, text);
}

int HonorRank() { return Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint)->_index; }

// The configured value is the lowest rank that opens the menu: with 5 configured, rank 5 sees it
// open and rank 4 does not.
bool IsMenuOpen(std::string_view configKey) { return HonorRank() >= Tables().GameConfigInt(configKey); }

// A facility record alone is not enough: one whose index is below 1 counts as not built.
bool IsBuilt(int facilityId) {
    const auto facility = Inventory::Instance().GetTownFacility(facilityId);
    return facility && facility->_idx >= 1;
}

/// False when the name is part of one that has been listed: the grades of an essence are one source.
bool IsNewName(List<std::string>& listed, const std::string& name) {
    // The test runs one way, so order matters: after "Fire Essence II" the name "Fire Essence" is
    // skipped, but in the opposite order both are listed. An equal name is skipped too.
    if (listed.Any([&](const std::string& other) { return Contains(other, name); })) return false;
    listed.Add(name);
    return true;
}

class SourceList {
public:
    explicit SourceList(int itemId) : _itemId(itemId) {}

    // Meant to be called once per object: the groups are not cleared, and _ready itself takes in
    // the other two, so a second call would repeat lines.
    List<std::string> Collect() {
        AddAreas();
        AddYields();
        AddExpeditions();
        AddGuildBosses();
        AddProduction();
        AddClosings();
        AddArena();
        AddEssences();
        AddMonsters();
        AddTowerFloors();
        AddCubes();
        AddOtherWorlds();
        AddSpecialFacilities();
        AddCorridor();
        AddHonours();
        _ready.Append(_open);
        _ready.Append(_closed);
        return _ready;
    }

private:
    using Dungeons = OrderedMap<int, Shared<DesignDungeonData>>;

    /// An owned dungeon that can come to yield the item, and in which slots.
    struct Prospect {
        std::int64_t dungeonIdx = 0;
        int resourceSlot = -1;
        int relicSlot = -1;
        // Slot 0 is a real slot, so the test is against -1 and not for a positive number.
        bool HasSlot() const { return resourceSlot != -1 || relicSlot != -1; }
    };

    // Tells whether a search of the given sort can turn up the item here. The find must have an
    // _exploreIntimacyID and a seed of at least 1; a precise search reads the seed from its own
    // place in the seed list, a normal one takes the sum.
    bool IsFound(const DesignWorldData& area, bool byPrecision) const {
        const auto finds =
            Tables().GetExploreItemSameType(area._randomExploreType, DesignExploreBaseData::kRegularEvent, byPrecision);
        return finds.Any([&](const auto& find) {
            const int seed = byPrecision ? find->_seedList.Get(DesignExploreBaseData::kDetailSearchSeed)
                                         : find->getNormalExploreSeedSum();
            return find->_id == _itemId && find->_exploreIntimacyID >= 1 && seed >= 1;
        });
    }

    void AddAreas() {
        const auto areas = Tables().GetExploreItemFromItemIdToWorldList(_itemId).Values();
        // When the item is found in as many areas as exist, a line for all of them replaces the
        // single ones. The test for empty keeps areas[0] below from being read when there is none.
        if (areas.empty() || areas.Count() != Tables().GetWorldCount()) {
            for (const auto& area : areas) AddArea(*area);
            return;
        }
        const std::string everywhere = Tables().String(SourceText::kAllAreas);
        // The first area speaks for all of them here. These lines have no link, since there is no
        // one area to lead to.
        if (IsFound(*areas[0], false)) _closed.Add(Worded(SourceText::kArea, everywhere));
        if (IsFound(*areas[0], true)) _closed.Add(Worded(SourceText::kPrecision, everywhere));
    }

    // Adds up to two lines for an area, one for normal and one for precise searching, each with
    // its own text and group.
    void AddArea(const DesignWorldData& design) {
        using namespace SourceText;
        const auto area = _inventory.GetWorld(design._index);
        const bool hasCamp = static_cast<bool>(_inventory.GetWorldCamp(design._index));
        // The player may have a record of the area without a character in it.
        const bool isExplored = area && area->_charIdx >= 1;
        // The exploring note goes just to the line whose sort of search is under way: in an area
        // being explored normally, the precision line shows the bare link. The camp note appears
        // when nobody is exploring.
        const auto place = [&](std::uint8_t exploreType) {
            const std::string link = Link(SourceKind::Area, design._index, Tables().String(design._name));
            if (isExplored && area->_exploreType == exploreType) return link + " " + Tables().String(kExploring);
            if (!isExplored && hasCamp) return link + " " + Tables().String(kHasCamp);
            return exploreType == World::eExploreType::normal ? link + " " : link;
        };
        const bool isKnown = area || hasCamp;
        const bool byPrecision = IsFound(design, true);
        // The rank matters just where the item can be found by precision; other areas count as
        // open at any rank.
        const bool isOpen = !byPrecision || Tables().isPrecisionAble(HonorRank());
        if (IsFound(design, false)) {
            auto& group = !isOpen ? _closed : isKnown ? _ready : _open;
            group.Add(Worded(isKnown ? kKnownArea : kArea, place(World::eExploreType::normal)));
        }
        if (byPrecision) {
            // Mastery needs the area's own record, because the intimacy is kept there; a camp by
            // itself does not do.
            const bool isMastered = isOpen && area && area->_intimacy >= design._needIntimacyPoint4;
            auto& group = !isOpen ? _closed : isMastered ? _ready : _open;
            group.Add(Worded(isMastered ? kMasteredPrecision : kPrecision, place(World::eExploreType::detailed)));
        }
    }

    /// The dungeons that need a line each: none when one line has been added for all that there are.
    List<Shared<DesignDungeonData>> Singly(const Dungeons& dungeons, int textId) {
        // With 40 dungeons in the table, a map of 40 becomes one line in _closed, and a map of 39
        // is returned for the caller to word one by one. The test for 0 keeps an empty map from
        // passing as all dungeons if the table is empty as well.
        if (dungeons.Count() == 0 || dungeons.Count() != Tables().GetDungeonCount()) return dungeons.Values();
        _closed.Add(Worded(textId, Tables().String(SourceText::kAllDungeons)));
        return {};
    }

    // The check reports through its last three arguments. Whatever it leaves unwritten keeps the
    // default, so HasSlot is false when no slot was set.
    Prospect ByRemodelling(int dungeonId) const {
        Prospect found;
        _inventory.CheckDungeonRemodelMakeItem(dungeonId, _itemId, found.dungeonIdx, found.resourceSlot,
                                               found.relicSlot);
        return found;
    }

    void AddYields() {
        using namespace SourceText;
        Dungeons dungeons = Tables().GetResourceTypeFromItemIdToDungeonList(_itemId);
        // Both lists go into one map by dungeon id, so a dungeon that yields the item as resource
        // and as relic gets a single line and counts once in Singly.
        for (const auto& [id, design] : Tables().GetRelicTypeFromItemIdToDungeonList(_itemId)) dungeons.Set(id, design);
        for (const auto& design : Singly(dungeons, kYield)) {
            const int id = design->_index;
            const auto owned = _inventory.GetDungeonByDesignId(id);
            // For an owned dungeon the question is whether extending it would bring the item,
            // asked once for resources (true) and once for relics (false). Otherwise the question
            // is whether another dungeon of the player's can be remodelled into this one, and
            // dungeonIdx is then that other dungeon's.
            const Prospect found = owned
                                       ? Prospect{owned->_idx, _inventory.CheckDungeonExtendMakeItem(id, _itemId, true),
                                                  _inventory.CheckDungeonExtendMakeItem(id, _itemId, false)}
                                       : ByRemodelling(id);
            const bool remodels = !owned && found.HasSlot();
            // The order must match ParseSourceLink, which reads these after the kind. Design 105
            // with resource slot 2 in owned dungeon 880 gives "105,2,-1,880,0", and so the url
            // "2,105,2,-1,880,0".
            const std::string fields = Format("{0},{1},{2},{3},{4}", id, found.resourceSlot, found.relicSlot,
                                              found.dungeonIdx, remodels ? 1 : 0);
            const std::string link = Link(SourceKind::DungeonYield, fields, Tables().String(design->_name));
            if (owned) {
                // Having a slot means that the item is still to come, after extending; an owned
                // dungeon without one is worded as yielding it already.
                _ready.Add(Worded(found.HasSlot() ? kAfterExtending : kOwnYield, link));
            } else {
                (remodels ? _ready : _closed).Add(Worded(remodels ? kAfterRemodelling : kYield, link));
            }
        }
    }

    void AddClosings() {
        using namespace SourceText;
        for (const auto& design : Singly(Tables().GetDungeonCloseFromItemIdToDungeonList(_itemId), kClosing)) {
            const std::string name = Tables().String(design->_name);
            const std::string link = Link(SourceKind::DungeonClosing, design->_index, name);
            if (_inventory.GetDungeonByDesignId(design->_index)) {
                _ready.Add(Worded(kOwnClosing, link));
            } else if (ByRemodelling(design->_index).HasSlot()) {
                // This link has no dungeon index, so following it while the dungeon is not owned
                // opens the book popup, not the remodelling one.
                _ready.Add(Worded(kAfterRemodelling, link));
            } else {
                // The bare name is used here, so unlike a closed yield line this one cannot be
                // followed.
                _closed.Add(Worded(kClosing, name));
            }
        }
    }

    void AddExpeditions() {
        const auto dungeons = Tables().GetDungeonExpeditionFromItemIdToDungeonList(_itemId);
        for (const auto& design : Singly(dungeons, SourceText::kExpedition))
            Mention(SourceText::kExpedition, design->_name);
    }

    void AddGuildBosses() {
        for (const int id : Tables().getCurrentGuildBossRewardFromItemIdToBossId(_itemId)) {
            // A boss id without a monster row is passed over.
            if (const auto boss = TableManager::Get<DesignMonster>().GetMonster(id)) {
                Mention(SourceText::kGuildBoss, boss->_name);
            }
        }
    }

    void AddProduction() {
        for (const auto& [id, facility] : Tables().GetProductionFromItemIdToFacilityList(_itemId)) {
            IsBuilt(id) ? Offer(SourceText::kOwnProduction, SourceKind::Production, id, facility->_name)
                        : Mention(SourceText::kProduction, facility->_name);
        }
    }

    void AddSpecialFacilities() {
        for (const auto& facility : Tables().GetFacilityFromItemIdToFacilityList(_itemId).Values()) {
            const int id = facility->_index;
            // FollowSourceLink ignores links during an expedition, so a built facility is just
            // named then, and its line moves to _closed.
            IsBuilt(id) && !GameData::Instance().IsExpedition()
                ? Offer(SourceText::kOwnSpecialFacility, SourceKind::SpecialFacility, id, facility->_name)
                : Mention(SourceText::kSpecialFacility, facility->_name);
        }
    }

    void AddArena() {
        if (Tables().getRankRewardFromItemIdToRankingRewardList(_itemId).Count() == 0) return;
        // The whole text is the link. The arena needs no id, so 0 merely fills the field.
        _open.Add(Link(SourceKind::Arena, 0, Tables().String(SourceText::kArena)));
    }

    void AddEssences() {
        List<std::string> listed;
        // The list is keyed by the essence's name; the essence itself is known by its own id.
        for (const auto& [name, essence] : Tables().getEssenceProductionFromItemIdToEssenceProductionList(_itemId)) {
            // The shown names are compared, not their text ids, so that grades with different ids
            // can still be seen as one source.
            if (!IsNewName(listed, Tables().String(essence->_name))) continue;
            _inventory.GetEssenceByDesignId(essence->_id)
                ? Offer(SourceText::kOwnEssence, SourceKind::Essence, essence->_id, essence->_name)
                : Mention(SourceText::kEssence, essence->_name);
        }
    }

    void AddMonsters() {
        for (const auto& [id, monster] :
             TableManager::Get<DesignMonster>().GetMonsterFromItemIdToMonsterList(_itemId)) {
            // Just the form at enchant level 0 is listed, so a monster's enchanted forms add no
            // lines. Ownership is not asked, since the link opens a book page.
            if (monster->_enchantLevel == 0) Offer(SourceText::kMonster, SourceKind::Monster, id, monster->_name);
        }
    }

    void AddTowerFloors() {
        using namespace SourceText;
        using enum DesignDimensionEventData::EventType;
        const bool isOpen = IsMenuOpen("MENUOPEN_DIMENSION");
        for (const auto& floor : Tables().getDimensionFromItemIdToDimensionList(_itemId).Values()) {
            const auto event = Tables().GetDimensionEvent(floor->_eventID);
            if (!event) continue;
            std::string name;
            std::string subName;
            // Normal and event floors are named by their event, seasonal ones by the season that
            // the floor's level belongs to. Any other type, or a level without a season, leaves
            // the name empty and the floor is dropped below.
            if (event->_eventType == Normal || event->_eventType == Event) {
                name = Tables().String(event->_name);
                if (event->_subName > 0) subName = Tables().String(event->_subName);
            } else if (event->_eventType == Season) {
                if (const auto season = Tables().GetDimensionSeason(floor->_level))
                    name = Tables().String(season->_name);
            }
            if (name.empty()) continue;
            const std::string line =
                subName.empty() ? Worded(isOpen ? kTower : kClosedTower, name, floor->_stage)
                                : Worded(isOpen ? kNamedTower : kClosedNamedTower, name, subName, floor->_stage);
            // The floor's id goes into the link, and FollowSourceLink gets the event from it.
            // While the menu is closed the same place is given as plain text.
            isOpen ? _open.Add(Link(SourceKind::Tower, floor->_id, line)) : _closed.Add(line);
        }
    }

    void AddCubes() {
        using namespace SourceText;
        const bool isOpen = IsMenuOpen("MENUOPEN_CUBE");
        if (Tables().getCubeFromItemIdToCubeList(_itemId).Count() > 0) {
            // The ids 0 and 1 used here are the ones that IsCube accepts when the link is
            // followed.
            AddMenu(isOpen, SourceKind::Cube, 0, kCube, kClosedCube);
        }
        // When the event cube check fails there is no line at all, whereas too low a rank still
        // gives the closed one.
        if (Tables().CheckEventCube() && Tables().getCubeFromItemIdToEventCubeList(_itemId).Count() > 0) {
            AddMenu(isOpen, SourceKind::Cube, 1, kEventCube, kClosedEventCube);
        }
    }

    void AddCorridor() {
        // Just the first corridor with the item is looked at, as the line names no particular one.
        const auto corridor = Tables().getCorridorFromItemIdToCorridorList(_itemId).Values().Get(0);
        if (!corridor) return;
        // An item among the first rewards counts as taken once that corridor is cleared, and the
        // corridor is then shown as closed even if the menu is open.
        const bool isTaken =
            corridor->_firstRewardList.Contains(_itemId) && GameData::Instance().IsCorridorClear(corridor->_id);
        AddMenu(IsMenuOpen("MENUOPEN_CORRIDOR") && !isTaken, SourceKind::Corridor, 0, SourceText::kCorridor,
                SourceText::kClosedCorridor);
    }

    void AddOtherWorlds() {
        // Forts are gathered by world, so several forts of one world give one line with the
        // world's name.
        OrderedMap<int, Shared<DesignOtherWorldData>> worlds;
        for (const auto& fort : Tables().getFortFromItemIdToFortList(_itemId).Values()) {
            if (const auto world = Tables().getOtherWorld(fort->_worldId)) worlds.Set(fort->_worldId, world);
        }
        for (const auto& world : worlds.Values()) Mention(SourceText::kFort, world->_name);

        List<std::string> listed;
        for (const auto& sanctum :
             Tables().getNewEssenceProductionFromItemIdToNewEssenceProductionList(_itemId).Values()) {
            if (IsNewName(listed, Tables().String(sanctum->_name))) Mention(SourceText::kSanctum, sanctum->_name);
        }
        // The table hands back text ids of world names here, so they go straight to Mention.
        for (const int name : Tables().getGuardPostFromItemIdToWorldNameList(_itemId))
            Mention(SourceText::kGuardPost, name);
    }

    void AddHonours() {
        for (const auto& collection :
             TableManager::Get<DesignCollectionGroup>().GetCollectionsFromItemId(_itemId).Values()) {
            Mention(SourceText::kCollection, collection->_name);
        }
        for (const auto& title : Tables().GetTitlesFromItemId(_itemId).Values())
            Mention(SourceText::kTitle, title->_name);
    }

    /// A place that is only named.
    void Mention(int textId, int nameId) { _closed.Add(Worded(textId, Tables().String(nameId))); }
    /// A place that the player has ready.
    void Offer(int textId, SourceKind kind, int id, int nameId) {
        _ready.Add(Worded(textId, Link(kind, id, Tables().String(nameId))));
    }
    // The open text is itself the link. The closed text stays plain, so there is nothing to tap
    // before the menu opens.
    void AddMenu(bool isOpen, SourceKind kind, int id, int openTextId, int closedTextId) {
        isOpen ? _open.Add(Link(kind, id, Tables().String(openTextId))) : _closed.Add(Tables().String(closedTextId));
    }

    const Inventory& _inventory = Inventory::Instance();
    int _itemId;
    // The groups keep lines in the order they were added. _closed also takes lines that no rank
    // would open, such as those for titles and collections.
    List<std::string> _ready;
    List<std::string> _open;
    List<std::string> _closed;
};

}  // namespace

List<std::string> ItemSources(int itemId) { return SourceList(itemId).Collect(); }
