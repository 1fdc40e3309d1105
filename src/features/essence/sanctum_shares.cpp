/*
 * Works out what one production of a sanctum brings its participants, and previews the player's
 * gain for a given stat. Participants are copied into a working list, sorted by stat and weighted
 * by rank; each then gets the part of the amount that its weight has in the total. An invitation
 * sanctum divides nothing: InviteGain raises the stat and the head count to configured powers.
 * Skills and the advent bonus change the amount before it is divided, the industry bonus changes
 * the player's share afterwards. The previews also write the tried stat into the sanctum's own
 * user records.
 */
#include "features/essence/sanctum_shares.h"

#include <cmath>

#include "design/core/events/design_period_event.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/essence/sanctum_data.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"

namespace SanctumShares {

namespace {

// A value that does not parse counts as 0. For a balance factor that makes all weights 0, so
// nobody gets a share.
double ConfigDouble(std::string_view key) { return TryParseDouble(TableManager::GameConfig(key)).value_or(0); }

int PlayerId() { return GameData::Instance()._userId; }

/// The skills that raise the amount of one production, by the sanctum's kind.
SkillKind AmountSkill(bool isInvitation) {
    return isInvitation ? SkillKind::add_eventessenceinvite_production_condition
                        : SkillKind::add_eventessence_production_condition;
}

// An index of 0 or less means no hero and gives null without asking the inventory.
Shared<Character> HeroOf(std::int64_t idx) { return idx > 0 ? Inventory::Instance().GetCharacterData(idx) : nullptr; }

/// The sorted list with its weights and their total.
struct Weighted {
    List<NewEssenceUser> sorted;
    // Entry j belongs to sorted[j], so neither list may be reordered alone.
    List<int> weights;
    // Wider than the weights, so that adding them up cannot overflow an int.
    std::int64_t total = 0;
};

// Sorting comes first because Weights reads ranks from positions, and the list is moved out last
// because Weights still needs it.
Weighted Weigh(List<NewEssenceUser> working, const Balance& balance) {
    Weighted weighted;
    SortByStat(working);
    weighted.weights = Weights(working, balance);
    for (const int weight : weighted.weights) weighted.total += weight;
    weighted.sorted = std::move(working);
    return weighted;
}

// Gives 0 instead of dividing by a zero total.
double Part(int weight, std::int64_t total) { return total == 0 ? 0.0 : static_cast<double>(weight) / total; }

}  // namespace

// Reads the factor and two comma lists that are paired by position: ranks "1,2" with values
// "50,30" give rank 1 the value 50 and rank 2 the value 30. Extra entries of the longer list are
// ignored, and a pair with an unreadable number is skipped. Empty pieces are dropped before
// pairing, so a gap in one list shifts its later entries.
Balance Balance::Read(std::string_view prefix) {
    Balance balance;
    balance.k = ConfigDouble(Format("{0}_BALANCE", prefix));
    const auto ranks = Split(TableManager::GameConfig(Format("{0}_BALANCERANK", prefix)), ',', EmptyPieces::Drop);
    const auto values = Split(TableManager::GameConfig(Format("{0}_BALANCEVALUE", prefix)), ',', EmptyPieces::Drop);
    for (int j = 0; j < values.Count() && j < ranks.Count(); ++j) {
        const auto rank = TryParseInt(ranks[j]);
        const auto value = TryParseInt(values[j]);
        if (rank && value) balance.rankValue.Set(*rank, *value);
    }
    return balance;
}

InviteBalance InviteBalance::Read() {
    return {ConfigDouble("INVITE_SANCTUM_BALANCE1"), ConfigDouble("INVITE_SANCTUM_BALANCE2"),
            ConfigDouble("INVITE_SANCTUM_BALANCE3"), ConfigDouble("INVITE_SANCTUM_BALANCE4")};
}

// Highest stat first, which makes position j the rank j + 1.
void SortByStat(List<NewEssenceUser>& working) {
    working.Sort([](const NewEssenceUser& a, const NewEssenceUser& b) { return b._charStat < a._charStat; });
}

// Expects the list from SortByStat, since the last entry is taken as the lowest stat. A weight is
// k times the lead over that stat plus the rank's value. With k 1, stats 300 and 200 and a value
// of 50 for both ranks, the weights are 150 and 50, so an amount of 1000 splits into 750 and 250.
// The last participant lives on its rank value alone; if that is 0, its weight is 0 and callers
// leave it out.
List<int> Weights(const List<NewEssenceUser>& sorted, const Balance& balance) {
    List<int> weights;
    if (sorted.empty()) return weights;
    const int low = sorted.back()._charStat;
    for (int j = 0; j < sorted.Count(); ++j) {
        const double stat = static_cast<double>(sorted[j]._charStat) + balance.ValueOf(j + 1) - low;
        weights.Add(ToInt32(balance.k * stat));
    }
    return weights;
}

// Balances 2 to 4 count in ten-thousandths, balance 1 is a flat addition. With b1 0, b2 10000, b3
// 5000 and b4 10000, a stat of 100 gives a base of 10; an amount of 20 and 3 participants then
// make 10 * 20 * 3 = 600. More participants raise the gain when b4 is positive, as nothing is
// shared out.
int InviteGain(const InviteBalance& balance, int stat, std::int64_t amount, int count) {
    const double base = std::pow(balance.b2 * 0.0001 * stat, balance.b3 * 0.0001);
    return ToInt32(balance.b1 + base * static_cast<double>(amount) * std::pow(count, balance.b4 * 0.0001));
}

// Each skill's value is a factor on the base, and the increases add up without compounding: base
// 100 with 1.2 and 1.1 gives 130, not 132. Each increase is cut to a whole number by itself, so
// base 15 with two skills of 1.1 gives 17. Decimal matters here: in double, 1.2 - 1 falls just
// below 0.2, and the cut would turn 20 into 19.
int AddSkills(int amount, int base, const SkillFunctions& functions) {
    for (const auto& function : functions)
        amount += ToInt32(Truncate(Decimal(base) * (function->getValue() - Decimal(1))));
    return amount;
}

// The bonus counts in ten-thousandths and its product is cut: 130 with a bonus of 1500 gains 19.5,
// cut to 19, and becomes 149.
int AddAdventBonus(int amount, int bonus) {
    return amount + ToInt32(Truncate(Decimal(amount) * Decimal(bonus) * Decimal::FromParts(1, 4, false)));
}

// Lists who would share if the player worked with playerStat. The player stays in even without a
// hero or booked productions, while others need both. A player without a record in _userList is
// not added, so callers must check for that.
List<NewEssenceUser> PreviewList(NewEssenceData& sanctum, int playerId, int playerStat) {
    List<NewEssenceUser> working;
    for (const auto& user : sanctum._userList) {
        if (user->_userId == 0) continue;
        const bool isPlayer = user->_userId == playerId;
        if (!isPlayer && (user->_charIdx == 0 || user->_remainCount == 0)) continue;
        // Writes to the sanctum's own record, not to a copy, so a later WorkingList of the same
        // sanctum sees this stat.
        if (isPlayer) user->_charStat = playerStat;
        working.Add(
            {user->_userId, user->_slot, user->_charIdx, user->_charStat, user->_remainCount, user->_getEssence, 0});
    }
    return working;
}

// Stricter than PreviewList: the player too needs a hero, a stat and productions left, and the
// sanctum stays unchanged.
List<NewEssenceUser> WorkingList(const NewEssenceData& sanctum) {
    List<NewEssenceUser> working;
    for (const auto& user : sanctum._userList) {
        if (user->_userId == 0 || user->_remainCount == 0 || user->_charIdx == 0 || user->_charStat == 0) continue;
        working.Add(
            {user->_userId, user->_slot, user->_charIdx, user->_charStat, user->_remainCount, user->_getEssence, 0});
    }
    return working;
}

// Shares by slot. No value means that nobody works; a slot missing from the map means that its
// weight is 0. Every participant's part is taken of an amount raised by its own skills, so the
// shares can exceed the design amount together: with 1000, parts of 0.75 and 0.25 and a skill of
// 1.2 on the first, they are 900 and 250.
std::optional<OrderedMap<int, std::int64_t>> EventShares(const NewEssenceData& sanctum, const SanctumData& design,
                                                         const List<Shared<NewEssenceUserDetail>>& details) {
    List<NewEssenceUser> working = WorkingList(sanctum);
    if (working.empty()) return std::nullopt;
    const auto event = Tables().GetPeriodEvent(Util::GetCurrentTime());
    if (event) {
        for (NewEssenceUser& copy : working) {
            // The hero is looked up in the player's inventory, so only the player's copy can get
            // the advent bonus.
            if (copy._userId != PlayerId()) continue;
            const auto hero = HeroOf(copy._charIdx);
            if (hero && event->_bonusCharacterId.Contains(hero->_designId))
                copy._adventBonus =
                    Tables().GetAdventBonus(hero->_enchantLevel, hero->getDesignCharacterJob()->_jobGrade);
        }
    }
    const Weighted weighted = Weigh(std::move(working), Balance::Read("SANCTUM"));
    OrderedMap<int, std::int64_t> shares;
    for (int j = 0; j < weighted.sorted.Count(); ++j) {
        if (weighted.weights[j] == 0) continue;
        const NewEssenceUser& copy = weighted.sorted[j];
        int amount = design._makeItemValue;
        const auto detail = details.Find([&](const auto& each) { return each && each->_userId == copy._userId; });
        // Without a detail record the participant's skills are unknown and the plain design amount
        // is used.
        if (detail && detail->_character)
            amount =
                AddSkills(amount, design._makeItemValue, Character::GetSkill(detail->_character, AmountSkill(false)));
        if (copy._adventBonus > 0) amount = AddAdventBonus(amount, copy._adventBonus);
        shares.Set(copy._slot, ToInt32(Part(weighted.weights[j], weighted.total) * amount));
    }
    return shares;
}

// Splits as EventShares does but with the NEP balance and without skills or advent bonus.
std::optional<OrderedMap<int, std::int64_t>> OtherWorldShares(const NewEssenceData& sanctum,
                                                              const SanctumData& design) {
    List<NewEssenceUser> working = WorkingList(sanctum);
    if (working.empty()) return std::nullopt;
    const Weighted weighted = Weigh(std::move(working), Balance::Read("NEP"));
    OrderedMap<int, std::int64_t> shares;
    for (int j = 0; j < weighted.sorted.Count(); ++j) {
        if (weighted.weights[j] == 0) continue;
        const NewEssenceUser& copy = weighted.sorted[j];
        std::int64_t share = ToInt32(Part(weighted.weights[j], weighted.total) * design._makeItemValue);
        // The industry bonus is the player's own and is applied after the split, so it takes
        // nothing from the others.
        if (copy._userId == PlayerId())
            share = Inventory::Instance().CalcIndustryValue(share, IndustryFunctionType::Sanctum_GetEssence);
        shares.Set(copy._slot, share);
    }
    return shares;
}

namespace {

/// The amount of one production for the player's hero: its skills, then the advent bonus while an event runs.
int PlayerAmount(int base, const Shared<Character>& hero, bool isInvitation) {
    if (!hero) return base;
    int amount = AddSkills(base, base, Character::GetSkill(hero, AmountSkill(isInvitation)));
    const GameData& account = GameData::Instance();
    if (account.GetDesignPeriodEvent()) {
        const int bonus = account.getAdventBonus(hero);
        if (bonus >= 1) amount = AddAdventBonus(amount, bonus);
    }
    return amount;
}

// Returns the player's part in percent and the gain. A stat of 0 returns before PreviewList, so
// the sanctum's records are left as they were. A player with no record or no weight gets an empty
// preview.
Preview SharePreview(NewEssenceData& sanctum, int stat, std::string_view balance, std::int64_t amount) {
    if (stat == 0) return {};
    List<NewEssenceUser> working = PreviewList(sanctum, PlayerId(), stat);
    if (working.empty()) return {};
    const Weighted weighted = Weigh(std::move(working), Balance::Read(balance));
    for (int j = 0; j < weighted.sorted.Count(); ++j) {
        if (weighted.weights[j] == 0 || weighted.sorted[j]._userId != PlayerId()) continue;
        const double part = Part(weighted.weights[j], weighted.total);
        return {ToInt32(part * 100), ToInt64(part * static_cast<double>(amount))};
    }
    return {};
}

}  // namespace

Preview EventPreview(NewEssenceData& sanctum, const SanctumData& design, const Shared<Character>& hero, int stat) {
    // In any other state the amount is 0, so the preview still shows the percentage but no gain.
    const bool isOwn = sanctum._essenceState == NewEssenceData::kStateOwn;
    return SharePreview(sanctum, stat, "SANCTUM", isOwn ? PlayerAmount(design._makeItemValue, hero, false) : 0);
}

Preview InvitePreview(NewEssenceData& sanctum, const SanctumData& design, const Shared<Character>& hero, int stat) {
    if (stat == 0) return {};
    const List<NewEssenceUser> working = PreviewList(sanctum, PlayerId(), stat);
    // A non-empty list is not enough, as it may hold only other participants.
    if (!working.Any([](const NewEssenceUser& user) { return user._userId == PlayerId(); })) return {};
    const int amount = PlayerAmount(design._makeItemValue, hero, true);
    // The percentage stays 0 because an invitation sanctum is not divided.
    return {0, InviteGain(InviteBalance::Read(), stat, amount, working.Count())};
}

// Gives the same kind of gain as InvitePreview, but takes the event from the tables at the current
// time and checks here that it favours this hero.
std::int64_t InviteAmount(NewEssenceData& sanctum, const SanctumData& design, const Shared<Character>& hero, int stat) {
    const List<NewEssenceUser> working = PreviewList(sanctum, PlayerId(), stat);
    if (!working.Any([](const NewEssenceUser& user) { return user._userId == PlayerId(); })) return 0;
    int amount = design._makeItemValue;
    if (hero) {
        amount = AddSkills(amount, amount, Character::GetSkill(hero, AmountSkill(true)));
        const auto event = Tables().GetPeriodEvent(Util::GetCurrentTime());
        if (event && event->_bonusCharacterId.Contains(hero->_designId)) {
            const int bonus = Tables().GetAdventBonus(hero->_enchantLevel, hero->getDesignCharacterJob()->_jobGrade);
            if (bonus >= 1) amount = AddAdventBonus(amount, bonus);
        }
    }
    return InviteGain(InviteBalance::Read(), stat, amount, working.Count());
}

Preview OtherWorldPreview(NewEssenceData& sanctum, const SanctumData& design, int stat) {
    // The sanctum's list is built again in SharePreview; that is harmless, as both passes write
    // the same stat.
    if (stat == 0 || PreviewList(sanctum, PlayerId(), stat).empty()) return {};
    Preview preview = SharePreview(sanctum, stat, "NEP", design._makeItemValue);
    // Only the gain is raised; the percentage remains the part before the industry bonus.
    preview.gain = Inventory::Instance().CalcIndustryValue(preview.gain, IndustryFunctionType::Sanctum_GetEssence);
    return preview;
}

int StatOf(const Character& hero, NewEssenceData::StatType type, bool withFieldStats) {
    using Stat = NewEssenceData::StatType;
    // Compares the numbers of the enumerators, so reordering StatType would change which stats are
    // withheld.
    if (!withFieldStats && static_cast<int>(type) > static_cast<int>(Stat::Transport)) return 0;
    switch (type) {
    case Stat::Produce: return hero.getProduce(true, true);
    case Stat::Excavate: return hero.getExcavate(true, true);
    case Stat::Transport: return hero.getTransport(true, true);
    case Stat::Mobility: return hero.getMobility(true, true);
    case Stat::Lucky: return hero.getLucky(true, true);
    case Stat::Search: return hero.getSearch(true, true);
    default: return 0;
    }
}

}  // namespace SanctumShares
