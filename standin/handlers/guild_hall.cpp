// The guild halls: the sample guild's, and a neighbouring guild's that can only be looked at; the facilities that the
// owner orders and the members support, the hall's levels and the week's helpers.
#include "design/core/items/design_item.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/feature/town/design_town.h"
#include "design/lookup/item_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/guild/guild_hall_records.h"
#include "standin/handler.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/currency.h"
#include "state/records/www_param.h"

using enum WWWState;

namespace {

// guilds.cpp seeds this guild with a literal 78 in Seed. The two numbers must stay equal, or
// SeedHall would give that hall no facility.
constexpr int kNeighbourGuildId = 78;
// What a new facility needs besides its materials, and what each support earns.
constexpr std::int16_t kWorkNeeded = 2;
// Copied into _equipMax of an ordered facility, as kWorkNeeded goes into _workMax: two finished
// hero works and one tool complete it, besides the materials. The facilities that SeedHall puts up
// ask for 10 of each instead.
constexpr std::int16_t kToolsNeeded = 1;
// One support adds this to three tallies at once: the player's row for that facility, his points
// of the week, and the hall's points, which kRaiseHall compares with the need of the next level.
constexpr int kSupportPoints = 50;
constexpr int kSupportGold = 300;
// Members of the sample guild who helped, with their points of this week and the last.
const List<std::pair<int, int>> kHelpers = {{9001, 120}, {9003, 40}};
const List<std::pair<int, int>> kLastWeekHelpers = {{9002, 300}, {9001, 150}, {9004, 50}};
constexpr int kHelperTitle = 1;

// _data and _guild are copies that HallOf refreshes from the guild store, so a change written to
// them is lost at the next lookup; level, points and medals are changed through GuildStore::Own.
// _facilities has its home here and is kept per account, so two members of one guild hold separate
// lists.
struct GuildHall : Record {
    AgitPramOutPutData _data;
    GetGuildPramOutPutData _guild;
    List<AgitFacilityPramOutPutData> _facilities;
    RECORD(Record, _data, _guild, _facilities)
};

/// The halls as this account has seen them.
struct GuildHalls : Record {
    List<GuildHall> _halls;
    RECORD(Record, _halls)
};

// The result has the unit of gettimeof64bit, which guilds.cpp divides by 1000 to get seconds, and
// can be compared directly with the present time in the same form. Zero hours gives the present
// moment.
double HoursFromNow(double hours) { return Util::gettimeof64bit(Util::GetCurrentTime().AddHours(hours)); }

/// The hall of a guild of the site; only the two sample guilds have facilities standing.
GuildHall SeedHall(Account& account, int guildId) {
    GuildHall hall;
    const bool isSample = guildId == GuildMembership::kSampleGuildId;
    std::uint8_t position = 0;
    // Describe fills the guild and hall records and answers false for an unknown id, so such a
    // guild is refused before HallOf can store an entry for it. The position is an output that the
    // call requires and that is not used here.
    Require(GuildStore::Describe(account, guildId, hall._guild, hall._data, position), "No such guild hall");
    if (guildId != GuildMembership::kSampleGuildId && guildId != kNeighbourGuildId) return hall;
    // An active facility is seeded complete, with 20 hours to run. One under construction has 30
    // hours left and stands at 4 of 10 works, 5 of 10 tools, and 9 of 20 and 2 of 5 materials, so
    // it still lacks 6, 5, 11 and 3. The time that does not apply to its state is set to the
    // present moment.
    const auto add = [&](std::int16_t slot, int facilityId, bool isActive) {
        AgitFacilityPramOutPutData& facility = hall._facilities.emplace_back();
        facility._idx = account.NewIndex();
        facility._guildId = guildId;
        facility._slot = slot;
        facility._facilityId = facilityId;
        facility._isActive = isActive;
        facility._timeActiveDouble = HoursFromNow(isActive ? 20 : 0);
        facility._timeLimitDouble = HoursFromNow(isActive ? 0 : 30);
        facility._workMax = facility._equipMax = 10;
        facility._workCnt = isActive ? 10 : 4;
        facility._equipCnt = isActive ? 10 : 5;
        facility._matMax = {20, 5};
        facility._matCnt = isActive ? List<int>{20, 5} : List<int>{9, 2};
    };
    add(1, 1, true);
    if (isSample) add(2, 2, false);
    return hall;
}

/// The hall of a guild of the site, with the record and emblem that the site holds now; refuses any other.
GuildHall& HallOf(Account& account, int guildId) {
    List<GuildHall>& halls = account.Part<GuildHalls>()._halls;
    for (GuildHall& hall : halls) {
        if (hall._data._guildId != guildId) continue;
        std::uint8_t position = 0;
        // The refresh leaves _facilities alone and brings in a level, emblem or point total that
        // changed since the last look, even when another account changed it.
        GuildStore::Describe(account, guildId, hall._guild, hall._data, position);
        return hall;
    }
    return halls.emplace_back(SeedHall(account, guildId));
}

// An account without a guild holds the id 0, so without the first test a request that names guild
// 0 would pass as his own hall.
bool IsOwnGuild(Account& account, int guildId) {
    return guildId != 0 && account.Part<GuildMembership>()._guildId == guildId;
}

/// The player's position in a hall: the sample guild's members lead it, elsewhere he holds his own position.
std::uint8_t HallPosition(Account& account, int guildId) {
    std::uint8_t position = 0;
    GetGuildPramOutPutData guild;
    AgitPramOutPutData record;
    GuildStore::Describe(account, guildId, guild, record, position);
    // A member of the sample guild counts as its owner here whatever his stored position, so a
    // player who joined it as a plain member can order facilities and raise the hall. The handlers
    // in guilds.cpp go by the stored position instead. An outsider comes out as 0, which Describe
    // sets.
    return guildId == GuildMembership::kSampleGuildId && IsOwnGuild(account, guildId)
               ? static_cast<std::uint8_t>(GuildPosition::owner)
               : position;
}

/// The sender's own guild, which he must lead: its stored record and hall.
GuildStore::OwnGuild LedGuild(Account& account, int guildId) {
    Require(IsOwnGuild(account, guildId), "Not the player's hall");
    // The store's own record and hall are handed to the caller, so medals spent and levels raised
    // through them count for the whole site and not just in the account's copy. kTakeDown calls
    // this function for its checks alone.
    GuildStore::OwnGuild own = GuildStore::Own(account, guildId);
    Require(HallPosition(account, guildId) == static_cast<std::uint8_t>(GuildPosition::owner), "Not the owner");
    return own;
}

// Index and design id must both match. A client whose list is out of date, for instance because
// the facility was taken down, gets the state for a changed list. The reference points into
// _facilities, so use it before an entry is added or removed.
AgitFacilityPramOutPutData& FacilityOf(GuildHall& hall, std::int64_t idx, int facilityId) {
    for (AgitFacilityPramOutPutData& facility : hall._facilities) {
        if (facility._idx == idx && facility._facilityId == facilityId) return facility;
    }
    throw Refusal(STATE_AGIT_FACILITY_LIST_UPDATE, "No such facility");
}

/// The player's own support of the facilities, and his support points of this week and the last.
struct HallSupport : Record {
    // One row per facility that the player has opened or supported. A row stays when its facility
    // is taken down, with the hero released.
    List<AgitFacilitySupportPramOutPutData> _supports;
    // The week in which _weekPoints were earned. Go through Points() before reading or adding to
    // the weekly numbers, because nothing else here moves them on when the week changes.
    int _week = 0;
    int _weekPoints = 0;
    int _lastWeekPoints = 0;
    RECORD(Record, _supports, _week, _weekPoints, _lastWeekPoints)
};

// Finds the row by the facility's index or adds one, so merely opening a facility in kFacility
// leaves a row too. The guild id is copied into the row because kSupporters filters by it without
// looking up the facility.
AgitFacilitySupportPramOutPutData& SupportOf(Account& account, const AgitFacilityPramOutPutData& facility) {
    List<AgitFacilitySupportPramOutPutData>& supports = account.Part<HallSupport>()._supports;
    for (AgitFacilitySupportPramOutPutData& support : supports) {
        if (support._facilityIdx == facility._idx) return support;
    }
    AgitFacilitySupportPramOutPutData& support = supports.emplace_back();
    support._facilityIdx = facility._idx;
    support._userId = account.UserId();
    support._guildId = facility._guildId;
    support._facilityId = facility._facilityId;
    return support;
}

HallSupport& Points(Account& account) {
    HallSupport& points = account.Part<HallSupport>();
    const int week = Util::getweekofyear();
    if (points._week != week) {
        // The old points must be moved before they are zeroed. With 150 points stored, the first
        // call in the following week makes them last week's points; if a whole week passed without
        // a call, the stored week is no longer the previous one and last week's points become 0.
        points._lastWeekPoints = points._week == Util::getprevweekofyear(week) ? points._weekPoints : 0;
        points._weekPoints = 0;
        points._week = week;
    }
    return points;
}

/// A hero keeps working until the player's wait after sending him is over; then his work counts.
void SettleWork(AgitFacilityPramOutPutData& facility, AgitFacilitySupportPramOutPutData& support) {
    // Without a hero, or while the wait still runs, both records stay as they are. No timer calls
    // this: the work is counted when the player opens the facility or supports it again.
    if (support._charIdx < 1 || support._timeSupportDouble > Util::gettimeof64bit(Util::GetCurrentTime())) return;
    support._charIdx = 0;
    // The bounds matter after `guild-hall-help`, which fills the works and sets the workers to 0
    // while the hero's row still names him. Settling him then gives max(0, 0 - 1) = 0 workers and,
    // for a maximum of 2, min(2 + 1, 2) = 2 works.
    facility._workingCnt = static_cast<std::int16_t>(std::max(0, facility._workingCnt - 1));
    facility._workCnt = static_cast<std::int16_t>(std::min<int>(facility._workCnt + 1, facility._workMax));
}

/// A facility whose every need is met is at work from now on, for its design's time.
void ActivateWhenComplete(AgitFacilityPramOutPutData& facility) {
    // The first test keeps a facility that is already at work from having its time started again.
    // Heroes still working do not count towards completion; _workCnt does, and SettleWork raises
    // it.
    bool isComplete =
        !facility._isActive && facility._workCnt >= facility._workMax && facility._equipCnt >= facility._equipMax;
    for (int i = 0; i < facility._matMax.Count(); ++i)
        isComplete = isComplete && facility._matCnt.Get(i) >= facility._matMax[i];
    if (!isComplete) return;
    const auto design = TownLookups::GetAgitFacility(facility._facilityId);
    facility._isActive = true;
    // The design's time is added as minutes, so 90 ends the active period an hour and a half from
    // now. Without a design row the period ends at the present moment.
    facility._timeActiveDouble =
        Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(design ? design->_facilityActivationTime : 0));
}

// A hero sent to a facility is kept there until his work is counted.
const Workplace kHallWork([](Account& account, std::int64_t idx, bool isMonster) {
    // The row's _charIdx is what holds the hero, until SettleWork or kTakeDown sets it to 0. A
    // hero whose wait is over therefore stays bound until the facility is next opened or
    // supported. Monsters are not held here.
    return !isMonster && account.Part<HallSupport>()._supports.Any(
                             [&](const AgitFacilitySupportPramOutPutData& support) { return support._charIdx == idx; });
});

const Handler kHall("content/guild/AgitGet/",
                    [](Account& account, const AgitGetParamInput& in, AgitGetParamOutput& out) {
                        const GuildHall& hall = HallOf(account, in._guildId);
                        out._data = hall._data;
                        out._dataGuild = hall._guild;
                        out._position = HallPosition(account, in._guildId);
                    });

/// The facilities in effect in the hall of the sender's own guild, whose skills his battles get.
const Handler kActiveFacilities("content/guild/AgitFacilityActiveGet/", [](Account& account,
                                                                           const AgitFacilityActiveGetParamInput& in,
                                                                           AgitFacilityActiveGetParamOutput& out) {
    const int guildId = account.Part<GuildMembership>()._guildId;
    // An account without a guild gets two empty lists rather than a refusal; naming a guild other
    // than his own is refused.
    if (guildId <= 0) return;
    Require(in._guildId == guildId, "Not the player's guild");
    for (const AgitFacilityPramOutPutData& facility : HallOf(account, guildId)._facilities) {
        if (!facility._isActive) continue;
        // The two lists pair up by position, so an entry must be added to both or to neither.
        out._facilityIdx.Add(facility._idx);
        out._facilityId.Add(facility._facilityId);
    }
});

const Handler kHallFacilities("content/guild/AgitFacilityListGet/",
                              [](Account& account, const AgitFacilityListGetParamInput& in,
                                 AgitFacilityListGetParamOutput& out) {
                                  // The counts go out as stored: a hero whose wait is over is not
                                  // settled here but in kFacility.
                                  out._data = HallOf(account, in._guildId)._facilities;
                              });

const Handler kHallMove("content/guild/AgitFacilityMove/", [](Account& account, const AgitFacilityMoveParamInput& in,
                                                              WWWParamOutput&) {
    Require(IsOwnGuild(account, in._guildId), "Not the player's hall");
    GuildHall& hall = HallOf(account, in._guildId);
    // Gives null for an empty slot. It serves both to find the facility to move and to find one
    // that is in the way.
    const auto find = [&](std::int16_t slot) -> AgitFacilityPramOutPutData* {
        for (AgitFacilityPramOutPutData& facility : hall._facilities) {
            if (facility._slot == slot) return &facility;
        }
        return nullptr;
    };
    AgitFacilityPramOutPutData* moved = find(in._beforeSlot);
    Require(moved != nullptr, "Nothing stands there");
    // Slot 0 as the target means no move: the facility turns in place between directions 0 and 1.
    if (in._afterSlot == 0) {
        moved->_direction = moved->_direction == 0 ? 1 : 0;
        return;
    }
    const auto row = Tables().GetTown(hall._data._level);
    Require(row && in._afterSlot >= 1 && in._afterSlot <= row->_maxFacility && in._afterSlot != in._beforeSlot,
            "Not a slot to move to");
    // The occupant must be found and moved out before the slot is taken, or find could return the
    // moved facility itself. Moving from 1 to 2 with both taken puts the occupant of 2 on 1 and
    // then the moved one on 2.
    if (AgitFacilityPramOutPutData* other = find(in._afterSlot)) other->_slot = in._beforeSlot;
    moved->_slot = in._afterSlot;
});

// The heroes of the player that work for a facility of his own guild's hall.
const Handler kSupporters("content/guild/AgitFacilityBuildSupporterGet/",
                          [](Account& account, const AgitFacilityBuildSupporterGetParamInput& in,
                             AgitFacilityBuildSupporterGetParamOutput& out) {
                              const int guildId = account.Part<GuildMembership>()._guildId;
                              if (guildId <= 0) return;
                              Require(in._guildId == guildId, "Not the player's guild");
                              for (const auto& support : account.Part<HallSupport>()._supports) {
                                  // Rows outlast a change of guild, so those of an earlier guild
                                  // are passed over, as are rows without a hero.
                                  if (support._charIdx < 1 || support._guildId != guildId) continue;
                                  out._facilityIdx.Add(support._facilityIdx);
                                  out._charIdx.Add(support._charIdx);
                              }
                          });

const Handler kFacility("content/guild/AgitFacilityGet/", [](Account& account, const AgitFacilityGetParamInput& in,
                                                             AgitFacilityGetParamOutput& out) {
    AgitFacilityPramOutPutData& facility = FacilityOf(HallOf(account, in._guildId), in._idx, in._facilityId);
    // A facility that was moved after the client drew its list is still found by its index but
    // fails here, and the client is told that its list has changed.
    Require(facility._slot == in._slot, "Not that slot", STATE_AGIT_FACILITY_LIST_UPDATE);
    AgitFacilitySupportPramOutPutData& support = SupportOf(account, facility);
    // Settling comes first, because the work it counts may be the last need of the facility. The
    // copies for the answer are taken after both steps and so show the state just reached.
    SettleWork(facility, support);
    ActivateWhenComplete(facility);
    out._data = facility;
    out._dataSupport = support;
});

const Handler kOrderFacility("content/guild/AgitFacilityBuild/", [](Account& account,
                                                                    const AgitFacilityBuildParamInput& in,
                                                                    AgitFacilityBuildParamOutput& out) {
    GuildStore::OwnGuild own = LedGuild(account, in._guildId);
    GuildHall& hall = HallOf(account, in._guildId);
    const auto level = TownLookups::GetTown(own.hall._level);
    const auto design = TownLookups::GetAgitFacility(in._facilityId);
    Require(level && design && design->_canBuild != 0, "No such facility");
    // Slots run from 1 to the level's _maxFacility, the same number that caps how many facilities
    // the hall holds.
    Require(in._slot >= 1 && in._slot <= level->_maxFacility, "No such slot");
    Require(hall._facilities.Count() < level->_maxFacility, "No room in the hall");
    Require(!hall._facilities.Any([&](const auto& facility) { return facility._slot == in._slot; }),
            "The slot is taken", STATE_GUILD_AGIT_FACILITY_BUILD_ALREADY);
    // With a _canMaxBuild of 1 a second facility of the same design is refused; with 0 even the
    // first is.
    Require(hall._facilities.CountIf([&](const auto& facility) { return facility._facilityId == in._facilityId; }) <
                design->_canMaxBuild,
            "As many stand as may");
    // _needTownGrade names a town row, and it is the grades of the two rows that are compared, not
    // their ids. A value of 0 or less asks for nothing, while a row that cannot be found refuses
    // the order.
    const auto needed = TownLookups::GetTown(design->_needTownGrade);
    Require(design->_needTownGrade <= 0 || (needed && level->_grade >= needed->_grade), "The hall's grade is too low");
    Require(own.guild._accumMedal >= design->_needItemValue, "Too few medals");
    // The medals come off the guild's stored total after the checks above, so a refused order
    // costs none, and the check just before keeps the total from falling below 0.
    own.guild._accumMedal -= design->_needItemValue;

    AgitFacilityPramOutPutData& facility = hall._facilities.emplace_back();
    facility._idx = account.NewIndex();
    facility._guildId = in._guildId;
    facility._slot = in._slot;
    facility._direction = in._direction == 0 ? 0 : 1;
    facility._facilityId = design->_id;
    facility._timeLimitDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(design->_workCompleteTime));
    facility._workMax = kWorkNeeded;
    facility._equipMax = kToolsNeeded;
    // Maxima and counts are filled in the order of _needBuildItem. kSupport finds a material's
    // place by walking that same list, so the positions in all three must agree.
    for (const auto& [itemId, amount] : design->_needBuildItem) {
        facility._matMax.Add(amount);
        facility._matCnt.Add(0);
    }
    out._data = facility;
    out._accumMedal = own.guild._accumMedal;
});

const Handler kSupport("content/guild/AgitFacilityBuildSupport/", [](Account& account,
                                                                     const AgitFacilityBuildSupportParamInput& in,
                                                                     AgitFacilityBuildSupportParamOutput& out) {
    Require(IsOwnGuild(account, in._guildId), "Not the player's hall");
    GuildStore::OwnGuild own = GuildStore::Own(account, in._guildId);
    out._agitPoint = own.hall._point;
    AgitFacilityPramOutPutData& facility = FacilityOf(HallOf(account, in._guildId), in._idx, in._facilityId);
    Require(facility._slot == in._slot, "Not that slot", STATE_AGIT_FACILITY_LIST_UPDATE);
    AgitFacilitySupportPramOutPutData& support = SupportOf(account, facility);
    // This comes before the checks below so that a hero whose wait is over counts as a work done
    // and no longer as a worker.
    SettleWork(facility, support);
    Require(!facility._isActive, "The facility is complete", STATE_AGIT_FACILITY_UPDATE);
    const auto design = TownLookups::GetAgitFacility(facility._facilityId);
    Require(static_cast<bool>(design), "No such facility");
    using Kind = AgitFacilitySupportPramOutPutData::Kind;
    Kind kind = Kind::None;
    // The filled fields of the request choose the kind: a hero index first, then an item index for
    // a tool, and otherwise an item id for a material.
    if (in._charIdx > 0) {
        Require(in._itemIdx == 0 && in._itemId == 0, "One support at a time");
        IdleHero(account, in._charIdx);
        // Heroes still at work hold their places: with a _workMax of 2, one work done and one hero
        // working, another hero is refused.
        Require(facility._workCnt + facility._workingCnt < facility._workMax, "Enough heroes work there");
        ++facility._workingCnt;
        support._charIdx = in._charIdx;
        kind = Kind::Work;
    } else if (in._itemIdx > 0) {
        const auto item = account.GetItem(in._itemIdx);
        const auto row = item->getDesignData();
        const List<int>& tool = design->_needToolItemType;
        // The design lists grade, type and detail type of the tool, in that order; with fewer than
        // three values nothing fits. A support brings exactly one tool.
        Require(in._itemCnt == 1 && tool.Count() >= 3 && row->_grade == tool[0] && row->_type == tool[1] &&
                    row->_detailType == tool[2],
                "Not the tool that it needs");
        Require(facility._equipCnt < facility._equipMax, "Enough tools");
        account.TakeItem(in._itemIdx, 1);
        ++facility._equipCnt;
        kind = Kind::Equipment;
    } else {
        const auto delivered = ItemLookups::GetDesignItem(in._itemId);
        Require(delivered && in._itemCnt >= 1, "No such material");
        const double factor = TryParseDouble(Tables().GameConfig("AGIT_RECOMMENDBUILDITEMVALANCE")).value_or(1);
        // One limit per material grade, starting with grade 1: "10,5,3" would allow at most 5
        // pieces of grade 2 in one delivery. A grade beyond the list is refused, and an entry that
        // is not a number counts as 0, which lets nothing through.
        const List<std::string> limits = Split(Tables().GameConfig("AGIT_FACILITYITEMLIMIT"), ',', EmptyPieces::Drop);
        Require(delivered->_grade >= 1 && delivered->_grade <= limits.Count() &&
                    in._itemCnt <= TryParseInt(limits[delivered->_grade - 1]).value_or(0),
                "More than one delivery holds");
        // The material of the same grade and type; the one that was asked for counts more.
        int place = 0;
        // Stops at the first need with the grade and type of the delivered item. For a facility
        // made by kOrderFacility, a walk without a match ends one past the last material and is
        // refused by the check that follows.
        for (const auto& [itemId, amount] : design->_needBuildItem) {
            const auto needed = ItemLookups::GetDesignItem(itemId);
            if (needed && needed->_grade == delivered->_grade && needed->_type == delivered->_type) break;
            ++place;
        }
        Require(place < facility._matMax.Count(), "Not a material that it needs");
        const bool isRequested = design->_needBuildItem.Keys()[place] == in._itemId;
        // The added 0.05 saves a product that lands just under a whole number; the cast then drops
        // the fraction. At a factor of 1.5, 3 pieces of the requested item give 4.55 and count as
        // 4, while 3 pieces of another fitting item count as 3.
        const auto worth = static_cast<int>(static_cast<double>(in._itemCnt) * (isRequested ? factor : 1) + 0.05);
        const int missing = facility._matMax[place] - facility._matCnt.Get(place);
        // A delivery worth more than what is missing is refused whole, not cut down: with 4
        // missing, a worth of 5 fails. The player pays _itemCnt pieces, while the facility is
        // credited with worth.
        Require(missing >= 1 && worth <= missing, "More than it needs");
        account.Take(in._itemId, in._itemCnt);
        facility._matCnt[place] += worth;
        kind = Kind::Material;
    }
    // The wait after a support holds back only another support of the same kind.
    const bool isResting = support._timeSupportDouble > Util::gettimeof64bit(Util::GetCurrentTime());
    Require(!isResting || support._lastSupportType != static_cast<std::uint8_t>(kind), "Still resting");
    support._lastSupportType = static_cast<std::uint8_t>(kind);
    const List<std::string> waits = Split(Tables().GameConfig("AGIT_REWORKCOOLDOWNTIME"), ',', EmptyPieces::Drop);
    // Minutes of rest, picked by the supports made so far on this facility, with the last entry
    // serving for all later ones. "5,10,30" would give 5 after the first, 10 after the second and
    // 30 from the third on, which is why the count is raised afterwards.
    const int wait =
        waits.empty() ? 0 : TryParseInt(waits[std::min<int>(support._supportCnt, waits.Count() - 1)]).value_or(0);
    ++support._supportCnt;
    // One moment serves two ends: it closes the player's rest, and SettleWork compares it with the
    // present to count the work of a hero.
    support._timeSupportDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(wait));
    support._supportPoint += kSupportPoints;
    Points(account)._weekPoints += kSupportPoints;
    own.hall._point += kSupportPoints;
    // A tool or a material can complete the facility at once; a hero just sent cannot, as his work
    // is counted later by SettleWork.
    ActivateWhenComplete(facility);
    account.Give(CurrencyId::kGold, kSupportGold);
    const auto reward = MakeShared<Item>();
    reward->_designId = CurrencyId::kGold;
    reward->_count = kSupportGold;
    out._itemRewardList = {reward};
    out._data = facility;
    out._dataSupport = support;
    out._itemList = account.Changes();
    out._agitPoint = own.hall._point;
});

const Handler kTakeDown("content/guild/AgitFacilityDestroy/",
                        [](Account& account, const AgitFacilityDestroyParamInput& in, WWWParamOutput&) {
                            LedGuild(account, in._guildId);
                            GuildHall& hall = HallOf(account, in._guildId);
                            // Called for its refusal alone: it makes sure that index and design id
                            // belong together, since the removal below goes by the index.
                            FacilityOf(hall, in._idx, in._facilityId);
                            hall._facilities.RemoveIf([&](const auto& facility) { return facility._idx == in._idx; });
                            // Clearing the hero frees him from kHallWork. His unfinished work is
                            // not counted, while the points he earned on being sent remain.
                            for (auto& support : account.Part<HallSupport>()._supports) {
                                if (support._facilityIdx == in._idx) support._charIdx = 0;
                            }
                        });

const Handler kRaiseHall("content/guild/AgitExtend/",
                         [](Account& account, const AgitExtendParamInput& in, AgitExtendParamOutput& out) {
                             GuildStore::OwnGuild own = LedGuild(account, in._guildId);
                             // A repeated request names the level already reached and gets a state
                             // of its own instead of failing as a wrong next level.
                             Require(in._townId != own.hall._level, "Raised already", STATE_GUILD_AGIT_EXTEND_ALREADY);
                             // Levels are town ids that follow one another: from 101 the next is
                             // 102, and the request must name exactly that one. Where no such row
                             // exists the hall cannot be raised.
                             const auto next = TownLookups::GetTown(own.hall._level + 1);
                             Require(next && next->_index == in._townId, "Not the next level");
                             // The points are a threshold and are not spent by the raise.
                             Require(own.hall._point >= next->_needUpgradePoint, "Too few points");
                             // Two purses pay: this loop takes the medals from the guild's total,
                             // the next one takes the other items from the player himself.
                             for (const auto& [itemId, amount] : next->_needChangeItemList) {
                                 if (itemId != CurrencyId::kGuildMedal) continue;
                                 Require(own.guild._accumMedal >= amount, "Too few medals");
                                 own.guild._accumMedal -= amount;
                             }
                             for (const auto& [itemId, amount] : next->_needChangeItemList) {
                                 if (itemId != CurrencyId::kGuildMedal) account.Take(itemId, amount);
                             }
                             own.hall._level = next->_index;
                             out._data = own.hall;
                             out._accumMedal = own.guild._accumMedal;
                             out._itemList = account.Changes();
                         });

/// The player among made-up members of his guild, by the support points of the week asked for.
const Handler kSupportRanking("content/rank/GetAgitFacilityBuildSupportRanking/",
                              [](Account& account, const GetAgitFacilityBuildSupportRankingParamInput& in,
                                 GetAgitFacilityBuildSupportRankingParamOutput& out) {
                                  // Points() moves the weeks on first, so _week below is the
                                  // present week, and points left from an earlier one are not
                                  // shown as this week's.
                                  const HallSupport& points = Points(account);
                                  const bool isLastWeek = in._weekofyear == Util::getprevweekofyear(points._week);
                                  Require(isLastWeek || in._weekofyear == points._week, "No such week");
                                  List<GetAgitFacilityBuildSupportRankingPramOutPutData> rows;
                                  const auto add = [&](int userId, std::string name, int point, int titleId) {
                                      // Whoever has no points in that week gets no row, the player
                                      // included.
                                      if (point < 1) return;
                                      auto& row = rows.emplace_back();
                                      row._userId = userId;
                                      row._userName = std::move(name);
                                      row._point = point;
                                      row._titleId = titleId;
                                  };
                                  add(account.UserId(), account._profile._userName,
                                      isLastWeek ? points._lastWeekPoints : points._weekPoints, 0);
                                  for (const auto& [userId, point] : isLastWeek ? kLastWeekHelpers : kHelpers) {
                                      add(userId, Neighbours::Leader(userId)._userName, point, kHelperTitle);
                                  }
                                  rows.SortByDescending([](const auto& row) { return row._point; });
                                  // Ranks are given after sorting. A player with a single support
                                  // this week has 50 points and stands between the helpers' 120
                                  // and 40, at rank 2. Equal points still get different ranks.
                                  for (int i = 0; i < rows.Count(); ++i) rows[i]._rank = i + 1;
                                  out._weekofyear = in._weekofyear;
                                  out._ranking = rows;
                              });

/// `guild-hall-points POINTS`: the hall of the guild of the account that connected last has so many points.
const StandInCommand kHallPoints("guild-hall-points", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const int points = ParseInt(words[0]);
    Require(points >= 0, "No such points");
    // Goes to the site's hall record, so it holds for the whole guild; Own refuses an account
    // without a guild.
    GuildStore::Own(account, account.Part<GuildMembership>()._guildId).hall._point = points;
    return std::string();
});

AgitFacilityPramOutPutData& OnSlotOfLatest(const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    // The facility comes from the list of the latest account alone; other members' lists are not
    // touched by the commands that use this.
    GuildHall& hall = HallOf(account, account.Part<GuildMembership>()._guildId);
    const auto slot = static_cast<std::int16_t>(ParseInt(words[0]));
    for (AgitFacilityPramOutPutData& facility : hall._facilities) {
        if (facility._slot == slot) return facility;
    }
    throw Refusal(WWWState::STATE_ERROR, "Nothing stands there");
}

/// `guild-hall-help SLOT`: other members give the facility on that slot of the account's hall all that it still needs.
const StandInCommand kHallHelp("guild-hall-help", [](const StandInCommand::Words& words) {
    AgitFacilityPramOutPutData& facility = OnSlotOfLatest(words);
    facility._workCnt = facility._workMax;
    // All works are done, so nobody counts as working any more. The player's own row may still
    // name a hero; SettleWork releases him later within its bounds.
    facility._workingCnt = 0;
    facility._equipCnt = facility._equipMax;
    facility._matCnt = facility._matMax;
    ActivateWhenComplete(facility);
    return std::string();
});

/// `guild-hall-ends SLOT`: the time of the facility on that slot, its deadline or its active period, is over.
const StandInCommand kHallEnds("guild-hall-ends", [](const StandInCommand::Words& words) {
    AgitFacilityPramOutPutData& facility = OnSlotOfLatest(words);
    // One minute back is enough for the time to count as over. Only the time that applies to the
    // present state is changed; the active flag and the counts stay.
    const double past = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(-1));
    (facility._isActive ? facility._timeActiveDouble : facility._timeLimitDouble) = past;
    return std::string();
});

}  // namespace
