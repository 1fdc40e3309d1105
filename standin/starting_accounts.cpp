/*
 * Fills a fresh account with what it begins with, and brings accounts up to date through
 * registered upgrades. SeedAccount sets the profile, adds the belongings of a newcomer or a
 * veteran, picks a leader among the heroes, and then runs the seeds that features have registered.
 * AccountSeed and AccountUpgrade objects register a function each by being constructed, so they
 * must exist before the account is seeded or upgraded.
 */
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "standin/account.h"
#include "state/currency.h"

namespace {

// A static inside a function is made at its first use, so an AccountSeed at namespace scope in
// another source file can register whatever the order in which the files are initialized.
List<void (*)(Account&)>& FeatureSeeds() {
    static List<void (*)(Account&)> seeds;
    return seeds;
}

void SeedProfile(ConnectParamOutPut& profile) {
    const DateTime now = Util::GetCurrentTime();
    const double wireNow = Util::gettimeof64bit(now);
    profile._createTimeDouble = wireNow;
    profile._strPvpActionPointUpdateTime = now.ToString();
    profile._auctionActionPointUpdateTimeDouble = wireNow;
    profile._exploreActionPointUpdateTimeDouble = wireNow;
    profile._newBossAPTimeDouble = wireNow;
    profile._pvpActionPoint = static_cast<std::int16_t>(Tables().GameConfigInt("RANKING_MAXTICKET"));
    profile._auctionActionPoint = static_cast<std::int16_t>(Tables().GameConfigInt("AUCTION_DEFAULTTICKET"));
    profile._exploreActionPoint = Tables().GetDesignItem(CurrencyId::kExploreActionPoint)->_automaticsStackCount;
    // One slot for each extra currency, both ends included, hence the + 1. SeedVeteran, which runs
    // later, gives an amount of every id in this range.
    profile._currency.resize(CurrencyId::kLastExtra - CurrencyId::kFirstExtra + 1);
    profile._userInfo._userCode = Tables().GetUserCode(profile._userId, now);
    profile._userInfo._platform = kPlatformName;
    profile._userInfo._platformId = kPlatformId;
    profile._data._townId = 1;
    profile._data._townThema = Tables().GameConfigInt("TOWNTHEMA_DEFAULT");
    profile._data._reportTimeDouble = wireNow;
}

/// The areas up to `lastOpen` are open, those up to `lastGuarded` wait for a battle, and the rest are closed.
void SeedAreas(Account& account, int lastOpen, int lastGuarded) {
    constexpr int kAreas = 12;
    using State = World::eExploreState;
    for (int id = 1; id <= kAreas; ++id) {
        account.AddArea(id, id <= lastOpen ? State::open : id <= lastGuarded ? State::monster : State::close);
    }
    // Comes after the loop, which has to add the area first and would otherwise overwrite this
    // state.
    account.GetArea(World::kStartWorldId)._state = State::explore;
}

/// A first login: no name yet, and the tutorials still ahead.
void SeedNew(Account& account) {
    account.Give(CurrencyId::kGold, 5000);
    account.Give(CurrencyId::kEventCash, 100);
    account.Give(CurrencyId::kActionPoint, 20);
    for (const int hero : {1, 2, 3, 7}) account.AddHero(hero);
    account.AddMonster(101);
    for (const int equipment : {1001, 1011}) account.Give(equipment, 1);
    // Areas 1 to 3 are open, 4 and 5 guarded, and 6 to 12 closed, but for the start area.
    SeedAreas(account, 3, 5);
}

/// Well into the game, with something of everything.
void SeedVeteran(Account& account) {
    ConnectParamOutPut& profile = account._profile;
    profile._userName = account.UserId() == 1 ? "Rowan" : Format("Rowan{0}", account.UserId());
    profile._honorPoint = profile._maxHonorPoint = 8000;
    profile._industryPoint = profile._maxIndustryPoint = 12;
    profile._itemStorageMax = 12;
    profile._data._townId = 3;
    profile._data._townName = "Briarwick";
    account.Give(CurrencyId::kGold, 2'500'000);
    account.Give(CurrencyId::kEventCash, 3000);
    account.Give(CurrencyId::kCash, 2000);
    account.Give(CurrencyId::kActionPoint, 120);
    for (int id = CurrencyId::kFirstExtra; id <= CurrencyId::kLastExtra; ++id) account.Give(id, 5000);

    // The second argument falls by one every three heroes, from 6 for heroes 1 to 3 down to 3 for
    // heroes 10 to 12; the third falls from 30 to 8 in steps of two.
    for (int id = 1; id <= 12; ++id) account.AddHero(id, 6 - (id - 1) / 3, 32 - 2 * id);
    for (const int spare : {1, 2, 3, 3}) account.AddHero(spare);
    for (int id = 101; id <= 116; ++id) account.AddMonster(id)._enchantLevel = id % 4;
    for (const int spare : {101, 101, 102}) account.AddMonster(spare);
    for (int id = 1001; id <= 1019; ++id) account.Give(id, 1);
    for (const auto& item : Tables().GetItemList()) {
        // Items 301 to 999 and those from 2001 to 100000 are given: 200 of each up to 6000, and 5
        // of each above. So item 2500 comes 200 times, item 6001 five times and item 100001 not at
        // all. The gap from 1000 to 2000 keeps the equipment given above at one of each.
        const bool isTicket = item->_index > 6000;
        const bool isMaterial = item->_index > 2000 || (item->_index > 300 && item->_index < 1000);
        const bool isHeroCard = item->_index > 100000;
        if (isMaterial && !isHeroCard) account.Give(item->_index, isTicket ? 5 : 200);
    }
    SeedAreas(account, 8, 10);
    // SeedAreas left these open, or explored for the start area; 9 and 10 stay guarded, 11 and 12
    // closed.
    for (int id = 2; id <= 8; ++id) account.GetArea(id)._state = World::eExploreState::explore;
}

// Needs at least one hero, so it runs after the belongings are given. The leader is a copy: a
// later change to the hero does not reach it by itself.
void ChooseLeader(Account& account) {
    const Account::Hero& hero = account._heroes.front();
    LeaderInfo& leader = account._profile._leaderInfo;
    leader._userId = account.UserId();
    leader._characterIdx = hero._idx;
    leader._characterId = hero._characterId;
    leader._grade = static_cast<std::uint8_t>(hero._grade);
    leader._level = static_cast<std::int16_t>(hero._level);
    leader._strChangeTime = Util::GetCurrentTime().AddDays(-1).ToString();
}

}  // namespace

AccountSeed::AccountSeed(void (*seed)(Account&)) { FeatureSeeds().Add(seed); }

namespace {

List<void (*)(Account&)>& Upgrades() {
    static List<void (*)(Account&)> upgrades;
    return upgrades;
}

}  // namespace

AccountUpgrade::AccountUpgrade(void (*upgrade)(Account&)) { Upgrades().Add(upgrade); }

// Runs every upgrade at each call, in the order of registration, and keeps no record here of those
// already applied, so an upgrade must bear meeting an account it has changed before.
void AccountUpgrade::Apply(Account& account) {
    for (const auto upgrade : Upgrades()) upgrade(account);
    account.ForgetChanges();
}

void SeedAccount(Account& account) {
    SeedProfile(account._profile);
    account.IsVeteran() ? SeedVeteran(account) : SeedNew(account);
    ChooseLeader(account);
    for (const auto seed : FeatureSeeds()) seed(account);
    // Last, so that it also covers what the feature seeds did.
    account.ForgetChanges();
}
