// The sanctums that players share, on the home world's areas and the other world's tiles, and the invitations
// between players. They belong to the whole site, so that every account in one sees the same places and shares.
#include <cmath>

#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "protocol/essence/sanctum_records.h"
#include "protocol/other_world/other_world_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/city_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/sanctum_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/currency.h"

namespace {
namespace sanctums {

using State = WWWState;

/// One place of a sanctum and whoever holds it.
struct Seat : Record {
    // Zero marks a free place; Taken and TakeSeat count a place as held from 1 up.
    int _userId = 0;
    std::string _userName;
    // Zero while no hero is placed, though the player may hold the place already.
    std::int64_t _charIdx = 0;
    // The stat is read once, when the hero is placed, and later productions use this number.
    // Placing the same hero again reads it afresh.
    int _charStat = 0;
    // Productions this player has booked and not yet had. Each production that the hero works in
    // uses up one.
    std::int16_t _remainCount = 0;
    // Essence earned and not yet collected. It piles up here until Collect pays it out, so
    // resetting the seat before that loses it.
    std::int64_t _getEssence = 0;
    std::string _strJoinTime;
    /// The placed hero as it was placed, for the other participants' screens.
    Account::Hero _hero;
    RECORD(Record, _userId, _userName, _charIdx, _charStat, _remainCount, _getEssence, _strJoinTime, _hero)
};

// A sanctum with its progress and places. _essenceState decides which design table _essenceId
// belongs to, so the two have to be set and read together.
struct StoredSanctum : Record {
    std::int64_t _idx = 0;
    int _essenceId = 0;
    std::int16_t _essenceState = 0;  // 0 for a sanctum of the other world.
    // Productions made so far. At the design's _makeCount the sanctum is finished, and Advance
    // makes no more.
    int _makeCount = 0;
    // The start of the running step in milliseconds; the next production is due one step length
    // after it.
    double _lastProduceTimeDouble = 0;
    // The moment until which an invitation sanctum can be taken by battle, on the same scale as
    // the produce time. It stays 0 for sanctums made without a limit.
    double _limitTimeDouble = 0;
    // The hero stat that counts here, as a number from 1 to 6 that StatOf understands.
    std::int16_t _needStatType = 0;
    int _materialItemType = 0;
    // The amount of material for a single booked production; Attend multiplies it by the number
    // booked.
    std::int64_t _materialItemValue = 0;
    bool _isClosed = false;
    /// Who found it, and where: an area of the finder, or a tile of a world.
    int _finderId = 0;
    // World and tile are filled in for sanctums of the other world, and TileSanctum uses them to
    // find the way back to the tile. Those of the home world leave both at 0.
    int _worldId = 0;
    int _tileId = 0;
    // The position in this list is the slot number sent to the client. A player who leaves has the
    // seat reset, not removed, so that the others keep their slots.
    List<Seat> _seats;
    RECORD(Record, _idx, _essenceId, _essenceState, _makeCount, _lastProduceTimeDouble, _limitTimeDouble, _needStatType,
           _materialItemType, _materialItemValue, _isClosed, _finderId, _worldId, _tileId, _seats)

    bool IsOtherWorld() const { return _essenceState == 0; }
};

// An entry in a player's invitation slots, in one of two forms. With a sender it is an invitation,
// open or accepted; with sender 0 it is a slot that stays taken until _strBlockTime.
struct StoredInvitation : Record {
    std::int64_t _idx = 0;
    // Zero once the entry has become a blocked slot, so it no longer lets its player see the
    // sanctum.
    std::int64_t _sanctumIdx = 0;
    int _fromUserId = 0;
    std::string _fromName;
    int _toUserId = 0;
    bool _isAccept = false;
    std::string _strCreateTime;
    // It has a meaning for blocked slots alone. An invitation with a sender carries its creation
    // time here and does not run out.
    std::string _strBlockTime;
    RECORD(Record, _idx, _sanctumIdx, _fromUserId, _fromName, _toUserId, _isAccept, _strCreateTime, _strBlockTime)
};

// The one record behind all the handlers and commands below. Sanctums and invitations draw their
// indexes from the same counter, so no two entries share one.
struct SiteSanctums : Record {
    std::int64_t _lastIndex = 0;
    List<StoredSanctum> _sanctums;
    List<StoredInvitation> _invitations;
    RECORD(Record, _lastIndex, _sanctums, _invitations)
};

// Lies far above what an int can hold. NamedSanctum relies on this: a typed number that is an area
// id or a user id cannot also be the index of a sanctum.
constexpr std::int64_t kFirstIndex = 800'000'000'000;
// The number of entries one player can hold before Invite refuses. Accepted invitations and
// blocked slots count as well as open ones.
constexpr int kInvitationSlots = 3;
/// How long a slot stays taken after its player left a sanctum.
constexpr int kBlockMinutes = 30;
// The item type that NewSanctum asks for as material, whatever the design.
constexpr int kSampleMaterial = 206;
// Used by find-invite-sanctum when no number of minutes is given.
constexpr int kInviteLimitMinutes = 120;

// Hands out the stored object itself, so changes made through the reference are changes to the
// site's state. Do not hold a reference to a list's entry across an addition to or a removal from
// that same list.
SiteSanctums& Site() { return Accounts::Instance().Site().Part<SiteSanctums>(); }
// The counter goes up before it is used, so the first index is 800000000001 and an index of 0 can
// stand for none.
std::int64_t NewIndex() { return kFirstIndex + ++Site()._lastIndex; }
DateTime Now() { return Util::GetCurrentTime(); }
// The present on the scale of the produce and limit times, which count in milliseconds.
double NowDouble() { return Util::gettimeof64bit(Now()); }

// Returns null for an unknown index, for callers that can carry on without the sanctum. Index 0
// finds nothing, since NewIndex does not give it out.
StoredSanctum* FindSanctum(std::int64_t idx) {
    for (StoredSanctum& sanctum : Site()._sanctums) {
        if (sanctum._idx == idx) return &sanctum;
    }
    return nullptr;
}

// For callers that cannot go on without the sanctum: zero, negative and unknown indexes are
// refused, so the reference is good to use.
StoredSanctum& SanctumAt(std::int64_t idx) {
    StoredSanctum* sanctum = idx > 0 ? FindSanctum(idx) : nullptr;
    Require(sanctum != nullptr, "No such sanctum");
    return *sanctum;
}

// Three tables share the same id numbers, and the state picks among them: 0 the other world's,
// kStateOwn the production table, the remaining states the invitation table. The result is null
// when the chosen table has no such id.
const SanctumData* DesignOf(const StoredSanctum& sanctum) {
    if (sanctum.IsOtherWorld()) return Tables().getNewEssenceProduction(sanctum._essenceId).Get();
    if (sanctum._essenceState == NewEssenceData::kStateOwn)
        return Tables().getEventEssenceProduction(sanctum._essenceId).Get();
    return Tables().getEventEssenceInvite(sanctum._essenceId).Get();
}

// As DesignOf, but a missing design is refused. RecordOf uses DesignOf instead, so that a sanctum
// without a design can still be shown.
const SanctumData& Design(const StoredSanctum& sanctum) {
    const SanctumData* design = DesignOf(sanctum);
    Require(design != nullptr, "The sanctum has no design");
    return *design;
}

// Call it with a real user id. Free places carry id 0, so asking for 0 would return the first free
// one.
Seat* SeatOf(StoredSanctum& sanctum, int userId) {
    for (Seat& seat : sanctum._seats) {
        if (seat._userId == userId) return &seat;
    }
    return nullptr;
}

// The check that separates taking part from looking on. VisibleSanctum lets in a player who has
// not accepted an invitation yet, and TileSanctum one who stands outside; here both are refused.
Seat& OwnSeat(StoredSanctum& sanctum, const Account& account) {
    Seat* seat = SeatOf(sanctum, account.UserId());
    Require(seat != nullptr, "The player has no place in the sanctum");
    return *seat;
}

// Counts players, with or without a hero placed.
int Taken(const StoredSanctum& sanctum) {
    return sanctum._seats.CountIf([](const Seat& seat) { return seat._userId > 0; });
}

// Reads the hero's stat for a sanctum's _needStatType. An unknown type gives 0, which then meets
// just those designs that need no stat.
int StatOf(const Character& hero, std::int16_t type) {
    switch (type) {
    case 1: return hero.getProduce();
    case 2: return hero.getExcavate();
    case 3: return hero.getTransport();
    case 4: return hero.getMobility();
    case 5: return hero.getLucky();
    case 6: return hero.getSearch();
    default: return 0;
    }
}

/// A step's length in minutes, as the placed heroes' skills change it.
int StepMinutes(const StoredSanctum& sanctum) {
    const SanctumData& design = Design(sanctum);
    // The first production has a length of its own; all later ones share the other.
    const int base = sanctum._makeCount == 0 ? design._makeFirstTime : design._makeTime;
    // Hero skills do not change the times of the other world.
    if (sanctum.IsOtherWorld()) return base;
    const bool isOwn = sanctum._essenceState == NewEssenceData::kStateOwn;
    // The two kinds of home sanctum answer to different skills, so a hero can speed up one and
    // have no effect in the other.
    const SkillKind kind =
        isOwn ? SkillKind::deploy_eventessence_time_condition : SkillKind::deploy_eventessenceinvite_time_condition;
    int minutes = base;
    for (const Seat& seat : sanctum._seats) {
        // In the player's own sanctum a placed hero's skill counts even with nothing booked. In an
        // invitation sanctum it counts only while that hero still has bookings, so the step can
        // change length once they are used up.
        if (seat._charIdx < 1 || (!isOwn && seat._remainCount < 1)) continue;
        // A skill's value is a factor on the base time: with a base of 60 and a value of 0.9 the
        // change is 60 * -0.1 = -6 minutes. Each change is worked out from the base, not from the
        // running sum, so two such skills give 48 minutes. Fractions are cut off for each skill
        // separately.
        for (const auto& function : Character::GetSkill(seat._hero.ToCharacter(), kind))
            minutes += ToInt32(Truncate(Decimal(base) * (function->getValue() - Decimal(1))));
    }
    // Many reductions could add up to the whole base or more. One minute at least keeps the due
    // time moving forward from step to step.
    return std::max(minutes, 1);
}

/// One production: each working participant takes a part in proportion to the stat of its hero.
void ProduceOnce(StoredSanctum& sanctum) {
    const SanctumData& design = Design(sanctum);
    // The sum has to be complete before the second loop begins, because that loop uses up the
    // bookings which decide who is counted.
    std::int64_t total = 0;
    for (const Seat& seat : sanctum._seats) {
        // A stat of 0 counts as 1, so such a hero still gets a small part, and the sum is above 0
        // as soon as anyone works.
        if (seat._charIdx > 0 && seat._remainCount > 0) total += std::max(seat._charStat, 1);
    }
    for (Seat& seat : sanctum._seats) {
        // The same test as in the first loop, so that the parts are shared among exactly those who
        // were summed.
        if (seat._charIdx < 1 || seat._remainCount < 1 || total == 0) continue;
        // Whole-number division after the multiplication: 100 essence with stats of 60 and 40
        // gives 60 and 40, while three equal stats give 33 each and the last 1 goes to nobody.
        seat._getEssence += design._makeItemValue * std::max(seat._charStat, 1) / total;
        // The booking is used up even when the part rounds down to 0.
        --seat._remainCount;
    }
    // One step for the sanctum as a whole, however many heroes worked in it.
    ++sanctum._makeCount;
}

/// Runs the productions that are due. A sanctum waits while nobody has booked one.
void Advance(StoredSanctum& sanctum) {
    // An invitation sanctum that has not been taken yet stands still. Occupy sets its clock when
    // it is won, so the time before that yields nothing.
    if (sanctum._essenceState == NewEssenceData::kStateInvited) return;
    const SanctumData& design = Design(sanctum);
    // Catches up on all steps missed since the last call, since production moves only when a
    // request comes in. It ends at the design's limit, at a step that is not due yet, or when
    // nobody has bookings left.
    while (sanctum._makeCount < design._makeCount) {
        // Worked out anew in each round: the first step has its own length, and a booking that
        // runs out can take a skill's effect away.
        const double due = sanctum._lastProduceTimeDouble + StepMinutes(sanctum) * 60'000.0;
        if (due > NowDouble()) return;
        const bool isBooked = sanctum._seats.Any([](const Seat& seat) { return seat._remainCount > 0; });
        // Time without bookings is thrown away by moving the clock to now. Otherwise the idle
        // hours would turn into finished productions once somebody booked.
        if (!isBooked) {
            sanctum._lastProduceTimeDouble = NowDouble();
            return;
        }
        ProduceOnce(sanctum);
        // Set to the due time and not to now, so that a part of a step is kept. With steps of 60
        // minutes, a start at 10:00 and a call at 12:30, the steps of 11:00 and 12:00 are made and
        // the next falls due at 13:00.
        sanctum._lastProduceTimeDouble = due;
    }
}

// Builds the client's view from the stored state and changes nothing. It does not run due
// productions, so handlers that want current numbers call Advance first.
Shared<NewEssenceData> RecordOf(const StoredSanctum& sanctum) {
    auto record = MakeShared<NewEssenceData>();
    const SanctumData* design = DesignOf(sanctum);
    record->_idx = sanctum._idx;
    record->_essenceId = sanctum._essenceId;
    record->_makeCount = sanctum._makeCount;
    // A sanctum whose design is missing is still sent, with 0 for the item and its amount.
    record->_makeItemType = design ? design->_makeItemType : 0;
    record->_makeItemValue = design ? design->_makeItemValue : 0;
    record->_lastProduceTimeDouble = sanctum._lastProduceTimeDouble;
    record->_needStatType = static_cast<NewEssenceData::StatType>(sanctum._needStatType);
    record->_materialItemType = sanctum._materialItemType;
    record->_materialItemValue = sanctum._materialItemValue;
    record->_isClosed = sanctum._isClosed;
    record->_limitTimeDouble = sanctum._limitTimeDouble;
    record->_essenceState = sanctum._essenceState;
    // Free places are sent too, with user id 0, so that the slot numbers match the positions in
    // the stored list.
    for (int slot = 0; slot < sanctum._seats.Count(); ++slot) {
        const Seat& seat = sanctum._seats[slot];
        record->_userList.Add(MakeShared<NewEssenceUser>(seat._userId, slot, seat._charIdx, seat._charStat,
                                                         seat._remainCount, seat._getEssence, 0));
        // Join times are sent for the home world alone. A free place has none, as resetting the
        // seat clears the text.
        if (!seat._strJoinTime.empty() && !sanctum.IsOtherWorld()) {
            auto join = MakeShared<EventEssenceJoinTime>();
            join->_userId = seat._userId;
            join->_eventEssenceIdx = sanctum._idx;
            join->_strJoinTime = seat._strJoinTime;
            record->_joinTimeList.Add(join);
        }
    }
    return record;
}

// The longer view of the same places, in the same slot order as in RecordOf, with names and
// heroes.
List<Shared<NewEssenceUserDetail>> DetailsOf(const StoredSanctum& sanctum) {
    List<Shared<NewEssenceUserDetail>> details;
    for (int slot = 0; slot < sanctum._seats.Count(); ++slot) {
        const Seat& seat = sanctum._seats[slot];
        auto detail = MakeShared<NewEssenceUserDetail>();
        detail->_userId = seat._userId;
        detail->_slot = slot;
        detail->_charIdx = seat._charIdx;
        detail->_charStat = seat._charStat;
        detail->_remainCount = seat._remainCount;
        detail->_getEssence = seat._getEssence;
        detail->_userName = seat._userName;
        // The hero is built from the copy kept in the seat, so the viewer needs no access to the
        // owner's account. Places without a hero leave the field unset.
        if (seat._charIdx > 0) detail->_character = seat._hero.ToCharacter();
        details.Add(detail);
    }
    return details;
}

/// The places of a new sanctum: all free, as many as its design has.
void OpenSeats(StoredSanctum& sanctum) {
    // Drops whatever places there were, along with their players, so this is for a sanctum that is
    // just being made. Its id and state must be set already, because the design that gives the
    // number of places is found through them.
    sanctum._seats.clear();
    for (int i = 0; i < Design(sanctum)._maxCurrentShare; ++i) sanctum._seats.Add(Seat{});
}

/// Seats a player in the first free place.
Seat& TakeSeat(StoredSanctum& sanctum, int userId, const std::string& name) {
    // A player who has a place gets that one back unchanged. Joining twice therefore takes no
    // second place and keeps the hero, the bookings and the essence.
    if (Seat* held = SeatOf(sanctum, userId)) return *held;
    for (Seat& seat : sanctum._seats) {
        if (seat._userId > 0) continue;
        // Starts from an empty seat, so that nothing of a former holder passes to the new one.
        seat = Seat{};
        seat._userId = userId;
        seat._userName = name;
        seat._strJoinTime = Now().ToString();
        return seat;
    }
    // Reached only after each place was found taken by somebody else.
    throw Refusal(State::STATE_EVENT_ESSENCE_FULL, "Every place is taken");
}

// Resets the seat with all that is in it, uncollected essence included, so callers run Collect
// first. Without a seat nothing happens.
void Vacate(StoredSanctum& sanctum, int userId) {
    if (Seat* seat = SeatOf(sanctum, userId)) *seat = Seat{};
}

// Adds a sanctum with all places free and returns the stored entry. Linking it to an area or a
// tile and seating the finder are left to the caller. The order inside matters: id and state come
// first, as the design and the places depend on them.
StoredSanctum& NewSanctum(int essenceId, std::int16_t state, int finderId) {
    StoredSanctum& sanctum = Site()._sanctums.emplace_back();
    sanctum._idx = NewIndex();
    sanctum._essenceId = essenceId;
    sanctum._essenceState = state;
    sanctum._finderId = finderId;
    // The clock starts at creation; Attend starts it again at the first booking.
    sanctum._lastProduceTimeDouble = NowDouble();
    const SanctumData& design = Design(sanctum);
    // A search sanctum asks for search, a management one for production; those of the other world vary by level.
    const EventSanctumData* event =
        state == NewEssenceData::kStateOwn
            ? static_cast<const EventSanctumData*>(Tables().getEventEssenceProduction(essenceId).Get())
            : static_cast<const EventSanctumData*>(Tables().getEventEssenceInvite(essenceId).Get());
    // State 0 is tested as well because, for the other world, the lookup above may have hit an
    // unrelated entry of the invitation table with the same id.
    const bool isSearch = state != 0 && event && event->_needJobType == 2;
    // A search sanctum gets 6, the number under which StatOf reads getSearch. In the other world
    // the level runs round 1 to 3: levels 1, 2, 3 and 4 give types 1, 2, 3 and 1.
    sanctum._needStatType = static_cast<std::int16_t>(isSearch ? 6 : state == 0 ? 1 + (design._level - 1) % 3 : 1);
    sanctum._materialItemType = kSampleMaterial;
    // The price rises with the level: at level 5 one production costs 10, and booking three costs
    // 30.
    sanctum._materialItemValue = 2 * design._level;
    OpenSeats(sanctum);
    return sanctum;
}

// ---- Who may see and change what.

/// The area of the account that holds the sanctum, or null.
Account::Area* AreaHolding(Account& account, std::int64_t sanctumIdx) {
    for (Account::Area& area : account._areas) {
        // Areas without a sanctum hold index 0, so a search for 0 must not match them.
        if (area._eventEssenceIdx == sanctumIdx && sanctumIdx > 0) return &area;
    }
    return nullptr;
}

// Open and accepted invitations both count, so a player sees the sanctum before joining as well as
// after.
StoredInvitation* InvitationTo(const Account& account, std::int64_t sanctumIdx) {
    for (StoredInvitation& invitation : Site()._invitations) {
        if (invitation._toUserId == account.UserId() && invitation._sanctumIdx == sanctumIdx) return &invitation;
    }
    return nullptr;
}

/// A sanctum of the home world that the account found, or takes part in, or is invited to.
StoredSanctum& VisibleSanctum(Account& account, std::int64_t idx) {
    StoredSanctum& sanctum = SanctumAt(idx);
    Require(!sanctum.IsOtherWorld(), "Not a sanctum of the home world");
    // Any one of the three is enough for looking. Handlers that change something go on to OwnSeat,
    // which asks for a place as well.
    const bool isSeen =
        sanctum._finderId == account.UserId() || SeatOf(sanctum, account.UserId()) || InvitationTo(account, idx);
    Require(isSeen, "The sanctum is not the player's");
    return sanctum;
}

/// A sanctum of the other world on one of the account's tiles.
StoredSanctum& TileSanctum(Account& account, std::int64_t idx) {
    StoredSanctum& sanctum = SanctumAt(idx);
    Require(sanctum.IsOtherWorld(), "Not a sanctum of the other world");
    // The link is kept on both sides: the sanctum names its world and tile, and the tile names the
    // sanctum. The tile is looked up among the account's own, so one player's index is of no use
    // to another.
    const TilePramOutPutData* tile = CityTiles::Find(account, sanctum._worldId, sanctum._tileId);
    // The tile must still point back, since LeaveTile clears the tile's side while the sanctum may
    // live on for others.
    Require(tile && tile->_newEssenceIdx == idx, "No tile of the player holds the sanctum");
    return sanctum;
}

// Clients send the index together with the design id; a pair that does not match is refused before
// anything changes.
void CheckEssenceId(const StoredSanctum& sanctum, int essenceId) {
    Require(sanctum._essenceId == essenceId, "The sanctum's index and id disagree");
}

/// The sanctums where the account's heroes work, which count against its essences.
int WorkingSanctums(const Account& account, std::int64_t except) {
    return Site()._sanctums.CountIf([&](const StoredSanctum& sanctum) {
        if (sanctum._idx == except || sanctum.IsOtherWorld()) return false;
        const auto seat = sanctum._seats.Find([&](const Seat& each) { return each._userId == account.UserId(); });
        // Sanctums the player was invited to are left out, so helping others does not use up the
        // player's own allowance.
        return seat._charIdx > 0 && sanctum._finderId == account.UserId();
    });
}

// Covers both worlds. The sanctum given as the exception is skipped, so a hero can be placed again
// where it already stands.
bool IsInSomeSanctum(const Account& account, std::int64_t heroIdx, std::int64_t except) {
    return Site()._sanctums.Any([&](const StoredSanctum& sanctum) {
        return sanctum._idx != except && sanctum._seats.Any([&](const Seat& seat) {
            // The user id has to match too, because hero indexes repeat between players: the
            // neighbours seated by the commands below all use index 1.
            return seat._userId == account.UserId() && seat._charIdx == heroIdx;
        });
    });
}

const Workplace kSanctumWork([](Account& account, std::int64_t idx, bool isMonster) {
    // Index 0 as the exception leaves no sanctum out, since none has that index.
    return !isMonster && IsInSomeSanctum(account, idx, 0);
});

/// Places the account's hero, or withdraws it with index 0, checking the hero against the sanctum.
void Deploy(Account& account, StoredSanctum& sanctum, std::int64_t heroIdx, int heroId) {
    // A place is needed even for withdrawing, so players who merely see the sanctum are turned
    // away here.
    Seat& seat = OwnSeat(sanctum, account);
    if (heroIdx == 0) {
        Require(heroId == 0, "A hero id without its index");
        // Only the hero and its stat are cleared. The bookings and the uncollected essence stay
        // with the seat.
        seat._charIdx = 0;
        seat._charStat = 0;
        seat._hero = {};
        return;
    }
    // The hero already standing in this seat is at work here, so it is fetched directly and not
    // asked to be idle. Placing it again brings its stat and the stored copy up to date.
    Account::Hero& hero = heroIdx == seat._charIdx ? account.GetHero(heroIdx) : IdleHero(account, heroIdx);
    Require(hero._characterId == heroId, "The hero's index and id disagree");
    Require(!IsInSomeSanctum(account, heroIdx, sanctum._idx), "The hero works in another sanctum");
    const auto character = hero.ToCharacter();
    const int stat = StatOf(*character, sanctum._needStatType);
    // The stat is compared as it is now, against the type this sanctum asks for. A hero with 59 is
    // refused where 60 is needed.
    Require(stat >= Design(sanctum)._needStat, "The hero falls short of the sanctum");
    // Also true for the other world, where the finder is 0; hence the separate test for that world
    // in the next condition.
    const bool isInvited = sanctum._finderId != account.UserId();
    // The limit is checked only when a hero moves into an empty seat of the player's own sanctum.
    // Exchanging one hero for another does not raise the number of working sanctums.
    if (!sanctum.IsOtherWorld() && !isInvited && seat._charIdx == 0) {
        const auto honour = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
        // This sanctum is left out of the count, so the comparison is strict: with a limit of 3,
        // two others at work still allow this one, three do not.
        Require(honour && WorkingSanctums(account, sanctum._idx) < honour->_maxEssence, "At the essence limit");
    }
    // The seat changes only after all checks have passed, so a refusal leaves the former hero in
    // place.
    seat._charIdx = heroIdx;
    seat._charStat = stat;
    seat._hero = hero;
}

/// Books productions for the account's hero and takes their material.
void Attend(Account& account, StoredSanctum& sanctum, int count) {
    Seat& seat = OwnSeat(sanctum, account);
    Require(seat._charIdx > 0, "No hero placed");
    Require(count >= 1, "Nothing to book");
    // A production serves all participants at once, so only the player's own bookings narrow the
    // room. With 10 productions in the design, 4 made and 2 booked by this player, 4 more can be
    // booked.
    const int room = Design(sanctum)._makeCount - sanctum._makeCount - seat._remainCount;
    if (count > room) throw Refusal(State::STATE_ESSENCE_UPDATE, "Fewer productions are left");
    // Paid in full when booking, and before the seat changes, so that a refused payment leaves no
    // booking behind.
    account.Take(sanctum._materialItemType, sanctum._materialItemValue * count);
    // The first booking in a sanctum where nobody has one starts the step now. Somebody who books
    // while others are at work joins the running step. The test has to come before the count is
    // added below, or it would not hold for a first booking.
    if (seat._remainCount == 0 && sanctum._seats.All([](const Seat& each) { return each._remainCount == 0; }))
        sanctum._lastProduceTimeDouble = NowDouble();
    seat._remainCount = static_cast<std::int16_t>(seat._remainCount + count);
}

// Closes the sanctum to further invitations for a price. It works alike for both worlds, as the
// design supplies the price and the number of places.
void Lock(Account& account, StoredSanctum& sanctum) {
    // Called for its refusal alone: only a player with a place can lock.
    OwnSeat(sanctum, account);
    if (sanctum._isClosed) throw Refusal(State::STATE_NEW_ESSENCE_ALREADY_CLOSED, "Locked already");
    // With no free place left there is nothing to keep others from, so no payment is taken.
    if (Taken(sanctum) >= Design(sanctum)._maxCurrentShare) throw Refusal(State::STATE_NEW_ESSENCE_IS_FULL, "Full");
    account.Take(CurrencyId::kEventCash, Design(sanctum)._blockade);
    sanctum._isClosed = true;
}

// Pays the player's own share and returns the amount. It pays what has been produced up to now, so
// handlers run Advance before it.
std::int64_t Collect(Account& account, StoredSanctum& sanctum) {
    Seat& seat = OwnSeat(sanctum, account);
    // The seat is emptied in the same step as it is read, so a second call finds 0 and pays
    // nothing.
    const std::int64_t amount = std::exchange(seat._getEssence, 0);
    // Nothing to collect is no error: the call gives no item and returns 0.
    if (amount > 0) account.Give(Design(sanctum)._makeItemType, amount);
    return amount;
}

// Takes the sanctum and all its invitations away, which frees the slots of the players invited.
// Areas and tiles that name it are the caller's to clear. The index is passed by value, so a
// caller may pass the field of the very sanctum that is being removed.
void RemoveSanctum(std::int64_t idx) {
    Site()._sanctums.RemoveIf([&](const StoredSanctum& sanctum) { return sanctum._idx == idx; });
    Site()._invitations.RemoveIf([&](const StoredInvitation& invitation) { return invitation._sanctumIdx == idx; });
}

// ---- Invitations.

EventEssenceRequestData RequestOf(const StoredInvitation& invitation) {
    EventEssenceRequestData request;
    request._idx = invitation._idx;
    request._eseenceIdx = invitation._sanctumIdx;
    request._otherUserId = invitation._fromUserId;
    request._otherUserName = invitation._fromName;
    request._isAccept = invitation._isAccept;
    request._strCreateTime = invitation._strCreateTime;
    request._strBlockTime = invitation._strBlockTime;
    return request;
}

bool IsBlockOver(const StoredInvitation& invitation) {
    // The sender is tested first because open invitations carry their creation time as block time
    // and would otherwise count as over at once. The comparison includes equality, so a block of 0
    // minutes is over immediately.
    return invitation._fromUserId < 1 && DateTime::Parse(invitation._strBlockTime) <= Now();
}

List<StoredInvitation*> InvitationsOf(int userId) {
    // Old blocks are cleared for the whole site, not just for this player. This comes before the
    // pointers are gathered, because removing entries afterwards could leave them pointing at the
    // wrong ones.
    Site()._invitations.RemoveIf([](const StoredInvitation& invitation) { return IsBlockOver(invitation); });
    List<StoredInvitation*> found;
    for (StoredInvitation& invitation : Site()._invitations) {
        // Blocks that still run are returned along with the invitations, which is how they count
        // against the slots.
        if (invitation._toUserId == userId) found.Add(&invitation);
    }
    return found;
}

// Looks for the index and the receiver together, so that a player cannot answer an invitation
// meant for someone else.
StoredInvitation& OwnInvitation(const Account& account, std::int64_t requestIdx) {
    for (StoredInvitation& invitation : Site()._invitations) {
        if (invitation._idx == requestIdx && invitation._toUserId == account.UserId()) return invitation;
    }
    throw Refusal(State::STATE_ERROR, "No such invitation of the player's");
}

// Neighbours have no account to look in; their name comes from their leader's record.
std::string NameOf(int userId) {
    if (Neighbours::IsOne(userId)) return Neighbours::Leader(userId)._userName;
    return Accounts::Instance().Get(userId)._profile._userName;
}

/// Whether someone can be invited: a friend of the sender's, or another lord of this site.
bool IsInvitable(Account& account, int userId) {
    if (userId == account.UserId() || userId < 1) return false;
    // Friends come first because this is the way a neighbour can be invited: one who is not a
    // friend fails the test below.
    if (FriendIds(account).Contains(userId)) return true;
    return !Neighbours::IsOne(userId) &&
           Accounts::Instance().Find([&](const Account& each) { return each.UserId() == userId; }) != nullptr;
}

/// A sanctum that the account found and may share: an invitation sanctum on one of its areas.
StoredSanctum& SharedSanctum(Account& account, std::int64_t idx) {
    // Being the finder is not enough: an area of the player's must still hold the sanctum.
    StoredSanctum& sanctum = SanctumAt(idx);
    Require(sanctum._finderId == account.UserId() && AreaHolding(account, idx), "Not the player's to share");
    // Both states pass, so invitations can go out before the sanctum is won as well as after.
    Require(sanctum._essenceState == NewEssenceData::kStateInvited ||
                sanctum._essenceState == NewEssenceData::kStateInvitedOccupied,
            "Only an invitation sanctum is shared");
    return sanctum;
}

void Invite(Account& account, StoredSanctum& sanctum, int userId) {
    // Only seated players count here, not invitations still open. With one place free several
    // players may be invited, and TakeSeat turns away those who come too late.
    if (Taken(sanctum) >= Design(sanctum)._maxCurrentShare || sanctum._isClosed)
        throw Refusal(State::STATE_EVENT_ESSENCE_FULL, "The sanctum is full");
    // Fetched through InvitationsOf so that blocks which are over are dropped and do not fill a
    // slot.
    const List<StoredInvitation*> held = InvitationsOf(userId);
    if (held.Any([&](const StoredInvitation* each) { return each->_sanctumIdx == sanctum._idx; }))
        throw Refusal(State::STATE_EVENT_ESSENCE_ALREADY_REQUEST, "Invited already");
    // The fourth entry is refused. A player with one open invitation, one accepted and one running
    // block has no room left.
    if (held.Count() >= kInvitationSlots) throw Refusal(State::STATE_EVENT_ESSENCE_REQUEST_FULL, "No slot left");
    StoredInvitation& invitation = Site()._invitations.emplace_back();
    invitation._idx = NewIndex();
    invitation._sanctumIdx = sanctum._idx;
    invitation._fromUserId = account.UserId();
    invitation._fromName = account._profile._userName;
    invitation._toUserId = userId;
    invitation._strCreateTime = Now().ToString();
    // Filled with the creation time as a plain value; it does not limit the invitation, since the
    // entry has a sender.
    invitation._strBlockTime = Now().ToString();
}

/// The invitation turns into a slot that stays taken for a while, and names nobody.
void Block(StoredInvitation& invitation, int minutes) {
    // Index, receiver and creation time stay, so the entry goes on taking one of the receiver's
    // slots. Sender 0 is what makes IsBlockOver look at the time.
    invitation._fromUserId = 0;
    invitation._fromName.clear();
    invitation._isAccept = false;
    // Cutting the link also lets the same player be invited to the same sanctum again, as Invite
    // compares sanctum indexes.
    invitation._sanctumIdx = 0;
    invitation._strBlockTime = Now().AddMinutes(minutes).ToString();
}

void AnswerInvitations(Account& account, GetEventEssenceRequestParamOutput& out) {
    for (StoredInvitation* invitation : InvitationsOf(account.UserId())) {
        out._requestList.Add(MakeShared<EventEssenceRequestData>(RequestOf(*invitation)));
        // A blocked slot belongs to no sanctum, so it is listed without one. The two answer lists
        // can therefore differ in length.
        if (StoredSanctum* sanctum = FindSanctum(invitation->_sanctumIdx)) {
            Advance(*sanctum);
            out._essenceList.Add(RecordOf(*sanctum));
        }
    }
}

// ---- The home world's handlers.

const Handler kGetEventEssence("content/eventEssence/getEventEssence/",
                               [](Account& account, const GetEventEssenceParamInput& in,
                                  GetEventEssenceParamOutput& out) {
                                   // An index that no area of the player holds refuses the whole
                                   // request, while one that the area still names but the site no
                                   // longer has is passed over.
                                   for (const std::int64_t idx : in._eventEssenceIdxList) {
                                       Require(AreaHolding(account, idx) != nullptr, "No area holds the sanctum");
                                       StoredSanctum* sanctum = FindSanctum(idx);
                                       if (!sanctum) continue;
                                       Advance(*sanctum);
                                       out._eventEssenceDataList.Add(RecordOf(*sanctum));
                                   }
                               });

const Handler kCalcEventEssence("content/eventEssence/calcEventEssence/",
                                [](Account& account, const CalcEventEssenceParamInput& in,
                                   CalcEventEssenceParamOutput& out) {
                                    StoredSanctum& sanctum = VisibleSanctum(account, in._eventEssenceIdx);
                                    // Due productions run first, so that the record shows the
                                    // state of this moment.
                                    Advance(sanctum);
                                    out._essenceData = RecordOf(sanctum);
                                    // The places with names and heroes are sent only on request;
                                    // the record itself already lists the bare seats.
                                    if (in._isDetailData) out._userList = DetailsOf(sanctum);
                                });

const Handler kEventEssenceDetail("content/eventEssence/getEventEssenceDetail/",
                                  [](Account& account, const GetEventEssenceDetailParamInput& in,
                                     GetEventEssenceDetailParamOutput& out) {
                                      // The same view as in the calc handler, with the details in
                                      // every answer.
                                      StoredSanctum& sanctum = VisibleSanctum(account, in._eventEssenceIdx);
                                      Advance(sanctum);
                                      out._eventEssenceIdx = sanctum._idx;
                                      out._essenceData = RecordOf(sanctum);
                                      out._userList = DetailsOf(sanctum);
                                  });

const Handler kDeployEventEssence("content/eventEssence/deployEventEssence/",
                                  [](Account& account, const DeployEventEssenceParamInput& in,
                                     SanctumChangeParamOutput& out) {
                                      StoredSanctum& sanctum = VisibleSanctum(account, in._eventEssenceIdx);
                                      CheckEssenceId(sanctum, in._eventEssenceId);
                                      // Has to come before the change: steps that are already due
                                      // belong to the heroes who stood there until now, with their
                                      // stats and skills.
                                      Advance(sanctum);
                                      Deploy(account, sanctum, in._charIdx, in._charId);
                                      out._essenceData = RecordOf(sanctum);
                                      out._userList = DetailsOf(sanctum);
                                  });

const Handler kAttendEventEssence("content/eventEssence/attendEventEssence/",
                                  [](Account& account, const AttendEventEssenceParamInput& in,
                                     SanctumChangeParamOutput& out) {
                                      StoredSanctum& sanctum = VisibleSanctum(account, in._eventEssenceIdx);
                                      CheckEssenceId(sanctum, in._eventEssenceId);
                                      // Steps due until now are settled first, so that the room
                                      // for bookings is worked out from the true number of
                                      // productions made.
                                      Advance(sanctum);
                                      Attend(account, sanctum, in._attendCount);
                                      // Asked for after the booking, which is where the material
                                      // is taken.
                                      out._itemList = account.Changes();
                                      out._essenceData = RecordOf(sanctum);
                                      out._userList = DetailsOf(sanctum);
                                  });

const Handler kLockEventEssence("content/eventEssence/lockEventEssence/",
                                [](Account& account, const LockEventEssenceParamInput& in,
                                   SanctumItemsParamOutput& out) {
                                    StoredSanctum& sanctum = VisibleSanctum(account, in._eventEssenceIdx);
                                    // Locking touches neither bookings nor times, so no
                                    // productions are run before it.
                                    Lock(account, sanctum);
                                    out._itemList = account.Changes();
                                    out._essenceData = RecordOf(sanctum);
                                });

const Handler kEventEssenceProduction("content/eventEssence/getEventEssenceProduction/",
                                      [](Account& account, const GetEventEssenceProductionParamInput& in,
                                         SanctumProductionParamOutput& out) {
                                          StoredSanctum& sanctum = VisibleSanctum(account, in._eventEssenceIdx);
                                          CheckEssenceId(sanctum, in._eventEssenceId);
                                          // Essence from steps that fell due since the last call
                                          // is added now and so goes into this payment.
                                          Advance(sanctum);
                                          out._getEssence = Collect(account, sanctum);
                                          out._itemList = account.Changes();
                                          // Built after collecting, so the player's share appears
                                          // as 0 in the answer.
                                          out._essenceData = RecordOf(sanctum);
                                      });

const Handler kCloseEventEssence("content/eventEssence/closeEventEssence/", [](Account& account,
                                                                               const CloseEventEssenceParamInput& in,
                                                                               CloseEventEssenceParamOutput& out) {
    Account::Area& area = account.GetArea(in._worldId);
    Require(area._idx == in._worldIdx, "The area's index and id disagree");
    // The test above 0 keeps an empty area, which also holds 0, from matching a request without a
    // sanctum.
    Require(area._eventEssenceIdx == in._eventEssenceIdx && in._eventEssenceIdx > 0, "The area holds no such sanctum");
    // A sanctum that is already gone does not stop the request: the area is still set free below.
    if (StoredSanctum* sanctum = FindSanctum(in._eventEssenceIdx)) {
        CheckEssenceId(*sanctum, in._eventEssenceId);
        Require(sanctum->_finderId == account.UserId(), "Not the player's sanctum");
    }
    // This ends the sanctum for every participant, and its invitations with it.
    RemoveSanctum(in._eventEssenceIdx);
    area._eventEssenceIdx = 0;
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._eventEssenceIdx = in._eventEssenceIdx;
    out._eventEssenceId = in._eventEssenceId;
});

const Handler kRequestEventEssence("content/eventEssence/requestEventEssence/",
                                   [](Account& account, const RequestEventEssenceParamInput& in, WWWParamOutput&) {
                                       StoredSanctum& sanctum = SharedSanctum(account, in._eventEssenceIdx);
                                       // SharedSanctum has checked the sender's side; this checks
                                       // the receiver, who must be a friend or another lord of the
                                       // site.
                                       Require(IsInvitable(account, in._receiveUserId), "Not someone to invite");
                                       Invite(account, sanctum, in._receiveUserId);
                                   });

const Handler kRequestEventEssenceAll("content/eventEssence/requestEventEssenceAll/",
                                      [](Account& account, const RequestEventEssenceAllParamInput& in,
                                         WWWParamOutput&) {
                                          StoredSanctum& sanctum = SharedSanctum(account, in._eventEssenceIdx);
                                          const List<int> friends = FriendIds(account);
                                          Require(!friends.empty(), "No friends to invite");
                                          for (const int userId : friends) {
                                              // Those invited already are passed over.
                                              if (InvitationsOf(userId).Any([&](const StoredInvitation* each) {
                                                      // Passing them over here matters, because Invite
                                                      // would refuse a second invitation and end the whole
                                                      // request.
                                                      return each->_sanctumIdx == sanctum._idx;
                                                  }))
                                                  continue;
                                              Invite(account, sanctum, userId);
                                          }
                                      });

const Handler kGetInvitations("content/eventEssence/GetEventEssenceRequest/",
                              [](Account& account, const WWWParamInput&, GetEventEssenceRequestParamOutput& out) {
                                  AnswerInvitations(account, out);
                              });

const Handler kAcceptEventEssence("content/eventEssence/acceptEventEssence/",
                                  [](Account& account, const AcceptEventEssenceParamInput& in,
                                     GetEventEssenceRequestParamOutput& out) {
                                      StoredInvitation& invitation = OwnInvitation(account, in._requestIdx);
                                      // The client names the invitation and the sanctum, and both
                                      // must agree. Accepting a second time is refused.
                                      Require(invitation._sanctumIdx == in._eventEssenceIdx && !invitation._isAccept,
                                              "Not that invitation's sanctum");
                                      StoredSanctum* sanctum = FindSanctum(invitation._sanctumIdx);
                                      if (!sanctum)
                                          throw Refusal(State::STATE_EVENT_ESSENCE_DELETED, "The sanctum is gone");
                                      // Refuses when all places are filled. As the invitation is
                                      // marked only afterwards, it stays open in that case.
                                      TakeSeat(*sanctum, account.UserId(), account._profile._userName);
                                      // The entry stays in the list after this: it goes on taking
                                      // a slot, and leaving the sanctum later starts from it.
                                      invitation._isAccept = true;
                                      out._requestList.Add(MakeShared<EventEssenceRequestData>(RequestOf(invitation)));
                                      out._essenceList.Add(RecordOf(*sanctum));
                                  });

// Turning an invitation down removes the entry outright. The slot is free at once, unlike after
// leaving, and the same sanctum may invite the player again.
const Handler kRejectEventEssence("content/eventEssence/rejectEventEssence/", [](Account& account,
                                                                                 const RejectEventEssenceParamInput& in,
                                                                                 EventEssenceRequestListParamOutput&) {
    StoredInvitation& invitation = OwnInvitation(account, in._requestIdx);
    Require(!invitation._isAccept, "Accepted already");
    // Copied beforehand, because the reference points into the list that the next line changes.
    const std::int64_t idx = invitation._idx;
    Site()._invitations.RemoveIf([&](const StoredInvitation& each) { return each._idx == idx; });
});

/// Leaving a sanctum one was invited to, or closing an invitation that is over: the slot stays taken for a while.
template <int BlockMinutes, class Input>
void EndInvitation(Account& account, const Input& in, EventEssenceRequestListParamOutput& out) {
    // Works for an accepted invitation as well as for one still open, in which case there is no
    // seat to give up.
    StoredInvitation* invitation = InvitationTo(account, in._eventEssenceIdx);
    Require(invitation != nullptr, "The player was not invited there");
    // The sanctum may be gone, and the slot still has to be dealt with, so this part is skipped
    // and not refused.
    if (StoredSanctum* sanctum = FindSanctum(in._eventEssenceIdx)) {
        Advance(*sanctum);
        // Collecting has to come before the seat is reset. The seat is looked up first because
        // Collect refuses a player without one.
        if (Seat* seat = SeatOf(*sanctum, account.UserId()); seat && seat->_getEssence > 0) Collect(account, *sanctum);
        Vacate(*sanctum, account.UserId());
    }
    Block(*invitation, BlockMinutes);
    // Built after the change, so the client sees the blocked slot with its end time and no sender.
    out._requestList.Add(MakeShared<EventEssenceRequestData>(RequestOf(*invitation)));
}

// Leaving keeps the slot taken for 30 minutes.
const Handler kGiveUpEventEssence("content/eventEssence/giveUpEventEssence/",
                                  EndInvitation<kBlockMinutes, GiveUpEventEssenceParamInput>);
// With 0 minutes the block is over as soon as it is set, and the next call of InvitationsOf
// removes it.
const Handler kCloseInviteEventEssence("content/eventEssence/closeInviteEventEssence/",
                                       EndInvitation<0, CloseInviteEventEssenceParamInput>);

// ---- The other world's handlers.

const Handler kGetNewEssence("content/newEssence/getNewEssence/",
                             [](Account& account, const GetNewEssenceParamInput& in, GetNewEssenceParamOutput& out) {
                                 for (const int worldId : in._worldIdList) {
                                     for (TilePramOutPutData* tile : CityTiles::All(account, worldId)) {
                                         StoredSanctum* sanctum = FindSanctum(tile->_newEssenceIdx);
                                         // Tiles without a sanctum hold index 0; they are passed
                                         // over.
                                         if (!sanctum || tile->_newEssenceIdx < 1) continue;
                                         Advance(*sanctum);
                                         out._essenceDataList.Add(RecordOf(*sanctum));
                                     }
                                 }
                             });

const Handler kNewEssenceDetail("content/newEssence/getNewEssenceDetail/",
                                [](Account& account, const GetNewEssenceDetailParamInput& in,
                                   GetNewEssenceDetailParamOutput& out) {
                                    StoredSanctum& sanctum = TileSanctum(account, in._newEssenceIdx);
                                    CheckEssenceId(sanctum, in._newEssenceId);
                                    // The answer carries no record of the sanctum, but the seats
                                    // in the details change with due productions as well.
                                    Advance(sanctum);
                                    out._newEssenceIdx = sanctum._idx;
                                    out._newEssenceId = sanctum._essenceId;
                                    out._userList = DetailsOf(sanctum);
                                });

const Handler kCalcNewEssence("content/newEssence/calcNewEssence/",
                              [](Account& account, const CalcNewEssenceParamInput& in,
                                 CalcEventEssenceParamOutput& out) {
                                  StoredSanctum& sanctum = TileSanctum(account, in._newEssenceIdx);
                                  CheckEssenceId(sanctum, in._newEssenceId);
                                  // The index alone would find the sanctum; this also refuses a
                                  // request that names another world than the one it lies in.
                                  Require(sanctum._worldId == in._worldId, "Not a sanctum of that world");
                                  Advance(sanctum);
                                  out._essenceData = RecordOf(sanctum);
                                  if (in._isDetailData) out._userList = DetailsOf(sanctum);
                              });

const Handler kNewEssenceProduction("content/newEssence/getNewEssenceProduction/",
                                    [](Account& account, const GetNewEssenceProductionParamInput& in,
                                       SanctumProductionParamOutput& out) {
                                        StoredSanctum& sanctum = TileSanctum(account, in._newEssenceIdx);
                                        CheckEssenceId(sanctum, in._newEssenceId);
                                        // As on the home world, due steps are settled first so
                                        // that they are part of the payment.
                                        Advance(sanctum);
                                        out._getEssence = Collect(account, sanctum);
                                        out._itemList = account.Changes();
                                        out._essenceData = RecordOf(sanctum);
                                    });

const Handler kAttendNewEssence("content/newEssence/attendNewEssence/",
                                [](Account& account, const AttendNewEssenceParamInput& in,
                                   SanctumChangeParamOutput& out) {
                                    StoredSanctum& sanctum = TileSanctum(account, in._newEssenceIdx);
                                    CheckEssenceId(sanctum, in._newEssenceId);
                                    // Settles the steps already due before the room for new
                                    // bookings is worked out.
                                    Advance(sanctum);
                                    Attend(account, sanctum, in._attendCount);
                                    out._itemList = account.Changes();
                                    out._essenceData = RecordOf(sanctum);
                                    out._userList = DetailsOf(sanctum);
                                });

const Handler kDeployNewEssence("content/newEssence/deployNewEssence/",
                                [](Account& account, const DeployNewEssenceParamInput& in,
                                   SanctumChangeParamOutput& out) {
                                    StoredSanctum& sanctum = TileSanctum(account, in._newEssenceIdx);
                                    CheckEssenceId(sanctum, in._newEssenceId);
                                    Advance(sanctum);
                                    // The same rules as on the home world, apart from the limit on
                                    // working sanctums, which Deploy leaves out here.
                                    Deploy(account, sanctum, in._charIdx, in._charId);
                                    out._essenceData = RecordOf(sanctum);
                                    out._userList = DetailsOf(sanctum);
                                });

const Handler kLockNewEssence("content/newEssence/lockNewEssence/",
                              [](Account& account, const LockNewEssenceParamInput& in, SanctumItemsParamOutput& out) {
                                  StoredSanctum& sanctum = TileSanctum(account, in._newEssenceIdx);
                                  // TileSanctum admits the owner of the tile; Lock itself asks for
                                  // a place in the sanctum too.
                                  Lock(account, sanctum);
                                  out._itemList = account.Changes();
                                  out._essenceData = RecordOf(sanctum);
                              });

/// Takes the player out of a sanctum of a tile: the hero comes home and what is left to collect is paid.
void LeaveTile(Account& account, TilePramOutPutData& tile) {
    StoredSanctum& sanctum = TileSanctum(account, tile._newEssenceIdx);
    Advance(sanctum);
    // A tile can hold a sanctum in which its owner has no place. Collect would refuse then, so the
    // payment is left out and the tile is still cleared.
    if (SeatOf(sanctum, account.UserId())) {
        Collect(account, sanctum);
        Vacate(sanctum, account.UserId());
    }
    // The last player to leave takes the sanctum away; with others still seated it goes on. The
    // reference must not be used after this line.
    if (Taken(sanctum) == 0) RemoveSanctum(sanctum._idx);
    tile._newEssenceIdx = 0;
    tile._newEssenceId = 0;
}

const Handler kCloseNewEssence("content/newEssence/closeNewEssence/", [](Account& account,
                                                                         const CloseNewEssenceParamInput& in,
                                                                         CloseNewEssenceParamOutput& out) {
    TilePramOutPutData* tile = CityTiles::Find(account, in._worldId, in._tileId);
    // The tile is found by its id and must also carry the index the client sent, so that an
    // outdated view is refused.
    Require(tile && tile->_idx == in._tileIdx, "No such tile of the player's");
    Require(tile->_newEssenceIdx == in._newEssenceIdx && tile->_newEssenceId == in._newEssenceId,
            "The tile holds no such sanctum");
    // A hero still at work does not prevent this, unlike in the closing of several at once. The
    // answer below is filled from the request because the tile's own fields are now 0.
    LeaveTile(account, *tile);
    out._worldId = in._worldId;
    out._tileIdx = in._tileIdx;
    out._tileId = in._tileId;
    out._newEssenceIdx = in._newEssenceIdx;
    out._newEssenceId = in._newEssenceId;
});

const Handler kCloseNewEssenceMulti(
    "content/newEssence/closeNewEssenceMulti/",
    [](Account& account, const CloseNewEssenceMultiParamInput& in, CloseNewEssenceMultiParamOutput& out) {
        Require(!in._newEssenceIdxList.empty(), "Nothing to close");
        for (const std::int64_t idx : in._newEssenceIdxList) {
            // Fetched again in each round, since the round before has cleared a tile.
            const List<TilePramOutPutData*> tiles = CityTiles::All(account, in._worldId);
            TilePramOutPutData* tile =
                tiles.Find([&](TilePramOutPutData* each) { return each->_newEssenceIdx == idx; });
            // The client sends sanctums and tiles in two lists; the tile that holds the sanctum
            // has to appear in the second, in any position.
            Require(tile != nullptr && in._tileIdxList.Contains(tile->_idx), "No tile of that world holds the sanctum");
            StoredSanctum& sanctum = TileSanctum(account, idx);
            // Run before the test below, as a last step that has fallen due may be just what
            // finishes the sanctum.
            Advance(sanctum);
            const Seat* seat = SeatOf(sanctum, account.UserId());
            // A hero counts as working while the design still has productions left, whether or not
            // any are booked. Once the last one is made, the hero no longer stands in the way.
            const bool isWorking = seat && seat->_charIdx > 0 && sanctum._makeCount < Design(sanctum)._makeCount;
            Require(!isWorking, "A hero still works there");
            // Record and reward are written down before LeaveTile, which pays out the essence and
            // resets the seat.
            out._newEssenceDataList.Add(RecordOf(sanctum));
            if (seat && seat->_getEssence > 0) {
                // This item only tells the client what was earned; the payment itself is made by
                // Collect inside LeaveTile.
                auto reward = MakeShared<Item>();
                reward->_designId = Design(sanctum)._makeItemType;
                reward->_count = seat->_getEssence;
                out._rewardList.Add(reward);
            }
            out._tileIdxList.Add(tile->_idx);
            LeaveTile(account, *tile);
        }
        out._worldId = in._worldId;
        out._itemList = account.Changes();
    });

// ---- Commands.

Account::Area& HeldArea(Account& account, int worldId) {
    // Returns the area only while it is free, so that a new sanctum cannot push out the one it
    // holds.
    Account::Area& area = account.GetArea(worldId);
    Require(area._eventEssenceIdx == 0, "The area holds a sanctum already");
    return area;
}

/// The player finds a sanctum of his own on an area: `find-sanctum AREA [ID]`.
const StandInCommand kFindSanctum("find-sanctum", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Account::Area& area = HeldArea(account, ParseInt(words[0]));
    StoredSanctum& sanctum =
        NewSanctum(words.Count() > 1 ? ParseInt(words[1]) : 1, NewEssenceData::kStateOwn, account.UserId());
    // The finder is seated at once, because deploying, booking and collecting all ask for a place.
    TakeSeat(sanctum, account.UserId(), account._profile._userName);
    // The area's side of the link, without which getEventEssence refuses the index.
    area._eventEssenceIdx = sanctum._idx;
    return Format("{0}", sanctum._idx);
});

/// An invitation sanctum to take by battle within so many minutes, or taken already:
/// `find-invite-sanctum AREA [ID] [MINUTES] [taken]`.
const StandInCommand kFindInviteSanctum("find-invite-sanctum", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Account::Area& area = HeldArea(account, ParseInt(words[0]));
    StoredSanctum& sanctum =
        NewSanctum(words.Count() > 1 ? ParseInt(words[1]) : 1, NewEssenceData::kStateInvited, account.UserId());
    const int minutes = words.Count() > 2 ? ParseInt(words[2]) : kInviteLimitMinutes;
    // OccupiableDesign compares this moment with the present, so 0 or negative minutes give a
    // sanctum that is already too late to take.
    sanctum._limitTimeDouble = Util::gettimeof64bit(Now().AddMinutes(minutes));
    // Changing the state after creation is fine here, since both invitation states read the same
    // design table and the places and stat type still fit.
    if (words.Count() > 3 && words[3] == "taken") sanctum._essenceState = NewEssenceData::kStateInvitedOccupied;
    TakeSeat(sanctum, account.UserId(), account._profile._userName);
    area._eventEssenceIdx = sanctum._idx;
    return Format("{0}", sanctum._idx);
});

/// A sanctum on a tile of one of the player's cities, with a place of the player's unless he stands outside it:
/// `sanctum-tile WORLD TILE [ID] [outside]`.
const StandInCommand kSanctumTile("sanctum-tile", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const int worldId = ParseInt(words[0]);
    TilePramOutPutData* tile = CityTiles::Find(account, worldId, ParseInt(words[1]));
    Require(tile != nullptr, "No such tile of the player's");
    // State 0 makes it a sanctum of the other world, and finder 0 means that nobody found it.
    StoredSanctum& sanctum = NewSanctum(words.Count() > 2 ? ParseInt(words[2]) : 1, 0, 0);
    // World and tile are set here and the tile's fields below; TileSanctum refuses the sanctum
    // unless both sides agree.
    sanctum._worldId = worldId;
    sanctum._tileId = tile->_tileId;
    // Outside, the player can look at the sanctum through the tile, but OwnSeat refuses any
    // change.
    if (words.Get(3, "") != "outside") TakeSeat(sanctum, account.UserId(), account._profile._userName);
    tile->_newEssenceIdx = sanctum._idx;
    tile->_newEssenceId = sanctum._essenceId;
    return Format("{0}", sanctum._idx);
});

/// A sanctum by its index, by the player's area that holds it, or by the player who found it.
StoredSanctum& NamedSanctum(Account& account, const std::string& word) {
    // The number is tried as an index, then as an area, then as a finder. The order decides when
    // an area and a user share the same number: the area wins.
    const std::int64_t number = ParseLong(word);
    if (StoredSanctum* sanctum = FindSanctum(number)) return *sanctum;
    // The number equals the id of an existing area here, so narrowing it below loses nothing. An
    // area without a sanctum holds 0, which SanctumAt refuses.
    if (account._areas.Any([&](const Account::Area& each) { return each._worldId == number; }))
        return SanctumAt(account.GetArea(static_cast<int>(number))._eventEssenceIdx);
    // A finder of several sanctums gets the one that stands first in the list.
    for (StoredSanctum& sanctum : Site()._sanctums) {
        if (sanctum._finderId == number) return sanctum;
    }
    throw Refusal(State::STATE_ERROR, "No such sanctum");
}

/// A neighbour takes a place with a hero and books productions: `neighbour-joins SANCTUM [USER] [STAT] [COUNT]`.
const StandInCommand kNeighbourJoins("neighbour-joins", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    StoredSanctum& sanctum = NamedSanctum(account, words[0]);
    const int userId = words.Count() > 1 ? ParseInt(words[1]) : 9002;
    // A neighbour who is seated already keeps the place, and the lines below replace the hero,
    // stat and bookings. The command can thus be repeated to change them.
    Seat& seat = TakeSeat(sanctum, userId, NameOf(userId));
    // The hero is made in a temporary account, so it belongs to nobody's roster and lives on as
    // the copy in the seat. User 9002 gets character 2, and a user who is no neighbour gets
    // character 1.
    seat._hero = Account{}.AddHero(Neighbours::IsOne(userId) ? userId - 9000 : 1, 3, 20);
    // Any index above 0 marks the hero as placed. It can be 1 for everybody, because heroes are
    // told apart by user and index together.
    seat._charIdx = seat._hero._idx = 1;
    // Set directly, so the stat the design asks for is not checked, and no material is paid for
    // the bookings.
    seat._charStat = words.Count() > 2 ? ParseInt(words[2]) : 60;
    seat._remainCount = static_cast<std::int16_t>(words.Count() > 3 ? ParseInt(words[3]) : 2);
    return std::string();
});

/// A neighbour whom the player invited takes the invitation and a place, with a hero: `neighbour-accepts [USER]`.
const StandInCommand kNeighbourAccepts("neighbour-accepts", [](const StandInCommand::Words& words) {
    const Account& account = Accounts::Instance().Latest();
    const int userId = words.Count() > 0 ? ParseInt(words[0]) : 9001;
    for (StoredInvitation& invitation : Site()._invitations) {
        // Takes the first open invitation from this player to that lord, so repeating the command
        // goes through several in turn.
        if (invitation._toUserId != userId || invitation._fromUserId != account.UserId() || invitation._isAccept)
            continue;
        Seat& seat = TakeSeat(SanctumAt(invitation._sanctumIdx), userId, NameOf(userId));
        seat._hero = Account{}.AddHero(Neighbours::IsOne(userId) ? userId - 9000 : 1, 3, 20);
        seat._charIdx = seat._hero._idx = 1;
        // No bookings are made, so the hero stands there without producing; neighbour-joins can
        // add some.
        seat._charStat = 70;
        invitation._isAccept = true;
        return std::string();
    }
    throw Refusal(State::STATE_ERROR, "No invitation of the player's to that lord");
});

/// A neighbour invites the player to a sanctum of his: `neighbour-invites [USER] [ID]`.
const StandInCommand kNeighbourInvites("neighbour-invites", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const int userId = words.Count() > 0 ? ParseInt(words[0]) : 9001;
    // Made in the taken state, so it produces without a battle. The neighbour is its finder, and
    // the player's bookings there do not depend on the player's own limit.
    StoredSanctum& sanctum =
        NewSanctum(words.Count() > 1 ? ParseInt(words[1]) : 1, NewEssenceData::kStateInvitedOccupied, userId);
    Seat& finder = TakeSeat(sanctum, userId, NameOf(userId));
    finder._hero = Account{}.AddHero(2, 3, 20);
    finder._charIdx = finder._hero._idx = 1;
    finder._charStat = 90;
    finder._remainCount = 3;
    // Written directly into the list and not through Invite, so neither the three slots nor the
    // number of free places is checked.
    StoredInvitation& invitation = Site()._invitations.emplace_back();
    invitation._idx = NewIndex();
    invitation._sanctumIdx = sanctum._idx;
    invitation._fromUserId = userId;
    invitation._fromName = NameOf(userId);
    invitation._toUserId = account.UserId();
    invitation._strCreateTime = invitation._strBlockTime = Now().ToString();
    return Format("{0}", sanctum._idx);
});

/// The productions that are due have been made, so many steps on: `sanctum-produce SANCTUM [STEPS]`.
const StandInCommand kSanctumProduce("sanctum-produce", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    StoredSanctum& sanctum = NamedSanctum(account, words[0]);
    const int steps = words.Count() > 1 ? ParseInt(words[1]) : 1;
    // Makes steps without regard to their length, but keeps the design's limit.
    for (int i = 0; i < steps && sanctum._makeCount < Design(sanctum)._makeCount; ++i) {
        // Stops when the bookings run out, as Advance does, so no step is counted without them.
        if (!sanctum._seats.Any([](const Seat& seat) { return seat._remainCount > 0; })) break;
        ProduceOnce(sanctum);
    }
    // The next step begins now, so a following Advance does not add the time that had already
    // passed.
    sanctum._lastProduceTimeDouble = NowDouble();
    return std::string();
});

/// Every slot that the player's left invitations keep taken is free again: `end-block`.
const StandInCommand kEndBlock("end-block", [](const StandInCommand::Words&) {
    const int userId = Accounts::Instance().Latest().UserId();
    for (StoredInvitation& invitation : Site()._invitations) {
        if (invitation._toUserId == userId && invitation._fromUserId < 1)
            invitation._strBlockTime = Now().AddMinutes(-1).ToString();
    }
    return std::string();
});

/// The player's slot is kept by an invitation he left: `block-slot [MINUTES]`.
const StandInCommand kBlockSlot("block-slot", [](const StandInCommand::Words& words) {
    StoredInvitation& invitation = Site()._invitations.emplace_back();
    invitation._idx = NewIndex();
    invitation._toUserId = Accounts::Instance().Latest().UserId();
    invitation._strCreateTime = Now().ToString();
    // Block fills in the rest. The entry has had no sender or sanctum from the start, so it looks
    // like one left by a player who went away.
    Block(invitation, words.Count() > 0 ? ParseInt(words[0]) : kBlockMinutes);
    return std::string();
});

}  // namespace sanctums
}  // namespace

int SanctumStore::OccupiableDesign(Account& account, std::int64_t sanctumIdx) {
    using namespace sanctums;
    // Looked up without SanctumAt, so that a missing sanctum is refused with the state for a
    // deleted one.
    StoredSanctum* sanctum = FindSanctum(sanctumIdx);
    Require(sanctum != nullptr, "No such sanctum", State::STATE_EVENT_ESSENCE_DELETED);
    Require(sanctum->_essenceState == NewEssenceData::kStateInvited, "The sanctum is occupied already",
            State::STATE_EVENT_ALREADY_OCCUPY);
    // The finder is seated when the sanctum is found, so a place is what shows the right to fight
    // for it.
    Require(SeatOf(*sanctum, account.UserId()) != nullptr, "Not the player's to take");
    // The limit itself is already too late: the time has to lie strictly ahead.
    Require(sanctum->_limitTimeDouble > NowDouble(), "Too late to take it", State::STATE_EVENT_ESSENCE_DELETED);
    return sanctum->_essenceId;
}

Shared<NewEssenceData> SanctumStore::Occupy(Account& account, std::int64_t sanctumIdx) {
    using namespace sanctums;
    StoredSanctum& sanctum = SanctumAt(sanctumIdx);
    // Called for its refusals, the returned design is not needed. The checks run again after the
    // battle, so the time limit has to hold at this moment too.
    OccupiableDesign(account, sanctumIdx);
    sanctum._essenceState = NewEssenceData::kStateInvitedOccupied;
    // The first step begins with the victory. Without this the time since the sanctum was found
    // would count towards it.
    sanctum._lastProduceTimeDouble = NowDouble();
    return RecordOf(sanctum);
}
