#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "protocol/dungeon/dungeon_records.h"
#include "protocol/essence/essence_records.h"
#include "protocol/heroes/acquisition_records.h"
#include "protocol/heroes/growth_records.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/monsters/monster_records.h"
#include "protocol/town/town_report_records.h"
#include "protocol/world/world_records.h"
#include "support/game/stand_in_client.h"
#include "support/rules/tables.h"

namespace {

/// The veteran's heroes on a stand-in of their own, spoken to as the client would.
class StandInHeroes : public StandInTest {
protected:
    StandInHeroes() : StandInTest("veteran", "heroes-test") {
        _heroes = Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData;
    }

    // The level is passed apart from the hero so that a test can claim one the hero does not have,
    // while index, id and grade come from the kept list. The count is the number of levels asked
    // for in one request.
    WWWState Upgrade(const GetCharacterPramOutPutData& hero, int level, int count) const {
        UpgradeCharacterParamInput input;
        input._idx = hero._idx;
        input._characterId = hero._characterId;
        input._level = level;
        input._grade = hero._grade;
        input._upgradeCount = count;
        return Send<UpgradeCharacterParamOutput>("content/character/upgradeCharacter/", input)._result;
    }
    WWWState Sell(const List<std::int64_t>& heroes) const {
        SellCharacterParamInput input;
        input._idxList = heroes;
        return Send<SellCharacterParamOutput>("content/character/sellCharacter/", input)._result;
    }

    // Fetched once in the constructor and not refreshed, so an entry goes stale as soon as a
    // request changes its hero. Tests lean on that to play a client that missed the change.
    List<GetCharacterPramOutPutData> _heroes;
};

TEST_F(StandInHeroes, GrowthRefusesWhatTheHeroIsNotOrCannotBecome) {
    const auto& hero = _heroes.front();
    EXPECT_EQ(Upgrade(hero, hero._level + 1, 1), WWWState::STATE_ERROR);  // not its level
    EXPECT_EQ(Upgrade(hero, hero._level, 0), WWWState::STATE_ERROR);
    EXPECT_EQ(Upgrade(hero, hero._level, 11), WWWState::STATE_ERROR);
    // Needs a first hero of level 30 to 34: from 30, six levels would end at 36, over the limit,
    // while the single level asked for next must still fit, as 34 + 1 = 35 does.
    EXPECT_EQ(Upgrade(hero, hero._level, 6), WWWState::STATE_ERROR);  // past the grade's last level, 35
    // Succeeds only if the refusals above left the level alone, since the request repeats the
    // level from the kept list.
    EXPECT_EQ(Upgrade(hero, hero._level, 1), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Upgrade(hero, hero._level, 1), WWWState::STATE_ERROR);  // the client's view is stale now

    EnchantCharacterParamInput itself;
    // One index goes into both fields, so the hero is offered as material for itself.
    itself._baseIdx = itself._materialIdx = hero._idx;
    EXPECT_EQ(Send<EnchantCharacterParamOutput>("content/character/enchantCharacter/", itself)._result,
              WWWState::STATE_ERROR);
    HonorVestitureParamInput title;
    title._characterIdx = hero._idx;
    title._world = 9;
    EXPECT_EQ(Send<HonorVestitureParamOutput>("content/character/honorVestiture/", title)._result,
              WWWState::STATE_ERROR);
}

// Each level a monster gains takes the gold and the essence of its row, the essence being an extra currency.
TEST_F(StandInHeroes, AMonsterEnchantPaysEachLevelInGoldAndTheFourthCurrency) {
    constexpr int kWolf = 101;
    // The expected price is looked up in the tables below, so they have to be loaded first.
    LoadSampleTables();
    const auto wolves =
        Post<GetMonsterParamOutput>("content/monster/getMonster/", "{}")._listData.Where([](const auto& monster) {
            return monster._monsterId == kWolf;
        });
    // One wolf is the base and two are the materials.
    ASSERT_GE(wolves.Count(), 3);
    const int level = wolves[0]._enchantLevel;
    std::int64_t gold = 0;
    std::int64_t essence = 0;
    // Two materials are expected to bring two levels, so the price is the sum of two rows: from
    // level 4, those of 5 and 6.
    for (const int next : {level + 1, level + 2}) {
        const auto row = Tables().GetMonsterEnchant(kWolf, next);
        // Pins the order of the row's costs as well as their kinds, because the sums below take
        // gold from position 0 and essence from position 1. The row is tested first, as a missing
        // one must not be dereferenced.
        ASSERT_TRUE(row && row->_needItemTypeList == (List<int>{1, 204})) << next;
        gold += row->_needItemValueList[0];
        essence += row->_needItemValueList[1];
    }
    EnchantMonsterAllParamInput input;
    input._baseIdx = wolves[0]._idx;
    input._materialIdxList = {wolves[1]._idx, wolves[2]._idx};
    const auto enchanted = Send<EnchantMonsterParamOutput>("content/monster/enchantMonsterAll/", input);
    ASSERT_EQ(enchanted._result, WWWState::STATE_SUCCESS);
    // The list counts from zero, so index 3 is the fourth currency.
    EXPECT_EQ(enchanted._currency[3], 5000 - essence);  // the veteran holds 5,000 of each
    EXPECT_EQ(enchanted._gold, 2'500'000 - gold);
}

TEST_F(StandInHeroes, SellsOnlyOwnedUnlockedHeroesOnce) {
    const std::int64_t spare = _heroes.back()._idx;
    EXPECT_EQ(Sell({}), WWWState::STATE_ERROR);
    EXPECT_EQ(Sell({spare, spare}), WWWState::STATE_ERROR);
    // One unknown index refuses the whole request. The owned hero named beside it stays unsold, or
    // the sale further down would fail.
    EXPECT_EQ(Sell({spare, 42}), WWWState::STATE_ERROR);
    LockParamInput lock;
    lock._type = LockParamInput::eType::eLock;
    lock._Idx = spare;
    // The answer is not checked here; the refused sale that follows shows that the lock took hold.
    Send<LockParamOutput>("content/character/lockCharacter/", lock);
    EXPECT_EQ(Sell({spare}), WWWState::STATE_ERROR);
    lock._type = LockParamInput::eType::eUnLock;
    Send<LockParamOutput>("content/character/lockCharacter/", lock);
    EXPECT_EQ(Sell({spare}), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Sell({spare}), WWWState::STATE_ERROR);
}

/// However a place keeps a hero or monster (here the town, a dungeon and an essence), every other place refuses it,
/// and its own place takes it again.
TEST_F(StandInHeroes, WhatOnePlaceKeepsNoOtherPlaceTakes) {
    _standIn.Tell({"own-dungeon", "7", "4"});
    _standIn.Tell({"hold-essence", "3"});
    const auto connected = Post<ConnectParamOutPut>("connect/", R"({"_userKey":"heroes-test"})");
    // Requests from here on go out under the key of this new connect, whose answer also supplies
    // the town id used below.
    _key = connected._requestKey;
    const auto dungeons = Post<GetDungeonParamOutput>("content/world/getDungeon/", "{}")._listData;
    const auto dungeon = std::ranges::find(dungeons, 4, &GetDungeonPramOutPutData::_dungeonId);
    // The requests need the dungeon's own index, not its design id 4, so the entry must exist
    // before the lambdas read it.
    ASSERT_NE(dungeon, dungeons.end());
    const auto areas = Post<GetWorldParamOutput>("content/world/getWorld/", "{}")._listData;
    const auto area = std::ranges::find(areas, 3, &GetWorldPramOutPutData::_worldId);
    ASSERT_NE(area, areas.end());
    const std::int64_t producer = _heroes.front()._idx;
    const std::int64_t guard = Post<GetMonsterParamOutput>("content/monster/getMonster/", "{}")._listData.front()._idx;
    const std::int64_t spare = _heroes.back()._idx;
    // With a single hero, the spare would already be held by the essence, and the town could not
    // take it below.
    ASSERT_NE(producer, spare);

    // Callers pass 0 for the slot they leave empty, so a refusal can be put down to the one
    // monster or hero named.
    const auto inDungeon = [&](std::int64_t monster, std::int64_t hero) {
        DeployDungeonParamInput input;
        input._dungeonIdx = dungeon->_idx;
        input._monSlot1 = monster;
        input._charSlot1 = hero;
        return Send<DeployDungeonParamOutput>("content/world/deployDungeon/", input)._result;
    };
    const auto inTown = [&](std::int64_t hero) {
        DeployTownParamInput input;
        input._townId = connected._data._townId;
        input._charList = {hero};
        return Send<DeployTownParamOutput>("content/world/deployTown/", input)._result;
    };
    // The guard is sent in each call and only the producer varies. The last expectation shows that
    // the guard is acceptable, so the refusal of the spare before it is about the hero.
    const auto atEssence = [&](std::int64_t producerIdx) {
        DeployEssenceParamInput input;
        input._worldIdx = area->_idx;
        input._worldId = area->_worldId;
        input._isMon[0] = true;
        input._defSlot[0] = guard;
        input._mngSlot1 = producerIdx;
        return Send<DeployEssenceParamOutput>("content/essence/deployEssence/", input)._result;
    };

    EXPECT_EQ(inDungeon(guard, 0), WWWState::STATE_ERROR) << "the monster defends the essence";
    EXPECT_EQ(inDungeon(0, producer), WWWState::STATE_ERROR) << "the hero produces for the essence";
    EXPECT_EQ(inTown(producer), WWWState::STATE_ERROR) << "the hero produces for the essence";
    // The lines after this one presume that the town holds the spare, hence the assertion.
    ASSERT_EQ(inTown(spare), WWWState::STATE_SUCCESS);
    EXPECT_EQ(inTown(spare), WWWState::STATE_SUCCESS) << "the town keeps it already";
    EXPECT_EQ(inDungeon(0, spare), WWWState::STATE_ERROR) << "the hero works in the town";
    EXPECT_EQ(atEssence(spare), WWWState::STATE_ERROR) << "the hero works in the town";
    EXPECT_EQ(atEssence(producer), WWWState::STATE_SUCCESS) << "the essence keeps both already";
}

}  // namespace

namespace {

class StandInGacha : public StandInHeroes {
protected:
    // The defaults describe a paid pull under change id 1; a test overrides the change id to play
    // a client whose view of the gacha is outdated.
    GachaCharacterParamOutput Pull(int gachaId, int needItemId, bool isFree = false, int changeId = 1) const {
        GachaCharacterParamInput input;
        input._gachaId = gachaId;
        input._needItemId = needItemId;
        input._isFree = isFree;
        input._gachaChangeId = changeId;
        return Send<GachaCharacterParamOutput>("content/character/gachaCharacter/", input);
    }
    // Sends each hero's id, grade and level along with its index, so a material that no longer
    // matches is refused even though its index is right.
    WWWState Combine(const List<GetCharacterPramOutPutData>& heroes, int changeId = 1) const {
        CombineCharacterParamInput input;
        input._gachaChangeId = changeId;
        for (const auto& hero : heroes) {
            auto& material = input._listData.emplace_back();
            material._idx = hero._idx;
            material._characterId = hero._characterId;
            material._grade = hero._grade;
            material._level = hero._level;
        }
        return Send<CombineCharacterParamOutput>("content/character/combineCharacter/", input)._result;
    }
};

TEST_F(StandInGacha, PullsOnlyWhatIsOnSaleAtItsPriceAndItsFreePullOnlyWhenDue) {
    constexpr int kCash = 2, kRedGem = 201;
    EXPECT_EQ(Pull(999, kCash)._result, WWWState::STATE_ERROR);
    EXPECT_EQ(Pull(102, kCash, false, 2)._result, WWWState::STATE_NOT_SYNC);  // the gacha has changed
    EXPECT_EQ(Pull(102, kRedGem)._result, WWWState::STATE_ERROR);             // not one of its prices
    EXPECT_EQ(Pull(202, kCash)._result, WWWState::STATE_NOT_SYNC);            // not the step on sale

    const auto free = Pull(101, kCash, true);
    ASSERT_EQ(free._result, WWWState::STATE_SUCCESS);
    EXPECT_TRUE(free._isFreeGacha);
    EXPECT_EQ(free._listData.Count(), 1);
    EXPECT_EQ(Pull(101, kCash, true)._result, WWWState::STATE_SHOP_FREEGACHA_NOT_YET);
    EXPECT_EQ(Pull(102, kCash, true)._result, WWWState::STATE_SHOP_FREEGACHA_NOT_YET);  // it has no free pull

    // Each step sells once; its buy count moves the series on, and the last is sold out after it.
    _standIn.Tell({"give", "9", "9000"});
    // The steps must be bought in this order, as 202 was refused before 201 was sold. A step ahead
    // of its turn answers STATE_NOT_SYNC, a step already sold STATE_ERROR.
    for (const int step : {201, 202, 203}) {
        const auto pulled = Pull(step, kCash);
        ASSERT_EQ(pulled._result, WWWState::STATE_SUCCESS) << step;
        EXPECT_EQ(pulled._listData.Count(), 10);
        // The count is 1 at each of the three steps, so it belongs to the step and does not add up
        // over the series.
        EXPECT_EQ(pulled._getGatchaBuyCountData->_buyCount, 1);
        EXPECT_EQ(Pull(step, kCash)._result, WWWState::STATE_ERROR) << step;  // its one sale is gone
    }
    // The same gacha refused a free pull above, so this shows that the refusal concerned the free
    // pull and not the gacha.
    const auto ten = Pull(102, kCash);
    ASSERT_EQ(ten._result, WWWState::STATE_SUCCESS);
    EXPECT_FALSE(ten._isFreeGacha);
}

TEST_F(StandInGacha, CombinesAsManyIdleHeroesOfOneRankAsTheEntryTakes) {
    // Three of the veteran's level-one heroes of the first rank.
    List<GetCharacterPramOutPutData> novices =
        _heroes.Where([](const auto& hero) { return hero._level == 1 && hero._characterId <= 3; });
    ASSERT_GE(novices.Count(), 3);
    // Cut to exactly three, the number this entry accepts; two are refused next.
    novices.resize(3);
    EXPECT_EQ(Combine({novices[0], novices[1]}), WWWState::STATE_ERROR);              // too few
    // The list has the right length, but holds only two different heroes.
    EXPECT_EQ(Combine({novices[0], novices[0], novices[1]}), WWWState::STATE_ERROR);  // one twice
    EXPECT_EQ(Combine(novices, 7), WWWState::STATE_NOT_SYNC);                         // another entry
    // A copy is altered, so that the true list can still be combined afterwards. Its last hero
    // claims level 2 instead of 1.
    auto stale = novices;
    ++stale[2]._level;
    EXPECT_EQ(Combine(stale), WWWState::STATE_ERROR);
    // None of the refused attempts may have used up a hero, or this request would name one that is
    // gone.
    EXPECT_EQ(Combine(novices), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Combine(novices), WWWState::STATE_ERROR);  // spent
}

}  // namespace
