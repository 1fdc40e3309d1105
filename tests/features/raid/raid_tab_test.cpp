#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_siege_weapon.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_manager.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

const DateTime kTabNow(2026, 6, 10, 21, 0);

class RaidTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetServerTime(kTabNow);
        RaidManager::Instance().Init();
        RaidSchedule schedule;
        schedule._idx = 3;
        schedule._strStartTime = kTabNow.ToString();
        RaidManager::Instance().SetRaidSchedule(schedule);
    }
    static RaidGuild Weapon(int subGroup, std::int64_t points) {
        RaidGuild weapon;
        weapon._guildId = 5;
        weapon._raidScheduleIdx = 3;
        weapon._raidGroupId = 1;
        weapon._raidSubGroupId = subGroup;
        weapon._curConstructPoint = points;
        weapon._maxConstructPoint = 1000;
        weapon._maxBattleCount = 3;
        return weapon;
    }
};

TEST_F(RaidTab, HitPointsShortenToBillionsMillionsAndThousands) {
    EXPECT_EQ(PopupGuild::RaidHpText(1'234'567'890), "1.23B");
    EXPECT_EQ(PopupGuild::RaidHpText(50'000'000), "50M");
    EXPECT_EQ(PopupGuild::RaidHpText(1000), "1K");
    EXPECT_EQ(PopupGuild::RaidHpText(999), "999");
}

TEST_F(RaidTab, AWeaponShowsTheStateOfItsRoundItsPointsAndThePlayersWait) {
    using S = PopupGuild::eRaidBtnState;
    const auto state = [](const RaidGuild& weapon, const RaidUser* part, int inBattle) {
        return PopupGuild::RaidWeaponState(weapon, part, inBattle).value().first;
    };
    RaidUser part;
    part._userId = 7;
    part._raidScheduleIdx = 3;
    part._raidGroupId = 1;
    part._raidSubGroupId = 1;
    part._battleRound = 2;
    part._battleCount = 1;
    RaidManager::Instance().SetRaidUser(part);
    RaidGuild fighting = Weapon(1, 0);
    fighting._battleRound = 2;
    EXPECT_EQ(PopupGuild::RaidWeaponState(fighting, &part, 1)->second, "Challenge (2 / 3 left)");
    EXPECT_EQ(state(Weapon(2, 1000), nullptr, 0), S::Fire);
    EXPECT_EQ(state(Weapon(2, 1000), nullptr, 1), S::Challenging);
    // The wait that has exactly run out leaves the weapon to build.
    part._strLastConstructTime = kTabNow.AddSeconds(-60).ToString();
    EXPECT_EQ(state(Weapon(1, 10), &part, 0), S::Build);
    part._strLastConstructTime = kTabNow.AddSeconds(-30).ToString();
    EXPECT_EQ(state(Weapon(1, 10), &part, 0), S::Wait);
    // A weapon that needs no points has its share divided by 0 all the same, and reads as complete.
    RaidGuild unbounded = Weapon(1, 10);
    unbounded._maxConstructPoint = 0;
    EXPECT_EQ(state(unbounded, nullptr, 0), S::Fire);
    EXPECT_FALSE(PopupGuild::RaidWeaponState(Weapon(9, 10), nullptr, 0));
}

TEST_F(RaidTab, MaterialsTravelInGroupsOfSixteen) {
    List<Shared<Item>> materials;
    for (int i = 0; i < 17; ++i) materials.Add(MakeShared<Item>());
    const auto groups = PopupGuildSiegeWeapon::Groups(materials);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[0]._listData.Count(), 16);
    EXPECT_EQ(groups[1]._listData.Count(), 1);
    EXPECT_TRUE(PopupGuildSiegeWeapon::Groups({}).empty());
}

// A material picked in the picker reaches the weapon as the held item itself, not as a copy of it.
TEST_F(RaidTab, APickedMaterialReachesTheWeaponAsTheHeldItemItself) {
    Inventory::Instance().Clear();
    auto staff = MakeShared<Item>();
    staff->_idx = 1;
    staff->_designId = 1002;  // a staff, the catapult's kind
    staff->_count = 1;
    Inventory::Instance().AddItem(staff);
    RaidManager::Instance().SetRaidGuild(Weapon(1, 0));
    auto& weapon = Popups().Show<PopupGuildSiegeWeapon>(PopupAnimation::None);
    weapon.InitPopup(3, 1);
    TapSettled(weapon.Find("ResourceInfo/Resource/ItemSet/0_"));
    Settle();
    const auto* picker = Popups().GetPopupScript<PopupGuildSiegeWeaponItem>();
    ASSERT_TRUE(picker);
    ItemCard* card = picker->GetNode().GetAllInChildren<ItemCard>().Find(
        [](const ItemCard* each) { return each->GetItem() && each->GetItem()->_idx == 1; });
    ASSERT_TRUE(card);
    TapSettled(card->GetNode());
    EXPECT_EQ(weapon.Find("ResourceInfo/Resource/ItemSet/0_").Get<ItemCard>().GetItem().Get(), staff.Get());
    Popups().CloseAllPopup();
    Settle();
    Inventory::Instance().Clear();
}

// The monster card, made anew at each redraw, reports its press to the director as the popup's own buttons do: a
// tutorial step waiting on it moves on once, and the card opens the monster picker.
TEST_F(RaidTab, TheMonsterCardMovesAWaitingTutorialStepOnOnce) {
    WaitingStep step;
    RaidManager::Instance().SetRaidGuild(Weapon(1, 0));
    auto& weapon = Popups().Show<PopupGuildSiegeWeapon>(PopupAnimation::None);
    weapon.InitPopup(3, 1);
    Settle();
    ASSERT_TRUE(step.Start());
    weapon.Find("ResourceInfo2/LeftInfo/PositionCard").GetAllInChildren<Button>().front()->Click();
    EXPECT_TRUE(step.MovedOnOnce());
    EXPECT_TRUE(Popups().GetPopupScript<PopupGuildSiegeWeaponCharacter>());
    Popups().CloseAllPopup();
    Settle();
}

// The material picker's list lies at the popup's depth, and its item tool tip ten above the list.
TEST_F(RaidTab, TheMaterialPickersToolTipIsRaisedByItsListsDepth) {
    auto& picker = Popups().Show<PopupGuildSiegeWeaponItem>(PopupAnimation::None);
    picker.InitPopup(1, {});
    const int depth = picker.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(picker.Find<ScrollView>("Info/ItemList/ScrollView").GetPanel().Depth(), depth);
    EXPECT_EQ(picker.GetNode().Get<ItemCardToolTip>()._panelDepth, depth + 10);
    Popups().CloseAllPopup();
    RunFrames(3);
}

// The monster picker's list lies on a layer of its own, raised by the popup's depth, as the material picker's does.
TEST_F(RaidTab, TheMonsterPickersListIsRaisedByThePopupsDepth) {
    auto& picker = Popups().Show<PopupGuildSiegeWeaponCharacter>(PopupAnimation::None);
    picker.InitPopup(RaidGuild{}, nullptr);
    const Panel& list = picker.Find<ScrollView>("Info/CharacterList/ScrollView").GetPanel();
    EXPECT_TRUE(list.HasOwnDepth());
    EXPECT_EQ(list.Depth(), picker.GetNode().Get<Panel>().Depth());
    Popups().CloseAllPopup();
    RunFrames(3);
}

// A stale tab counts as asked for even when it had nothing to ask, and a redrawn tab keeps the place that the player
// scrolled to.
TEST_F(RaidTab, ARankingTabIsAskedForOnceAMinuteAndRedrawsWhereItWasScrolled) {
    using Tab = PopupRaidBossRanking::eTab;
    GameData::Instance()._guildId = 5;
    List<GetRaidBossGuildRankingParamOutputData> members;
    for (int rank = 1; rank <= 20; ++rank) {
        GetRaidBossGuildRankingParamOutputData& member = members.emplace_back();
        member._rank = rank;
        member._guildId = 5;
        member._userId = 100 + rank;
        member._userName = "Member " + ToString(rank);
        member._point = 1000 - rank;
    }
    RaidManager::Instance().SetRaidGuildPointRank(RaidManager::RankType::battlePoint, 3, 5, members);
    PopupRaidBossRanking::ClearGetRankTime();
    PopupRaidBossRanking::GetRankTime(Tab::currentScheduleRank) = kTabNow;
    auto& ranking = Popups().Show<PopupRaidBossRanking>();
    ranking.InitPopup(3);
    Settle();

    // No earlier schedule is held, so the previous one's tab sends nothing, yet waits its minute like the others.
    ranking.UpdateTab(Tab::prevScheduleRank);
    EXPECT_EQ(PopupRaidBossRanking::GetRankTime(Tab::prevScheduleRank), kTabNow);
    EXPECT_EQ(ranking.LabelAt("RefreshTimeLabel").Text(), "As of " + kTabNow.ToString("yyyy-MM-dd HH:mm"));

    PopupRaidBossRanking::GetRankTime(Tab::currentGuildBattlePointRank) = kTabNow;
    ranking.UpdateTab(Tab::currentGuildBattlePointRank);
    RunFrames(2);
    auto& scroll = ranking.Find<ScrollView>("Consociate_Battle_Group/ScrollView");
    ASSERT_GT(scroll.Overflow().y, 0);
    scroll.SetScrollAmount({0, 0.5f});
    ranking.UpdateData(Tab::currentGuildBattlePointRank);
    RunFrames(2);
    EXPECT_NEAR(scroll.ScrollAmount().y, 0.5f, 0.01f);
}

TEST(RaidRankingTimes, AreForgottenWithTheEngine) {
    using Tab = PopupRaidBossRanking::eTab;
    PopupRaidBossRanking::GetRankTime(Tab::currentGuildBattlePointRank) = kTabNow;
    EXPECT_EQ(PopupRaidBossRanking::GetRankTime(Tab::currentGuildBattlePointRank), kTabNow);
    ShutDownServices();
    EXPECT_EQ(PopupRaidBossRanking::GetRankTime(Tab::currentGuildBattlePointRank), DateTime());
}

}  // namespace
