// Where the hero shown is at work, the link there, and the recall.

#include "app/scene_director.h"
#include "design/core/battle/design_artifact_type.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_town.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/popup_suppressor.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/heroes/popup_character_info.h"
#include "features/heroes/popup_character_info_links.h"
#include "features/heroes/withdraw_request.h"
#include "features/modes/mode_endpoints.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/town/popup_facility.h"
#include "features/town/town_endpoints.h"
#include "features/town/town_staff_endpoints.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/popup_camp_info.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/popup_search.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dimension.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/suppressor.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/cards/lists/character_list.h"
#include "ui/controls/label_widgets.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

// Tables().String looks the first two up as the status beside the location. The other two are what
// Recall says: the toast that refuses to end an invitation, and the question put before a
// suppressor is emptied.
constexpr int kTextDeployed = 52710;
constexpr int kTextExploring = 52742;
constexpr int kTextInvitationStays = 68610;
constexpr int kTextAskSuppressor = 53712;

/// The heroes of the town's ten slots in their order, without the empty ones and without `leaving`.
List<std::int64_t> TownHeroesWithout(const TownState& town, std::int64_t leaving) {
    List<std::int64_t> heroes;
    // Slots are read in order and the gaps close up. Slots holding 11, 0, 12 and 13 with 12
    // leaving give 11, 13, so a hero's place in the result is not its slot number.
    for (const std::int64_t idx :
         {town._charSlot1, town._charSlot2, town._charSlot3, town._charSlot4, town._charSlot5, town._charSlot6,
          town._charSlot7, town._charSlot8, town._charSlot9, town._charSlot10})
        if (idx > 0 && idx != leaving) heroes.Add(idx);
    return heroes;
}

// Passing 0 as the leaving hero removes nobody, since empty slots are dropped anyway. The check on
// idx keeps 0 from ever counting as a hero in town.
bool IsInTown(const TownState& town, std::int64_t idx) { return idx > 0 && TownHeroesWithout(town, 0).Contains(idx); }

}  // namespace

std::string LinkMarkup(std::uint8_t kind, std::int64_t value, std::string_view placeName) {
    // Kind 2, value 45 and the name Cave give [u][url=2,45]Cave[/url][/u]. The part after the
    // equals sign must stay in the form that ParseLink splits, and the kind must be one that
    // moveUrl handles. The cast hands over the kind as a plain number rather than as a byte-sized
    // character type.
    return Format("[u][url={0},{1}]{2}[/url][/u]", static_cast<int>(kind), value, placeName);
}

std::optional<std::pair<std::uint8_t, std::int64_t>> ParseLink(std::string_view url) {
    // Empty pieces are dropped before anything is read, so stray commas do no harm: ",2,45" reads
    // just like "2,45".
    const List<std::string> pieces = Split(url, ',').Where([](const std::string& piece) { return !piece.empty(); });
    if (pieces.empty()) return std::nullopt;
    const auto kind = TryParseInt(pieces[0]);
    // The range is checked before the cast to a byte, because a larger number would wrap round to
    // a valid kind: 258 would turn into 2 and open a dungeon.
    if (!kind || *kind < 0 || *kind > 255) return std::nullopt;
    // A value that is absent or is no number becomes 0 and the link still counts, so "7" gives
    // kind 7 with value 0. Kinds that need no value can therefore be written alone.
    const std::int64_t value = pieces.Count() > 1 ? TryParseLong(pieces[1]).value_or(0) : 0;
    return std::pair{static_cast<std::uint8_t>(*kind), value};
}

void PopupCharacterInfo::SetLocation(int statusTextId, const std::string& location) {
    Show("Info/TopLabel/Ing").Get<Label>().SetText(Tables().String(statusTextId));
    // With no location to name, only the status appears, and the recall button is not brought up.
    // A link whose place name is empty still passes here, because its markup is not empty.
    if (location.empty()) return;
    SetText("Info/TopLabel/Location", location);
    Show("Info/TopLabel/CancelBtn");
}

// The first place that claims the hero wins and ends the search. Recall tests the same places in
// the same order, so keep the two in step, or the button could recall the hero from a place other
// than the one named. The kind given to LinkMarkup must match the case in moveUrl that opens that
// place.
void PopupCharacterInfo::ShowLocation(const Character& hero) {
    Label& location = Find<Label>("Info/TopLabel/Location");
    // One label serves every hero, and this method runs again for each, so the flag keeps the
    // handler from being added more than once.
    if (!_isLinkAdded) {
        TextLink::Add(location, WhileAlive([this](const std::string& url) { moveUrl(url); }));
        _isLinkAdded = true;
    }
    // Clears what the previous hero left behind. A hero found at none of the places below falls
    // through to the end, and the line stays blank.
    Hide("Info/TopLabel/Ing");
    location.SetText("");
    const std::int64_t idx = hero._idx;
    const Inventory& inventory = Inventory::Instance();
    const auto name = [](int textId) { return Tables().String(textId); };

    const auto town = inventory.GetTownState(false);
    if (town && IsInTown(*town, idx)) {
        const auto row = Tables().GetTown(town->_townId);
        return SetLocation(kTextDeployed, LinkMarkup(0, 0, row ? name(row->_name) : ""));
    }
    // An _idx of 0 counts as not being posted, here and in most checks below. The link carries the
    // _idx because moveUrl looks the dungeon up in the inventory by it, whereas the exploration
    // link after it carries a world id.
    if (const auto dungeon = inventory.getCharacterDungeon(idx); dungeon && dungeon->_idx != 0)
        return SetLocation(kTextDeployed, LinkMarkup(2, dungeon->_idx, name(dungeon->GetDesignDungeon()->_name)));
    if (const auto area = inventory.getCharacterExplore(idx))
        return SetLocation(kTextExploring, LinkMarkup(1, area->_worldId, name(area->GetDesignWorld()->_name)));
    if (const auto essence = inventory.getCharacterEssence(idx); essence && essence->_idx != 0) {
        const auto production = essence->GetDesignEssenceProduction();
        return SetLocation(kTextDeployed, LinkMarkup(8, essence->_idx, production ? name(production->_name) : ""));
    }
    if (const auto camp = inventory.getCharacterCamp(idx); camp && camp->_campIdx != 0) {
        // The link names the camp by its world, since moveUrl finds camps by world id. The camp's
        // own _campId serves only to look up the name.
        const auto area = inventory.GetWorld(camp->_worldId);
        const auto row = Tables().GetDesignWorldCamp(camp->_campId);
        return SetLocation(kTextDeployed, LinkMarkup(13, area ? area->_worldId : 0, row ? name(row->_name) : ""));
    }
    if (const auto sanctum = inventory.getCharacterSanctum(idx); sanctum && sanctum->_idx != 0) {
        // The place is named in plain text without a link, so it cannot be followed, but a found
        // name still brings up the recall button. The guard post and the artifact below work the
        // same way.
        const auto row = Tables().getNewEssenceProduction(sanctum->_essenceId);
        return SetLocation(kTextDeployed, row ? name(row->_name) : "");
    }
    if (const auto event = inventory.getCharacterEventEssence(idx); event && event->_idx != 0) {
        const auto row = Tables().getEventEssenceProduction(event->_essenceId);
        return SetLocation(kTextDeployed, row ? LinkMarkup(15, event->_idx, name(row->_name)) : "");
    }
    // A guest gets a status of its own. The recall button can appear here too, but Recall answers
    // it with a toast and sends nothing.
    if (const auto invite = inventory.getCharacterEventEssenceInvite(idx); invite && invite->_idx != 0) {
        const auto row = Tables().getEventEssenceInvite(invite->_essenceId);
        return SetLocation(Texts::kGuestAtSanctum, row ? LinkMarkup(16, invite->_idx, name(row->_name)) : "");
    }
    if (const auto post = inventory.getCharacterGuardpost(idx); post && post->_idx != 0) {
        const auto row = post->GetDesignGuardPost();
        return SetLocation(kTextDeployed, row ? name(row->_name) : "");
    }
    if (const auto suppressor = inventory.GetCharacterSuppressor(idx))
        return SetLocation(kTextDeployed, LinkMarkup(14, suppressor->_worldId, name(Texts::kSuppressor)));
    // Recall has no branch for these heroes, so a recall passes on to its artifact check and,
    // failing that, to the reload at its end.
    if (GameData::Instance()._agit->isCharacterSupporter(idx)) return SetLocation(Texts::kBuildsGuildHall, "");
    if (const auto artifact = GameData::Instance().GetCharacterArtifact(idx)) {
        const auto row = Tables().GetArtifactType(artifact->_artifactType);
        return SetLocation(kTextDeployed, row ? name(row->_name) : "");
    }
}

// Finds the hero's post in the same order as ShowLocation, then sends that post's line-up again
// with the hero left out, where the post allows it. The records are read afresh on each press, so
// the answer follows the holdings of that moment and not what was drawn. The lambdas that fill the
// requests capture locals by reference, so they have to run before this method returns.
void PopupCharacterInfo::Recall(Button& button) {
    const auto hero = Shown();
    if (!hero) return Log::Normal(button.Name());
    const std::int64_t idx = hero->_idx;
    Inventory& inventory = Inventory::Instance();

    const auto town = inventory.GetTownState(false);
    if (town && IsInTown(*town, idx)) {
        const auto row = Tables().GetTown(town->_townId);
        return SendAndTellWithdrawn<WWWDeployTown>(
            [&](auto& input) {
                input._townId = town->_townId;
                // The whole remaining crew is sent rather than the one who leaves, so the list
                // must hold everyone who stays.
                input._charList = TownHeroesWithout(*town, idx);
            },
            &button, row ? Tables().String(row->_name) : "");
    }
    if (const auto dungeon = inventory.getCharacterDungeon(idx); dungeon && dungeon->_idx != 0) {
        const auto event = inventory.GetDungeonEvent(dungeon->_idx);
        // During the event the hero has to stay: the player gets a toast and no request goes out.
        if (event && event->isEventTime(true)) return ToastCenter(Texts::kDungeonUnderAttack);
        const auto row = Tables().GetDungeon(dungeon->_dungeonId);
        return SendAndTellWithdrawn<WWWDeployDungeon>(
            [&](auto& input) {
                input._dungeonIdx = dungeon->_idx;
                input._dungeonId = dungeon->_dungeonId;
                // The monsters are sent on as they stand; only the hero's slot goes out as 0,
                // which empties it.
                input._monSlot1 = dungeon->_monSlot1;
                input._monSlot2 = dungeon->_monSlot2;
                input._monSlot3 = dungeon->_monSlot3;
                input._charSlot1 = 0;
            },
            &button, row ? Tables().String(row->_name) : "");
    }
    if (const auto area = inventory.getCharacterExplore(idx)) {
        // The request is filled from the area and not from the hero, so it calls off the
        // exploration as a whole.
        return SendRequest<WWWCancelExploreWorld>([&](auto& input) { input.SetExploration(*area); }, &button);
    }
    if (const auto essence = inventory.getCharacterEssence(idx); essence && essence->_idx != 0)
        return RecallFromEssence(*hero, button);
    if (const auto camp = inventory.getCharacterCamp(idx); camp && camp->_campIdx != 0) {
        // The hero has to be off the list before the request is filled, because the lambda below
        // copies this same list. The monsters go along unchanged.
        camp->_characterIdxs.RemoveIf([&](std::int64_t each) { return each == idx; });
        const auto area = inventory.GetWorld(camp->_worldId);
        return SendRequest<WWWChangeCharacterCamp>(
            [&](auto& input) {
                input._campId = camp->_campId;
                input._campIdx = camp->_campIdx;
                input._worldId = camp->_worldId;
                input._worldIdx = area ? area->_idx : 0;
                input._charIdxs = camp->_characterIdxs;
                input._monIdxs = camp->_monsterIdxs;
            },
            &button);
    }
    // This helper and those for the event essence, the guard post and the suppressor get only the
    // record. The artifact's helper is also told which hero to leave out.
    if (const auto sanctum = inventory.getCharacterSanctum(idx); sanctum && sanctum->_idx != 0)
        return SendDeploySanctumEmpty(*sanctum, &button);
    if (const auto event = inventory.getCharacterEventEssence(idx); event && event->_idx != 0)
        return SendDeployEventEssenceEmpty(*event, &button);
    if (const auto invite = inventory.getCharacterEventEssenceInvite(idx); invite && invite->_idx != 0)
        return ToastTop(kTextInvitationStays);
    if (const auto post = inventory.getCharacterGuardpost(idx); post && post->_idx != 0)
        return SendDeployGuardpostEmpty(*post, &button);
    if (inventory.GetCharacterSuppressor(idx)) {
        // Nothing is sent until the player agrees. The callback keeps only the hero's idx and
        // looks the suppressor up again, since the posting may have ended while the question stood
        // open; in that case it does nothing.
        MsgBox::Ask(kTextAskSuppressor, WhileAlive([idx] {
                        if (const auto suppressor = Inventory::Instance().GetCharacterSuppressor(idx))
                            SendDeploySuppressorEmpty(*suppressor);
                    }));
        return;
    }
    if (const auto artifact = GameData::Instance().GetCharacterArtifact(idx))
        return SendDeployArtifactWithout(*artifact, idx, &button);
    // Reached when none of the checks above finds a post, for instance because it ended after the
    // line was drawn. Reloading brings the screen back in step with the holdings.
    ReloadFromStart();
    Log::Normal(button.Name());
}

void PopupCharacterInfo::RecallFromEssence(const Character& hero, Button& button) {
    Inventory& inventory = Inventory::Instance();
    // The result is used without a check, so call this only after finding that the hero has an
    // essence, as Recall does.
    const auto essence = inventory.getCharacterEssence(hero._idx);
    const auto area = inventory.GetWorldByEssenceIdx(essence->_idx);
    // The request needs the world's ids, so without a world the player is told of the change and
    // the list is reloaded. This happens before the flag is set, so that leaving here does not
    // suppress a later answer.
    if (!area) {
        MsgBox::Tell(Texts::kEssenceChanged);
        return ReloadFromStart();
    }
    _isEssenceChange = true;
    const EssenceOwner& owner = essence->_owner;
    const bool isManager = owner._manager._mngSlot1 == hero._idx;
    const auto production = essence->GetDesignEssenceProduction();
    SendAndTellWithdrawn<WWWDeployEssence>(
        [&](auto& input) {
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            input._isManager = isManager;
            // The loop stops at the fixed number of places or at the end of the list, whichever
            // comes first, so a shorter list is never read past its end.
            for (int i = 0; i < EssenceOwner::kDefencerCount && i < owner._defencer.Count(); ++i) {
                const EssenceDefencer& defender = owner._defencer[i];
                // Heroes and monsters are told apart by _isMon, as their numbers may coincide.
                // When hero 42 leaves, a hero entry with 42 goes out as 0, while a monster entry
                // with 42 stays as it is. Places keep their position, so the others do not move
                // up.
                const bool stays = defender._isMon || defender._defSlot != hero._idx;
                input._isMon[i] = stays && defender._isMon;
                input._defSlot[i] = stays ? defender._defSlot : 0;
            }
            // A managing hero leaves the post empty with 0; otherwise the present manager is sent
            // again so as to keep the post.
            input._mngSlot1 = isManager ? 0 : owner._manager._mngSlot1;
        },
        &button, production ? Tables().String(production->_name) : "");
}

// ShowLocation writes kinds 0, 1, 2, 8 and 13 to 16. A link that cannot be read, a kind without a
// case, or a dungeon, world, facility, dimension or camp that is not found does nothing. Cases
// that look up a record by its _idx pass on the full value and not the shortened id.
void PopupCharacterInfo::moveUrl(std::string_view url) {
    const auto link = ParseLink(url);
    if (!link) return;
    const auto [kind, value] = *link;
    const int id = static_cast<int>(value);  // Where the value names a row, it is a 32-bit id.
    using enum SceneDirector::LoadingType;
    switch (kind) {
    case 0: return SceneDirector::ChangeScene("Town", Fade);
    case 1:
        if (Tables().GetWorld(id)) Popups().Show<PopupSearch>().InitPopup(id);
        return;
    case 2:
    case 6: {
        const auto dungeon = Inventory::Instance().GetDungeon(value);
        const auto row = dungeon ? dungeon->GetDesignDungeon() : nullptr;
        if (!row) return;
        using Type = DesignDungeonData::Type;
        // Types 1 and 3 share one popup and type 2 has its own; a dungeon of another type opens
        // nothing.
        if (row->_type == Type{1} || row->_type == Type{3})
            return Popups().Show<PopupDungeon>().InitPopup(value, false, PopupDungeon::Tab::State);
        if (row->_type == Type{2})
            Popups().Show<PopupDungeonFortress>().InitPopup(value, false, PopupDungeon::Tab::State);
        return;
    }
    case 5: {
        const auto facility = Tables().GetFacility(id);
        if (!facility) return;
        // Types 11 and 8 have popups of their own, and all other facilities share the general one.
        if (facility->_type == 11) return Popups().Show<PopupFacility2>().InitPopup(id, 0, 0);
        if (facility->_type == 8) return Popups().Show<PopupAlchemy>().InitPopup(id);
        return Popups().Show<PopupFacility>().InitPopup(id, 0, 0);
    }
    case 7: return RequestArenaPopup();
    case 8: {
        // An earlier recall may have left this set, and the answer to the request below would then
        // open nothing. The popup comes with that answer, not from this call.
        _isEssenceChange = false;
        WWWGetEssence& www = WebConnector::Instance().Add<WWWGetEssence>();
        www._inputParam._idxList = {value};
        www._inputParam._openPopup = true;
        www.isCreateIndicator = true;
        return www.Req();
    }
    case 10: {
        // The tab is stored before the scene changes, so that it is already in place when the shop
        // starts up.
        GameData::Instance()._initShopTab = static_cast<ShopTab>(value);
        return SceneDirector::ChangeScene("Shop", FadeEffect);
    }
    case 11: {
        const auto dimension = Tables().GetDimension(id);
        if (!dimension) return;
        // The remembered floor is reset and the event chosen before the scene changes. An unknown
        // dimension has returned by now, so it leaves both as they were.
        GameData::Instance()._lastDimensionFloor = 0;
        GameData::Instance()._curDimensionEventID = dimension->_eventID;
        return SceneDirector::ChangeScene("DimensionTower", Fade);
    }
    case 12: return SceneDirector::ChangeScene("DimensionCube", Fade);
    case 13: {
        const auto camp = Inventory::Instance().GetWorldCamp(id);
        if (!camp) return;
        // The camp's grade decides the popup, and a grade other than 1 or 2 opens nothing.
        if (camp->_campGrade == 2) return Popups().Show<PopupCampInfoEx>().InitPopup(camp->_worldId);
        if (camp->_campGrade == 1) Popups().Show<PopupCampInfo>().InitPopup(camp->_worldId);
        return;
    }
    case 14: return Popups().Show<PopupSuppressor>().InitPopup(id);
    // An event essence and an invitation to one open through the same request, each by its own
    // _idx.
    case 15:
    case 16: return RequestEventEssenceDetail(value);
    default: return;
    }
}
