// The arena: a season against a field of sample rivals, whose parties are fought by the real engine.
#include <array>

#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/ranking/design_ranking_reward.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/arena/arena_records.h"
#include "protocol/guild/guild_records.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/currency.h"
#include "state/records/server_time.h"

namespace {

constexpr int kStartingPoints = 1000;
constexpr int kPointsForWin = 30;
constexpr int kPointsForLoss = 18;
constexpr int kRivalHonor = 6000;
// The 46 rivals take ids 7000 to 7045. FindRival searches the field before it asks Neighbours, so
// a neighbour with an id in this range would be fought as the rival.
constexpr int kFirstRivalId = 7000;

/// A sample player of the arena. The field is the same for every account.
struct Rival {
    int userId = 0;
    std::string name;
    std::string guild;
    int titleId = 0;
    int points = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    // Ids of kinds of hero, not indexes in an account. The field steps by two through twelve,
    // which gives five different ones: position 0 gets 1, 3, 5, 7 and 9, and position 11 gets 12,
    // 2, 4, 6 and 8.
    List<int> heroes;
    // One grade and one level serve all five heroes; PartyOf gives the monster neither.
    int grade = 1;
    int level = 1;
    int monster = 0;
};

// Built on the first call and kept until the program ends, so a reference to a rival stays good,
// as OpponentFor needs. The values follow from the position alone, so the field is the same in
// each run, strongest first.
const List<Rival>& Rivals() {
    static const List<Rival> field = [] {
        const List<std::string> names{"Isolde",  "Branoc",   "Wenna",    "Corwin", "Elowen",  "Tamsin",  "Garrick",
                                      "Rowena",  "Osric",    "Brielle",  "Cadoc",  "Maelis",  "Torvald", "Ysolde",
                                      "Alaric",  "Nessa",    "Bertram",  "Linnea", "Halvard", "Morwen",  "Edric",
                                      "Sabine",  "Gawen",    "Ilsa",     "Jory",   "Kestrel", "Leofric", "Mireille",
                                      "Nolan",   "Oriane",   "Peregrin", "Quenby", "Rhys",    "Seren",   "Tristan",
                                      "Ulla",    "Viviane",  "Wystan",   "Xanthe", "Yorick",  "Zelda",   "Aveline",
                                      "Baldric", "Clemence", "Dunstan",  "Emeric"};
        const List<std::string> guilds{"Iron Oath", "", "Heron Watch", "Ashen Vale", "", "Oakhold"};
        List<Rival> rivals;
        for (int i = 0; i < names.Count(); ++i) {
            Rival& rival = rivals.emplace_back();
            rival.userId = kFirstRivalId + i;
            rival.name = names[i];
            // Two of the six names are empty, so 15 of the 46 rivals have no guild.
            rival.guild = guilds[i % guilds.Count()];
            rival.titleId = i % 4 == 0 ? 1 + i % 5 : 0;
            // Some rivals stand level with each other, and share a place.
            const int step = i == 4 ? 3 : (i == 11 || i == 12) ? 10 : i;
            // From 2450 for the first rival down to 1055 for the last. Positions 3 and 4 both come
            // to 2357 points and 45 wins; positions 10, 11 and 12 all come to 2140 and 38. More
            // than 49 names would make the wins below negative.
            rival.points = 2450 - 31 * step;
            rival.wins = 48 - step;
            rival.losses = 6 + step / 3;
            rival.draws = step % 3;
            // The twelve sample heroes; the thirteenth is a lord.
            for (int k = 0; k < 5; ++k) rival.heroes.Add((i + 2 * k) % 12 + 1);
            // The grade drops by one every eight places, from 6 to 1, and the level by one every
            // two, from 34 to 12. The floors of 1 and 5 would matter only in a longer field.
            rival.grade = std::max(1, 6 - i / 8);
            rival.level = std::max(5, 34 - i / 2);
            rival.monster = 101 + i % 16;
        }
        return rivals;
    }();
    return field;
}

/// A rival of the field, or a neighbour met in a guild, who fights with the party of a rival of the field.
std::optional<Rival> FindRival(int userId) {
    const auto& rivals = Rivals();
    const auto found =
        std::find_if(rivals.begin(), rivals.end(), [&](const Rival& rival) { return rival.userId == userId; });
    if (found != rivals.end()) return *found;
    if (!Neighbours::IsOne(userId)) return std::nullopt;
    // The id picks the same party each time: an id of 8003 would take position 45, as 8003 % 46 is
    // 45. The copy keeps that rival's points, title and fighters; only the id, name and guild are
    // replaced.
    Rival neighbour = rivals[userId % rivals.Count()];
    neighbour.userId = userId;
    neighbour.name = Neighbours::Leader(userId)._userName;
    neighbour.guild.clear();
    return neighbour;
}

/// A rival's party, as whole heroes and a monster.
struct RivalParty {
    List<Shared<Character>> heroes;
    Shared<Monster> monster;
};

RivalParty PartyOf(const Rival& rival) {
    // An account made for this call alone, which turns ids, grade and level into whole heroes and
    // a monster. It is dropped on return, while the shared results live on in the party.
    Account them;
    them._profile._userId = rival.userId;
    RivalParty party;
    for (const int heroId : rival.heroes)
        party.heroes.Add(them.AddHero(heroId, rival.grade, rival.level).ToCharacter());
    party.monster = them.AddMonster(rival.monster).ToMonster();
    return party;
}

/// The player's arena season, saved with the account.
struct Arena : Record {
    // Its place, total count and dates are not kept current here: SeasonOf works them out on a
    // copy for each answer.
    PvpInfo _season;
    // A rank of 0 means that no weekly grade or ranking reward is due.
    PvpInfo _lastSeason;
    // Holds indexes of the account's own fighters, with 0 for an empty place. They are looked up
    // at each use, so a match shows the heroes as they are by then.
    PvpParty _defence;
    /// Newest first.
    List<pvpRecord> _records;
    // The one match waiting to be fought. Ranked and friendly matching both fill it, FightMatch
    // checks it, and either battle empties it.
    MatchInfo _match;
    /// Runs while its index is above 0.
    EventPvp _event;
    /// The rivals that the player may still ask for in place of the one matched, at no cost: a search paid with a
    /// ticket or gold grants them, and the battle ends them.
    int _freeRenewals = 0;
    RECORD(Record, _season, _lastSeason, _defence, _records, _match, _event, _freeRenewals)
};

// Rewrites all five hero places: three heroes fill the first three and the last two become 0, so
// nobody of the former party stays. Heroes beyond five are ignored. The callers see to it that
// heroes and monster together are five at most.
void SetDefence(PvpParty& defence, const List<std::int64_t>& heroes, std::int64_t monster) {
    const List<std::int64_t*> slots{&defence._characterIdx1, &defence._characterIdx2, &defence._characterIdx3,
                                    &defence._characterIdx4, &defence._characterIdx5};
    for (int i = 0; i < slots.Count(); ++i) *slots[i] = i < heroes.Count() ? heroes[i] : 0;
    defence._monsterIdx1 = monster;
}

// Drops the zeros and keeps the order, so the list has no gaps and may be empty.
List<std::int64_t> HeroesOf(const PvpParty& party) {
    return List<std::int64_t>{party._characterIdx1, party._characterIdx2, party._characterIdx3, party._characterIdx4,
                              party._characterIdx5}
        .Where([](std::int64_t idx) { return idx != 0; });
}

/// One fighter's numbered fields in a battle record.
struct RecordFighter {
    // These point into a pvpRecord, so they are good only while that record stays in place.
    int* id;
    std::uint8_t* grade;
    std::int16_t* level;
};

// The points are the player's total after the battle, and the change is what the battle added,
// negative for a loss. The heroes must be the account's own: their grade and level are copied now,
// so later training does not alter the record.
pvpRecord RecordAgainst(Account& account, const Rival& rival, const List<std::int64_t>& heroes, std::int64_t monster,
                        std::uint8_t result, int points, int change) {
    pvpRecord record;
    record._idx = account.NewIndex();
    record._strEventTime = Util::GetCurrentTime().ToString();
    record._otherName = rival.name;
    record._otherTitleId = rival.titleId;
    record._otherRankPoint = static_cast<std::int16_t>(rival.points);
    record._result = result;
    record._rankPoint = static_cast<std::int16_t>(points);
    record._getRankPoint = static_cast<std::int16_t>(change);
    const auto place = [](RecordFighter fighter, int id, int grade, int level) {
        *fighter.id = id;
        *fighter.grade = static_cast<std::uint8_t>(grade);
        *fighter.level = static_cast<std::int16_t>(level);
    };
    // The pointers let one loop fill the numbered fields. Places without a fighter keep what the
    // record begins with.
    const std::array<RecordFighter, 5> mine{{
        {&record._myCharacter1Id, &record._myCharacter1Grade, &record._myCharacter1Level},
        {&record._myCharacter2Id, &record._myCharacter2Grade, &record._myCharacter2Level},
        {&record._myCharacter3Id, &record._myCharacter3Grade, &record._myCharacter3Level},
        {&record._myCharacter4Id, &record._myCharacter4Grade, &record._myCharacter4Level},
        {&record._myCharacter5Id, &record._myCharacter5Grade, &record._myCharacter5Level},
    }};
    for (int i = 0; i < heroes.Count() && i < 5; ++i) {
        const Account::Hero& hero = account.GetHero(heroes[i]);
        place(mine[i], hero._characterId, hero._grade, hero._level);
    }
    if (monster != 0) record._myMonster1Id = account.GetMonster(monster)._monsterId;
    const std::array<RecordFighter, 5> theirs{{
        {&record._otherCharacter1Id, &record._otherCharacter1Grade, &record._otherCharacter1Level},
        {&record._otherCharacter2Id, &record._otherCharacter2Grade, &record._otherCharacter2Level},
        {&record._otherCharacter3Id, &record._otherCharacter3Grade, &record._otherCharacter3Level},
        {&record._otherCharacter4Id, &record._otherCharacter4Grade, &record._otherCharacter4Level},
        {&record._otherCharacter5Id, &record._otherCharacter5Grade, &record._otherCharacter5Level},
    }};
    for (int i = 0; i < rival.heroes.Count() && i < 5; ++i) place(theirs[i], rival.heroes[i], rival.grade, rival.level);
    record._otherMonster1Id = rival.monster;
    return record;
}

// The defence is taken from the heroes and monsters already in the account, so this has to run
// after they are added. Both seasons begin at 1000 points; for a veteran they then become a season
// in progress and a finished one.
const AccountSeed kSeedArena([](Account& account) {
    Arena& arena = account.Part<Arena>();
    arena._season._rankPoint = arena._lastSeason._rankPoint = kStartingPoints;
    // Five fighters in all: a monster, when there is one, takes the fifth place.
    const int heroPlaces = account._monsters.empty() ? 5 : 4;
    List<std::int64_t> heroes;
    for (const Account::Hero& hero : account._heroes) {
        if (heroes.Count() < heroPlaces) heroes.Add(hero._idx);
    }
    SetDefence(arena._defence, heroes, account._monsters.empty() ? 0 : account._monsters[0]._idx);
    if (!account.IsVeteran()) return;

    PvpInfo& season = arena._season;
    season._rankPoint = 1480;
    season._winCount = 14;
    season._loseCount = 6;
    season._drawCount = 1;
    // Attacks are the sum of wins, losses and draws, 14 + 6 + 1, a rule that the ranked battle
    // keeps by raising two counters at once.
    season._attackCount = 21;
    PvpInfo& last = arena._lastSeason;
    last._rankPoint = 1350;
    // Place 17 of 47, the 46 rivals and the player. A place other than 0 lets a veteran claim the
    // weekly grade and ranking rewards at once.
    last._rank = 17;
    last._rankTotalCount = Rivals().Count() + 1;
    last._winCount = 22;
    last._loseCount = 11;
    last._attackCount = 33;
    // A few past battles, of which the newest has not been seen. They are made oldest first, for their indexes.
    const auto changeOf = [](int age) { return age % 3 == 1 ? -kPointsForLoss : kPointsForWin; };
    int points = season._rankPoint;
    // Walks back from 1480 to the total after the oldest battle: the changes of ages 0 to 4 sum to
    // 54, which leaves 1426. Age 5 is left out because its change is already in that total. The
    // loop below then passes 1408, 1438, 1468 and 1450 and ends at 1480, so the newest record
    // agrees with the season.
    for (int age = 0; age < 5; ++age) points -= changeOf(age);
    for (int age = 5; age >= 0; --age) {
        const int change = changeOf(age);
        // Positions 27 down to 12 of the field, six different rivals, so the field needs at least
        // 28.
        pvpRecord record = RecordAgainst(account, Rivals()[12 + 3 * age], heroes, arena._defence._monsterIdx1,
                                         change > 0 ? BattlePlayer::kWin : BattlePlayer::kLoss, points, change);
        record._playType = static_cast<std::uint8_t>(age % 2);
        // Replaces the present time that RecordAgainst wrote. The gaps widen with age: 20 minutes
        // ago, then 210, then 780, up to 4770 for the oldest, a little over three days.
        record._strEventTime = Util::GetCurrentTime().AddMinutes(-(20 + 190 * age * age)).ToString();
        arena._records.Insert(0, record);
        if (age > 0) points += changeOf(age - 1);
    }
    // The last record seen is one behind the last one made, and this difference is what leaves the
    // newest battle unseen.
    season._updateRecordIdx = arena._records[1]._idx;
    season._lastRecordIdx = arena._records[0]._idx;
});

/// Everyone's standing, best first, with the player among the rivals.
List<pvpRank2> Standings(Account& account) {
    const PvpInfo& season = account.Part<Arena>()._season;
    // Built and sorted anew for each call, so the places follow the latest battle without anything
    // being kept in step.
    List<pvpRank2> rows;
    for (const Rival& rival : Rivals()) {
        pvpRank2& row = rows.emplace_back();
        row._userId = rival.userId;
        row._winCount = rival.wins;
        row._loseCount = rival.losses;
        row._drawCount = rival.draws;
        row._rankPoint = rival.points;
        row._name = rival.name;
        row._guildName = rival.guild;
        row._titleId = rival.titleId;
        for (int i = 0; i < rival.heroes.Count(); ++i) {
            PvpObj& unit = row._objList.emplace_back();
            unit._characterId = rival.heroes[i];
            unit._characterGrade = static_cast<std::uint8_t>(rival.grade);
            unit._type = PvpObj::ObjType::Character;
        }
        PvpObj& beast = row._objList.emplace_back();
        beast._characterId = rival.monster;
        beast._type = PvpObj::ObjType::Monster;
    }
    // The player joins after the first battle of the season. Until then there are 46 rows, not 47,
    // and SeasonOf finds no row of the player's and gives place 0.
    if (season._attackCount > 0) {
        pvpRank2& own = rows.emplace_back();
        own._userId = account.UserId();
        own._winCount = season._winCount;
        own._loseCount = season._loseCount;
        own._drawCount = season._drawCount;
        own._rankPoint = season._rankPoint;
        own._name = account._profile._userName;
        const PvpParty& defence = account.Part<Arena>()._defence;
        for (const std::int64_t idx : HeroesOf(defence)) {
            const Account::Hero& hero = account.GetHero(idx);
            PvpObj& unit = own._objList.emplace_back();
            // Only the player's own fighters carry an index; a rival's have just the id of their
            // kind.
            unit._characterIdx = idx;
            unit._characterId = hero._characterId;
            unit._characterGrade = static_cast<std::uint8_t>(hero._grade);
            unit._type = PvpObj::ObjType::Character;
        }
        if (defence._monsterIdx1 != 0) {
            PvpObj& beast = own._objList.emplace_back();
            beast._characterIdx = defence._monsterIdx1;
            beast._characterId = account.GetMonster(defence._monsterIdx1)._monsterId;
            beast._type = PvpObj::ObjType::Monster;
        }
    }
    // Points decide, then wins. A veteran's 1480 points come after the 32 rivals with 1489 or more
    // and before the one with 1458, which is place 33.
    rows.Sort([](const pvpRank2& a, const pvpRank2& b) {
        if (a._rankPoint != b._rankPoint) return a._rankPoint > b._rankPoint;
        return a._winCount > b._winCount;
    });
    for (int i = 0; i < rows.Count(); ++i) rows[i]._rank = i + 1;
    return rows;
}

// Works on a copy, so the dates, the place and the default reward time reach the answer but are
// not saved.
PvpInfo SeasonOf(Account& account, bool isLast) {
    Arena& arena = account.Part<Arena>();
    PvpInfo season = isLast ? arena._lastSeason : arena._season;
    // A season is a week, from Monday's midnight.
    const DateTime today = Util::GetCurrentTime().Date();
    // The days count from Sunday as 0, and the shift makes Monday 0 and Sunday 6. On a Thursday,
    // (4 + 6) % 7 is 3, so this season began three days ago and the last one ten.
    const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
    const DateTime start = today.AddDays(-sinceMonday - (isLast ? 7 : 0));
    season._strStartTime = start.ToString();
    // The last second of Sunday, so that a season's end does not fall on the start of the next.
    season._strEndTime = start.AddDays(7).AddSeconds(-1).ToString();
    // A daily reward never taken is dated at the beginning of time, which is when the client takes it to be.
    if (season._strDailyGradeRewardTime.empty()) season._strDailyGradeRewardTime = DateTime().ToString();
    if (!isLast) {
        // Only the current season is placed among the rivals. The last one keeps its saved place
        // and count, since Standings knows just the present points.
        const List<pvpRank2> rows = Standings(account);
        const auto own = std::find_if(rows.begin(), rows.end(),
                                      [&](const pvpRank2& row) { return row._userId == account.UserId(); });
        season._rank = own == rows.end() ? 0 : own->_rank;
        season._rankTotalCount = rows.Count();
    }
    return season;
}

/// The client asks for the next page while the last was full, so the pages are those with rows and the empty one that
/// follows a full last page.
template <class Row>
List<Row> PageOf(const List<Row>& rows, int page) {
    // The limit is checked before the page is multiplied, which keeps the product below in range.
    // If a page held 10 rows, 47 rows would allow pages 0 to 4, and so would 40, with page 4
    // empty. Page 0 of an empty list is allowed.
    Require(page >= 0 && page <= rows.Count() / kArenaPageSize, "No such page");
    List<Row> slice;
    for (int i = page * kArenaPageSize; i < rows.Count() && i < (page + 1) * kArenaPageSize; ++i) slice.Add(rows[i]);
    return slice;
}

const Handler kGetPvpMyRank("content/Pvp/getPvpMyRank/",
                            [](Account& account, const GetPvpMyRankParamInput&, GetPvpMyRankParamOutput& out) {
                                out._curPvpInfo = SeasonOf(account, false);
                                out._prevPvpInfo = SeasonOf(account, true);
                                out._pvpParty = account.Part<Arena>()._defence;
                            });

// Writes only the places that are filled, so the match must be cleared first, as both callers do,
// or fighters of an earlier match would remain. It shows the defence; the party that fights is the
// one the client sends to FightMatch.
void FillOwnSide(Account& account, MatchInfo& match) {
    const Arena& arena = account.Part<Arena>();
    match._userId = account.UserId();
    match._userName = account._profile._userName;
    match._rankPoint = arena._season._rankPoint;
    const List<std::int64_t> heroes = HeroesOf(arena._defence);
    const auto slots = match.HeroSlots();
    for (int i = 0; i < heroes.Count(); ++i) *slots[i] = account.GetHero(heroes[i]).ToCharacter();
    if (arena._defence._monsterIdx1 != 0) match._monSlot1 = account.GetMonster(arena._defence._monsterIdx1).ToMonster();
}

// Needs a cleared match too. The fighters placed here are for the client to see: FightMatch builds
// the rival's side again from the id.
void FillOtherSide(const Rival& rival, MatchInfo& match) {
    match._otherUserId = rival.userId;
    match._otherTitleId = rival.titleId;
    match._otherUserName = rival.name;
    match._otherRankPoint = rival.points;
    const RivalParty party = PartyOf(rival);
    const auto slots = match.OtherHeroSlots();
    for (int i = 0; i < party.heroes.Count(); ++i) *slots[i] = party.heroes[i];
    match._otherMonSlot1 = party.monster;
}

/// The rival nearest to the player's points whom the player has not met lately.
const Rival& OpponentFor(int points, const List<std::int64_t>& lately) {
    // Only a strictly smaller distance replaces the best, so of two equally near rivals the
    // earlier in the field stays. At 1480 points the choice is position 31 with 1489; if its id
    // 7031 is among those met lately, it is position 32 with 1458.
    const Rival* best = nullptr;
    for (const Rival& rival : Rivals()) {
        if (lately.Contains(rival.userId)) continue;
        if (!best || std::abs(rival.points - points) < std::abs(best->points - points)) best = &rival;
    }
    // When the player has met the whole field lately, the last and weakest rival is offered rather
    // than none.
    return best ? *best : Rivals().back();
}

using Consume = PvpMatchingInput::eConsumeType;

/// A search is paid with a ticket or gold; another rival for the one matched is free while the search's renewals last,
/// and then costs cash.
void PayForSearch(Account& account, Consume consumeType) {
    auto& profile = account._profile;
    int& freeRenewals = account.Part<Arena>()._freeRenewals;
    // Read before the ticket is taken, because the update time is reset only when the count leaves
    // its maximum. Below that, a reset would throw away the time already waited. A count above the
    // maximum is full too.
    const bool wasFull = profile._pvpActionPoint >= Tables().GameConfigInt("RANKING_MAXTICKET");
    switch (consumeType) {
    case Consume::ap:
        account.Take(CurrencyId::kPvpActionPoint, 1);
        if (wasFull) profile._strPvpActionPointUpdateTime = Util::GetCurrentTime().ToString();
        freeRenewals = Tables().GameConfigInt("RANKING_MATCHCHANGE");
        break;
    case Consume::money: {
        // The price is that of the player's grade, whatever the client names.
        const auto grade = Tables().getRankByPoint(account.Part<Arena>()._season._rankPoint);
        // Refuses both a missing row and a price of 0, which would make the search free.
        Require(grade && grade->_goldPlayPrice > 0, "A match for gold has a price");
        account.Take(CurrencyId::kGold, grade->_goldPlayPrice);
        freeRenewals = Tables().GameConfigInt("RANKING_MATCHCHANGE");
        break;
    }
    case Consume::cash:
        account.Take(CurrencyId::kCash, Tables().GameConfigInt("RANKING_CHANGEPRICE"));
        // A renewal paid with cash also uses up a free one if any is left; the floor keeps the
        // count from going below 0.
        freeRenewals = std::max(0, freeRenewals - 1);
        break;
    case Consume::none:
        // Without this, a request that names no payment would get its first rival for nothing,
        // since only a search for a ticket or gold grants renewals.
        Require(freeRenewals > 0, "No free renewal is left");
        --freeRenewals;
        break;
    }
}

const Handler kPvpMatching("content/Pvp/pvpMatching/", [](Account& account, const PvpMatchingInput& in,
                                                          PvpMatchingOutput& out) {
    RequireKind(in._consumeType, {Consume::none, Consume::ap, Consume::money, Consume::cash});
    MatchInfo& match = account.Part<Arena>()._match;
    if (in._isCancel) {
        // The cleared match can no longer be fought, and nothing paid for it is given back.
        match = {};
        out._matchInfo._state = MatchInfo::eState::cancel_completed;
    } else if (in._reqCount <= 1) {
        // The first request of a search only joins the queue.
        out._matchInfo._state = MatchInfo::eState::waiting;
    } else {
        // Each request past the first pays, and it does so before the stored match is touched: a
        // refused payment leaves the earlier match ready to fight.
        PayForSearch(account, in._consumeType);
        match = {};
        match._state = MatchInfo::eState::completed;
        FillOwnSide(account, match);
        // The client names the rivals it met lately; the account keeps no list of them for this.
        FillOtherSide(OpponentFor(account.Part<Arena>()._season._rankPoint, in._pvpMatchingQueue), match);
        out._matchInfo = match;
    }
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._pvpActionPoint = account._profile._pvpActionPoint;
    out._strPvpActionPointUpdateTime = account._profile._strPvpActionPointUpdateTime;
});

const Handler kFriendShipMatching("content/Pvp/FriendShipMatching/", [](Account& account, const PvpMatchingInput& in,
                                                                        PvpMatchingOutput& out) {
    RequireKind(in._consumeType, {Consume::none, Consume::ap, Consume::money, Consume::cash});
    const std::optional<Rival> rival = FindRival(in._otherUserId);
    // A cancel is answered as one even when the id is unknown. The return also guards the use of
    // *rival below. Nothing is charged for a friendly match, whatever payment the request names.
    if (in._isCancel || !rival) {
        out._matchInfo._state = in._isCancel ? MatchInfo::eState::cancel_completed : MatchInfo::eState::not_found;
        return;
    }
    MatchInfo& match = account.Part<Arena>()._match;
    match = {};
    match._state = MatchInfo::eState::completed;
    FillOwnSide(account, match);
    FillOtherSide(*rival, match);
    out._matchInfo = match;
});

bool IsRunning(const EventPvp& event) {
    const DateTime now = Util::GetCurrentTime();
    // The index is tested first, so the times of an event that was never set are not parsed. Both
    // end times still count as running.
    return event._idx > 0 && ParseServerTime(event._strStartTime) <= now && now <= ParseServerTime(event._strEndTime);
}

/// Fights the party that the player chose against the matched rival's.
Rival FightMatch(Account& account, const BattlePvpParamInput& in, BattleSimulationParamOutput& out) {
    const MatchInfo& match = account.Part<Arena>()._match;
    // The client sends the whole match back, but only the rival's id is compared and only the
    // player's own slots are used. The rival's name and fighters are found again from the stored
    // id.
    Require(match._state == MatchInfo::eState::completed && match._otherUserId == in._matchInfo._otherUserId,
            "there is no such match");
    // The stored id came from the field or from FindRival itself, so a rival is found and the
    // optional is not empty.
    const Rival rival = *FindRival(match._otherUserId);
    BattleSimulationParamInput party = in;
    MatchInfo chosen = in._matchInfo;
    // Whatever lists the request carried are replaced by the fighters in the match's slots, where
    // an index of 0 is an empty place.
    party._charIdxList.clear();
    for (const auto* slot : chosen.HeroSlots()) {
        if ((*slot)->_idx != 0) party._charIdxList.Add((*slot)->_idx);
    }
    party._monIdxList.clear();
    if (chosen._monSlot1->_idx != 0) party._monIdxList.Add(chosen._monSlot1->_idx);
    Require(!party._charIdxList.empty(), "a party needs a hero");

    BattlePlayerContext opponent;
    opponent._userId = rival.userId;
    opponent._name = rival.name;
    opponent._honorPoint = opponent._honorPointMAX = kRivalHonor;
    const RivalParty rivals = PartyOf(rival);
    for (const auto& hero : rivals.heroes) opponent.Add(hero);
    opponent.Add(rivals.monster);
    // Fills the answer, with the result and the lists of fighters that the ranked battle reads
    // afterwards.
    FightOpponent(account, party, out, std::move(opponent));
    out._player2Name = rival.name;
    return rival;
}

const Handler kBattlePvp("content/battle/battlePvp/", [](Account& account, const BattlePvpParamInput& in,
                                                         BattlePvpParamOutput& out) {
    // FightMatch returns a value, and binding it to a const reference keeps it alive to the end of
    // the handler, past the clearing of the stored match.
    const Rival& rival = FightMatch(account, in, out);
    Arena& arena = account.Part<Arena>();
    PvpInfo& season = arena._season;
    // A loss takes no more than the player has: with 10 points left the change is -10 and the
    // total becomes 0. A draw changes nothing.
    const int change = out._win == BattlePlayer::kWin    ? kPointsForWin
                       : out._win == BattlePlayer::kLoss ? -std::min(kPointsForLoss, season._rankPoint)
                                                         : 0;
    season._rankPoint += change;
    ++season._attackCount;
    // The conditional yields the counter itself and not a copy, so exactly one of the three goes
    // up.
    ++(out._win == BattlePlayer::kWin    ? season._winCount
       : out._win == BattlePlayer::kLoss ? season._loseCount
                                         : season._drawCount);
    const bool isWon = out._win == BattlePlayer::kWin;
    // A draw is paid as a loss, here and in the event's rewards below.
    account.Give(CurrencyId::kActionPoint, Tables().GameConfigInt(isWon ? "RANKING_WINTICKET" : "RANKING_LOSETICKET"));
    if (IsRunning(arena._event)) {
        const EventPvp& event = arena._event;
        // The tuples hold references, so no list is copied. Ids and amounts pair up by position,
        // and the shorter list sets how many are given.
        const auto& [ids, amounts] = isWon ? std::tie(event._winRewardTypeList, event._winRewardValueList)
                                           : std::tie(event._loseRewardTypeList, event._loseRewardValueList);
        for (int i = 0; i < ids.Count() && i < amounts.Count(); ++i) account.Give(ids[i], amounts[i]);
    }

    // Made after the season is updated, so that it holds the new total beside the change.
    pvpRecord record = RecordAgainst(account, rival, out._charIdxList, out._monIdxList.empty() ? 0 : out._monIdxList[0],
                                     out._win, season._rankPoint, change);
    arena._records.Insert(0, record);
    // The update index is left behind on purpose of the count: this battle stays unseen until the
    // records are asked for.
    season._lastRecordIdx = record._idx;
    // A match is fought once: with it cleared, FightMatch refuses the same request when it comes
    // again.
    arena._match = {};
    arena._freeRenewals = 0;

    out._isRank = true;
    // Worked out after the counters, so the place includes this battle. The first battle of a
    // season is what puts the player in the standings.
    out._curSeasonInfo = out._totalSeasonInfo = SeasonOf(account, false);
    out._pvpParty = arena._defence;
    out._gold = account.Count(CurrencyId::kGold);
    out._itemList = account.Changes();
    ReportBalances(account, out);
});

const Handler kBattlePvpFriendShip("content/battle/battlePvpFriendShip/",
                                   [](Account& account, const BattlePvpFriendShipParamInput& in,
                                      BattleSimulationParamOutput& out) {
                                       // This handler adds no points, counters, rewards or record;
                                       // it only uses up the match.
                                       FightMatch(account, in, out);
                                       account.Part<Arena>()._match = {};
                                   });

const Handler kPvpChangeParty("content/Pvp/pvpChangeParty/",
                              [](Account& account, const PvpChangePartyInput& in, PvpChangePartyOutput& out) {
                                  const int count = in._charIdxList.Count() + in._monIdxList.Count();
                                  // The monster shares the five places: four heroes and a monster
                                  // pass, five heroes and a monster do not.
                                  Require(count >= 1 && count <= 5 && in._monIdxList.Count() <= 1,
                                          "a defence is one to five fighters, a monster at most among them");
                                  // The results are dropped, as the lookups serve only as a check.
                                  // They stand before SetDefence so that one that throws leaves
                                  // the old defence in place.
                                  for (const std::int64_t idx : in._charIdxList) account.GetHero(idx);
                                  for (const std::int64_t idx : in._monIdxList) account.GetMonster(idx);
                                  PvpParty& defence = account.Part<Arena>()._defence;
                                  SetDefence(defence, in._charIdxList, in._monIdxList.empty() ? 0 : in._monIdxList[0]);
                                  out._pvpParty = defence;
                              });

// The same standings as getPvpRank2 gives, without user ids, titles or parties.
const Handler kGetPvpRank("content/Pvp/getPvpRank/",
                          [](Account& account, const GetPvpRankParamInput& in, GetPvpRankParamOutput& out) {
                              for (const pvpRank2& row : PageOf(Standings(account), in.loadedPageNumber)) {
                                  pvpRank& plain = out._listData.emplace_back();
                                  plain._rank = row._rank;
                                  plain._winCount = row._winCount;
                                  plain._loseCount = row._loseCount;
                                  plain._drawCount = row._drawCount;
                                  plain._rankPoint = row._rankPoint;
                                  plain._name = row._name;
                                  plain._guildName = row._guildName;
                              }
                          });

const Handler kGetPvpRank2("content/Pvp/getPvpRank2/", [](Account& account, const GetPvpRank2ParamInput& in,
                                                          GetPvpRank2ParamOutput& out) {
    out._loadedPageNumber = in._loadedPageNumber;
    out._isMyRank = in._isMyRank;
    out._startRank = in._startRank;
    out._endRank = in._endRank;
    const List<pvpRank2> rows = Standings(account);
    if (!in._isMyRank) {
        out._listData = PageOf(rows, in._loadedPageNumber);
        return;
    }
    // The start is left out and the end is included: 10 and 20 give places 11 to 20. A range past
    // the last row gives fewer rows or none, and is not refused as a page would be.
    out._listData =
        rows.Where([&](const pvpRank2& row) { return row._rank > in._startRank && row._rank <= in._endRank; });
});

const Handler kGetPvpRecord("content/Pvp/getPvpRecord/",
                            [](Account& account, const GetPvpRankParamInput& in, GetPvpRecordParamOutput& out) {
                                Arena& arena = account.Part<Arena>();
                                // A page out of range is refused here, before anything is marked
                                // as seen.
                                out._listData = PageOf(arena._records, in.loadedPageNumber);
                                out._updateRecordIdx = arena._records.empty() ? 0 : arena._records[0]._idx;
                                // Asking for any page marks all battles as seen, since both
                                // indexes become that of the newest record, or 0 when there are
                                // none.
                                arena._season._updateRecordIdx = arena._season._lastRecordIdx = out._updateRecordIdx;
                            });

// Checks that the reward is due, marks it as taken and only then looks up its row, so a second
// request is refused even if the first found no row. The weekly grade and ranking rewards go by
// the last season, the play and daily ones by the current.
Shared<DesignRankingRewardData> RewardRow(Account& account, RankingRewardType type) {
    Arena& arena = account.Part<Arena>();
    PvpInfo& season = arena._season;
    PvpInfo& last = arena._lastSeason;
    const std::string today = Util::GetCurrentTime().Date().ToString();
    switch (type) {
    case RankingRewardType::weeklyGrade:
        Require(last._rank != 0 && !last._isWeeklyGradeReward, "no grade reward is due");
        last._isWeeklyGradeReward = true;
        return Tables().getWeeklyGradeReward(last._rankPoint);
    case RankingRewardType::weeklyRank:
        Require(last._rank != 0 && !last._isWeeklyRankingReward, "no ranking reward is due");
        last._isWeeklyRankingReward = true;
        return Tables().getWeeklyRankReward(last._rank, last._rankTotalCount);
    case RankingRewardType::weeklyPlay:
        Require(season._attackCount >= 10 && !season._isWeeklyPlayReward, "ten battles earn the play reward");
        season._isWeeklyPlayReward = true;
        return Tables().getWeeklyPlayReward(season._attackCount);
    case RankingRewardType::dailyGrade:
        // Only the first ten characters, the date, are compared, since the saved time also holds
        // the hour of the claim. A time never set is empty and does not match, so a first reward
        // is due.
        Require(season._attackCount > 0 && !season._strDailyGradeRewardTime.starts_with(today.substr(0, 10)),
                "the daily reward is due once a day, after a battle");
        season._strDailyGradeRewardTime = Util::GetCurrentTime().ToString();
        return Tables().getDailyGradeReward(season._rankPoint);
    default: Require(false, "no such reward"); return nullptr;
    }
}

/// Posts the rewards to the mailbox, as the ranking's mail, and lists them for the answer.
void PostRewards(Account& account, const List<int>& ids, const List<int>& amounts, List<Shared<Item>>& posted) {
    constexpr std::int16_t kRankingMail = 16;
    for (int i = 0; i < ids.Count() && i < amounts.Count(); ++i) {
        // The reward waits in the mailbox and is not added to the balances here; the list only
        // tells the client what was posted.
        Mailbox::Post(account, ids[i], amounts[i], kRankingMail);
        const auto item = MakeShared<Item>();
        item->_designId = ids[i];
        item->_count = amounts[i];
        posted.Add(item);
    }
}

const Handler kGetPvpReward("content/Pvp/getPvpReward/", [](Account& account, const GetPvpRewardParamInput& in,
                                                            GetPvpRewardParamOutput& out) {
    // Comes first because a reward that is not due is refused here, before anything is posted. The
    // event's extra goes out only with a daily reward, so it is held to once a day as well.
    const auto row = RewardRow(account, in._type);
    if (row) PostRewards(account, row->_rewardItem, row->_rewardValue, out._recvlistData);
    const EventPvp& event = account.Part<Arena>()._event;
    if (in._type == RankingRewardType::dailyGrade && IsRunning(event))
        PostRewards(account, event._dailyRewardTypeList, event._dailyRewardValueList, out._recvEventlistData);
});

const Handler kGetEventPvpInfo("content/Pvp/GetEventPvpInfo/",
                               [](Account& account, const WWWParamInput&, GetEventPvpInfoOutput& out) {
                                   // Sent as stored, whether or not the event is still running.
                                   out._eventPvp = account.Part<Arena>()._event;
                               });

// `arena-event DAYS`: an arena event from now for that many days, with extra rewards, for the account that connected
// last. The client hears of it at its next login.
const StandInCommand kArenaEvent("arena-event", [](const StandInCommand::Words& words) {
    // An account has one event, so a second use of the command overwrites the first.
    EventPvp& event = Accounts::Instance().Latest().Part<Arena>()._event;
    const DateTime now = Util::GetCurrentTime();
    event._idx = 1;
    // An hour back, so that the event is running at once; with 1 day it spans 25 hours in all.
    event._strStartTime = now.AddHours(-1).ToString();
    event._strEndTime = now.AddDays(ParseInt(words[0])).ToString();
    event._dailyRewardTypeList = {CurrencyId::kEventCash};
    event._dailyRewardValueList = {50};
    // Paired by position with the amounts on the next line: 5000 gold and one ticket.
    event._winRewardTypeList = {CurrencyId::kGold, CurrencyId::kPvpActionPoint};
    event._winRewardValueList = {5000, 1};
    event._loseRewardTypeList = {CurrencyId::kGold};
    event._loseRewardValueList = {1000};
    return std::string();
});

// The arena's ranking asks for the player's guild first. The sample accounts have none, until a test gives one.
const Handler kGetGuildId("content/guild/getGuildId/",
                          [](Account& account, const GetGuildIdParamInput&, GetGuildIdParamOutput& out) {
                              // Only read here: an account without a guild answers with the values
                              // that the membership begins with.
                              const GuildMembership& guild = account.Part<GuildMembership>();
                              out._guildId = guild._guildId;
                              out._guildName = guild._guildName;
                              out._guildAttendRewardDateDouble = guild._attendRewardDateDouble;
                          });

}  // namespace
