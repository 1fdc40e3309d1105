/*
 * Builds a weekly honour ranking for one account out of made-up lords, with the player's own row
 * set at a chosen place. Nothing but that place is stored: the list is computed again at each call
 * from the place and the player's honour. The ranking request, the lookup by id and the search by
 * name share that computation, so they agree while those two stay the same. A command moves the
 * latest account to another place.
 */
#include "foundation/util.h"
#include "protocol/ranking/ranking_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/ranking_parts.h"
#include "standin/handlers/social_parts.h"

namespace {

/// Where the player stands in the weekly honour ranking; 0 keeps the player out of it.
struct HonourStanding : Record {
    int _rank = 42;
    RECORD(Record, _rank)
};

constexpr int kRankedLords = 120;
// A lord's user id is this base plus the place, so place 7 is 900007 and the id alone leads back
// to the same lord.
constexpr int kFirstMadeUpUserId = 900'000;
constexpr std::array kFirstParts{"Ald", "Bren", "Cael", "Dun", "Elow", "Fen",
                                 "Gar", "Hal",  "Isen", "Jor", "Kest", "Lor"};
constexpr std::array kLastParts{"ric", "wyn", "mar", "dis", "hild", "ander", "eth", "gard", "oth", "el"};
constexpr std::array kGuilds{"Iron Oath", "", "Ashen Vow", "The Red Banner", "", "Wolfsmere"};

/// A made-up lord for a place: the higher the place, the more honour.
GetHonorRankingPramOutPutData MadeUpLord(int rank, int ownRank, int ownPoints) {
    GetHonorRankingPramOutPutData lord;
    lord._rank = rank;
    lord._userId = kFirstMadeUpUserId + rank;
    // The two parts cycle at 12 and 10, so names repeat every 60 places: places 1 and 61 share
    // one. A search by name finds the higher of them.
    lord._userName = std::string(kFirstParts[rank % kFirstParts.size()]) + kLastParts[rank * 7 % kLastParts.size()];
    lord._guildName = kGuilds[rank % kGuilds.size()];
    // Each place is worth 40 points relative to the player, never below 0. For a player at 42 with
    // 1000 points, place 40 has 1080 and place 50 has 680.
    lord._honorPoint = std::max(0, ownPoints + (ownRank - rank) * 40);
    lord._titleId = rank % 9;  // 0: no title
    return lord;
}

// The key is the year times 100 plus the week, so 202407 is week 7 of 2024.
bool IsWeekKey(int key) {
    const int week = key % 100;
    return key / 100 >= 2000 && week >= 1 && week <= 53;
}

/// The week's ranking of the account: the made-up lords, with the player in its place.
List<GetHonorRankingPramOutPutData> Ranking(Account& account) {
    List<GetHonorRankingPramOutPutData> ranking;
    const int ownRank = account.Part<HonourStanding>()._rank;
    // Runs past the listed places when the player stands lower: at place 500 the result has 121
    // rows.
    for (int rank = 1; rank <= std::max(kRankedLords, ownRank); ++rank) {
        GetHonorRankingPramOutPutData lord =
            MadeUpLord(rank, ownRank > 0 ? ownRank : kRankedLords + 1, account._profile._honorPoint);
        if (rank == ownRank) {
            lord._userId = account.UserId();
            lord._userName = account._profile._userName;
            lord._guildName = account.Part<GuildMembership>()._guildName;
            lord._honorPoint = account._profile._honorPoint;
            lord._titleId = account.Part<TitleBook>()._worn;
        }
        // Below the listed places only the player's own row is sent.
        if (rank <= kRankedLords || rank == ownRank) ranking.Add(std::move(lord));
    }
    return ranking;
}

void GetHonourRanking(Account& account, const GetHonorRankingParamInput& in, GetHonorRankingParamOutput& out) {
    Require(IsWeekKey(in._weekofyear), "No such week");
    // The week is only checked and echoed, so each valid week gives the same list.
    out._weekofyear = in._weekofyear;
    out._ranking = Ranking(account);
}

}  // namespace

std::optional<GetHonorRankingPramOutPutData> RankedLords::Find(Account& account, int userId) {
    if (userId == account.UserId()) return std::nullopt;
    for (auto& lord : Ranking(account)) {
        if (lord._userId == userId) return lord;
    }
    return std::nullopt;
}

int RankedLords::FindByName(Account& account, std::string_view name) {
    for (const auto& lord : Ranking(account)) {
        // The player's own row is passed over, so only made-up lords are found. Case is ignored.
        if (lord._userId != account.UserId() && ToLower(lord._userName) == ToLower(name)) return lord._userId;
    }
    return 0;
}

namespace {

const Handler kGetHonourRanking("content/rank/getHonorRanking/", &GetHonourRanking);

const StandInCommand kHonourRank("honour-rank", [](const StandInCommand::Words& words) {
    const int rank = ParseInt(words[0]);
    Require(rank >= 0, "A rank is 0 or more");
    Accounts::Instance().Latest().Part<HonourStanding>()._rank = rank;
    return words[0];
});

}  // namespace
