#pragma once

#include "design/core/battle/design_skill_function.h"
#include "state/records/new_essence.h"

struct SanctumData;

/// How a sanctum divides one production among its participants.
namespace SanctumShares {

/// The weighting by stat and rank: "…_BALANCE", "…_BALANCERANK" and "…_BALANCEVALUE".
struct Balance {
    double k = 0;
    OrderedMap<int, int> rankValue;
    static Balance Read(std::string_view prefix);
    /// A rank that the list leaves out adds nothing.
    int ValueOf(int rank) const { return rankValue.Get(rank, 0); }
};

/// The balance of the invitation sanctums' forecast.
struct InviteBalance {
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    static InviteBalance Read();
};

/// Highest stat first; equal stats keep the server's order.
void SortByStat(List<NewEssenceUser>& working);
/// weight_j = truncate(K × (stat_j + rankValue(j + 1) − lowest stat)), over a list sorted by stat.
List<int> Weights(const List<NewEssenceUser>& sorted, const Balance& balance);
/// truncate(B1 + (B2 × 0.0001 × s)^(B3 × 0.0001) × a × n^(B4 × 0.0001)).
int InviteGain(const InviteBalance& balance, int stat, std::int64_t amount, int count);
/// amount + truncate(base × (v − 1)) for each function, with the unadjusted base.
int AddSkills(int amount, int base, const SkillFunctions& functions);
/// amount + truncate(amount × bonus × 0.0001).
int AddAdventBonus(int amount, int bonus);

/// The working list of the forecasts: the player always, others only with a hero and booked productions. The
/// player's stat is `playerStat`, written into the record's own entry too: the held record shows the stat previewed
/// until the next answer for the sanctum replaces it.
List<NewEssenceUser> PreviewList(NewEssenceData& sanctum, int playerId, int playerStat);
/// Participants with a hero, booked productions and a stat.
List<NewEssenceUser> WorkingList(const NewEssenceData& sanctum);

/// Place number to the share of one production, for the event sanctum (none when nobody qualifies).
std::optional<OrderedMap<int, std::int64_t>> EventShares(const NewEssenceData& sanctum, const SanctumData& design,
                                                         const List<Shared<NewEssenceUserDetail>>& details);
/// The same for a sanctum of the other world.
std::optional<OrderedMap<int, std::int64_t>> OtherWorldShares(const NewEssenceData& sanctum, const SanctumData& design);

struct Preview {
    int ratio = 0;
    std::int64_t gain = 0;
};
/// What the chosen hero would earn of one production, at stat `stat`.
Preview EventPreview(NewEssenceData& sanctum, const SanctumData& design, const Shared<Character>& hero, int stat);
Preview InvitePreview(NewEssenceData& sanctum, const SanctumData& design, const Shared<Character>& hero, int stat);
Preview OtherWorldPreview(NewEssenceData& sanctum, const SanctumData& design, int stat);
/// What the player's hero earns of one production of an occupied invitation sanctum, as its popup tells it: with
/// the advent bonus of the event running now, and a stat of 0 counted as such.
std::int64_t InviteAmount(NewEssenceData& sanctum, const SanctumData& design, const Shared<Character>& hero, int stat);

/// The stat of `hero` that the sanctum asks for, with both bonuses; 0 for a kind it does not know. The home world's
/// sanctums also ask for the field stats (mobility, luck, search); the other world's know only the three management
/// stats, so there `withFieldStats` is false and a field stat counts as 0.
int StatOf(const Character& hero, NewEssenceData::StatType type, bool withFieldStats);

}  // namespace SanctumShares
