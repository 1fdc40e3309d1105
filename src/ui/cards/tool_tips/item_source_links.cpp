/*
 * Turns the url of a tapped source line into navigation. FollowSourceLink has ParseSourceLink
 * split the url into a kind and its fields, then either changes the scene or leaves the rest to
 * OpenInPlace, which opens a popup over the present scene. Scenes take their arguments from fields
 * of GameData, so those are written before the change. The auction popup's selection is cleared
 * just on the paths that stay in the scene.
 */
#include "app/scene_director.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/auction/popup_auction.h"
#include "features/book/popup_book_dungeon.h"
#include "features/book/popup_book_monster.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/dungeon/popup_dungeon_remodel.h"
#include "features/essence/essence_endpoints.h"
#include "features/town/popup_facility.h"
#include "features/world/explore/popup_search.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/town.h"
#include "ui/cards/tool_tips/item_sources.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kSecondProductionType = 11;
constexpr int kCubeId = 0;
constexpr int kEventCubeId = 1;

// The defaults are what a link without dungeon fields keeps: -1 for no slot, and 0 for no dungeon
// index.
struct SourceLink {
    SourceKind kind;
    int id;
    int resourceSlot = -1;
    int relicSlot = -1;
    std::int64_t dungeonIdx = 0;
    bool remodels = false;
};

// A field that is missing reads as 0. For example "2,105,-1,3,42,1" gives design 105, no resource
// slot, relic slot 3, owned dungeon 42, to be remodelled; "5,12" gives Production with id 12.
SourceLink ParseSourceLink(const std::string& url) {
    const auto fields = Split(url, ',', EmptyPieces::Drop);
    const auto number = [&](int place) { return ParseInt(fields.Get(place, "0")); };
    const auto kind = static_cast<SourceKind>(number(0));
    if (kind != SourceKind::DungeonYield) return {kind, number(1)};
    return {kind, number(1), number(2), number(3), ParseLong(fields.Get(4, "0")), number(5) >= 1};
}

template <class DungeonPopup>
void OpenProduction(const Dungeon& dungeon, const SourceLink& link) {
    // The slots are set ahead of InitPopup so that they are in place when it runs.
    auto& popup = Popups().Show<DungeonPopup>();
    popup._resourceHighLightSlot = link.resourceSlot;
    popup._relicHighLightSlot = link.relicSlot;
    popup.InitPopup(dungeon._idx, false, PopupDungeon::Tab::Production);
}

void OpenDungeon(const SourceLink& link) {
    const Inventory& inventory = Inventory::Instance();
    // An index below 1 means that the link names just a design, as closing links do, so the
    // player's dungeon of that design is looked up.
    const auto dungeon =
        link.dungeonIdx < 1 ? inventory.GetDungeonByDesignId(link.id) : inventory.GetDungeon(link.dungeonIdx);
    const bool isFortress = Tables().GetDungeon(link.id)->_type == DungeonKind::Fortress;
    // A dungeon that the player does not have can still be read about in the book.
    if (!dungeon) {
        isFortress ? Popups().Show<PopupBookFortress>().InitPopup(link.id, 0, 0)
                   : Popups().Show<PopupBookDungeon>().InitPopup(link.id, 0, 0);
    } else if (link.remodels) {
        // Here the popup opens on the owned dungeon, while link.id is the design that it would be
        // remodelled into.
        auto& popup = Popups().Show<PopupDungeonRemodel>();
        popup.InitPopup(dungeon->_idx);
        popup.HighLightDungeon(link.id, link.resourceSlot, link.relicSlot);
    } else {
        isFortress ? OpenProduction<PopupDungeonFortress>(*dungeon, link)
                   : OpenProduction<PopupDungeon>(*dungeon, link);
    }
}

void OpenFacility(int facilityId, int itemId) {
    switch (Tables().GetFacility(facilityId)->_type) {
    case kSecondProductionType: Popups().Show<PopupFacility2>().InitPopup(facilityId, 0, itemId); break;
    // The alchemy popup is the one that is not told which item was asked for.
    case DesignFacilityData::kAlchemyType: Popups().Show<PopupAlchemy>().InitPopup(facilityId); break;
    default: Popups().Show<PopupFacility>().InitPopup(facilityId, 0, itemId);
    }
}

void OpenInPlace(const SourceLink& link, int itemId) {
    switch (link.kind) {
    case SourceKind::Area:
        if (Tables().GetWorld(link.id)) Popups().Show<PopupSearch>().InitPopup(link.id);
        break;
    case SourceKind::DungeonYield:
    case SourceKind::DungeonClosing: OpenDungeon(link); break;
    case SourceKind::Production: OpenFacility(link.id, itemId); break;
    case SourceKind::Arena: RequestArenaPopup(); break;
    case SourceKind::Essence:
        // The request needs the index of the player's own essence, so the design id is resolved
        // first; without such an essence nothing opens.
        if (const auto essence = Inventory::Instance().GetEssenceByDesignId(link.id))
            RequestEssencePopup(essence->_idx);
        break;
    case SourceKind::Monster: Popups().Show<PopupBookMonsterDetail>().InitPopup(link.id); break;
    case SourceKind::SpecialFacility: {
        const auto facility = Inventory::Instance().GetTownFacility(link.id);
        Popups().Show<PopupFacilityInfoSpecial>().InitPopup(facility->_facilityId, facility->_slot);
        break;
    }
    // The kind is cast from a number unchecked, so an unknown one ends here and does nothing.
    default: break;
    }
}

void FadeTo(std::string_view scene) { SceneDirector::ChangeScene(scene, SceneDirector::LoadingType::Fade); }

void EnterCube(bool isEventCube) {
    if (isEventCube && !Tables().CheckEventCube()) return;
    // Written for both cubes, so that a visit to the ordinary one clears what an event cube visit
    // left.
    GameData::Instance()._isDimensionEventCube = isEventCube;
    FadeTo(isEventCube ? "DimensionEventCube" : "DimensionCube");
}

bool IsCube(int id) { return id == kCubeId || id == kEventCubeId; }

}  // namespace

void FollowSourceLink(const std::string& url, int itemId) {
    GameData& account = GameData::Instance();
    if (url.empty() || account.IsExpedition()) return;
    const SourceLink link = ParseSourceLink(url);
    switch (link.kind) {
    case SourceKind::Town: return FadeTo("Town");
    case SourceKind::Corridor: return FadeTo("DimensionCorridor");
    case SourceKind::Cube:
        if (IsCube(link.id)) return EnterCube(link.id == kEventCubeId);
        break;
    case SourceKind::Shop:
        // For the shop the id field is the tab to open.
        account._initShopTab = static_cast<ShopTab>(link.id);
        return SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::FadeEffect);
    case SourceKind::Tower:
        account._lastDimensionFloor = 0;
        // The link carries a floor's id, and the event comes from that floor's row.
        account._curDimensionEventID = Tables().GetDimension(link.id)->_eventID;
        return FadeTo("DimensionTower");
    default: OpenInPlace(link, itemId);
    }
    if (auto* auction = Popups().GetPopupScript<PopupAuction>()) auction->ClearSelection();
}
