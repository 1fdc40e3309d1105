#include "design/feature/guild/design_guild_boss_reward.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_boss.h"
#include "platform/widgets/label.h"
#include "support/game/figures.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

class GuildBossRules : public ScreenTest {};

TEST_F(GuildBossRules, TheRageShareIsTakenOnValuesCappedAtTheSummonsNeed) {
    const struct {
        int mine, guild, need;
        float share;
    } cases[] = {
        {40, 100, 100, 40},
        {40, 400, 100, 40},  // the guild's rage beyond the need counts as the need
        {150, 150, 100, 100},
        {0, 80, 100, 0},  // no rage of one's own, no share
    };
    for (const auto& [mine, guild, need, share] : cases)
        EXPECT_FLOAT_EQ(PopupGuild::RageShare(mine, guild, need), share) << mine << " " << guild << " " << need;
    // The share has no divisor guard beyond its own case: a guild with less rage than one of its members, or a
    // summons that needs none, never comes, and is divided as it stands.
    EXPECT_TRUE(std::isinf(PopupGuild::RageShare(10, 0, 100)));
    EXPECT_TRUE(std::isnan(PopupGuild::RageShare(10, 50, 0)));
}

TEST_F(GuildBossRules, CountdownsReadInDaysAndHoursThenHoursAndMinutes) {
    EXPECT_EQ(PopupGuild::BossTimeLeft(TimeSpan::FromHours(25)), "1 d 1 h");
    EXPECT_EQ(PopupGuild::BossTimeLeft(TimeSpan::FromMinutes(90)), "01:30");
    EXPECT_EQ(PopupGuild::BossTimeLeft(TimeSpan::FromSeconds(59)), "Under a minute");
    // The rest reads only the hours of its last day; the days are left out.
    EXPECT_EQ(PopupGuild::RestTimeLeft(TimeSpan::FromMinutes(150)), "It returns in 2 h 30 min");
    EXPECT_EQ(PopupGuild::RestTimeLeft(TimeSpan::FromMinutes(25 * 60 + 30)), "It returns in 1 h 30 min");
    EXPECT_TRUE(PopupGuild::IsOfficer(GuildPosition::senior));
    EXPECT_FALSE(PopupGuild::IsOfficer(GuildPosition::member));
    EXPECT_FALSE(PopupGuild::IsOfficer(GuildPosition::superbMember));
}

TEST_F(GuildBossRules, TheRewardPreviewGivesEachItemItsShareOfTheWeightReached) {
    EXPECT_DOUBLE_EQ(PopupGuildBossCurrentReward::Chance(25, 50, true), 49.995);
    EXPECT_DOUBLE_EQ(PopupGuildBossCurrentReward::Chance(25, 0, true), 0);
    EXPECT_DOUBLE_EQ(PopupGuildBossCurrentReward::Chance(0, 0, false), 100);
}

TEST_F(GuildBossRules, RewardDrawsFollowTheFormulasInDoubles) {
    DesignGuildBossRewardData row;
    row._guildRewardBalance = 5000;  // the square root of the level
    row._guildRewardBonus = 1;
    row._battleBonusBalance = 2000;
    row._battleBonusBalance2 = 10000;
    row._battleBonus = 1;
    row._rageGainBonusBalance = 100000;  // rage / 10
    row._rageGainBonusBalance2 = 5000;
    row._rageGainBonusBalance3 = 1000000;
    row._rageGainBonusBalance4 = 5000;
    row._rankRewardBalance = {0, 5000, 5000, 5000};
    row._rankRewardBonus = {0, 2, 1, 0};
    using Info = PopupGuildBoss_CurrentRewardInfo;
    EXPECT_EQ(Info::LevelDraws(row, 4), 3);  // 2 + 1
    EXPECT_EQ(Info::LevelDraws(row, 5), 4);  // 3.236 rounded up
    // (n / m) x 1 x (0.2 m) + 1 = 0.2 n + 1
    EXPECT_EQ(Info::TryDraws(row, 5, 10), 2);
    EXPECT_EQ(Info::TryDraws(row, 0, 10), 1);
    // No members divide by 0 in doubles: the NaN reads 0.
    EXPECT_EQ(Info::TryDraws(row, 3, 0), 0);
    EXPECT_EQ(Info::TryDraws(row, 0, 0), 0);
    EXPECT_EQ(Info::RageDraws(row, 90, 400), 5);  // 3 + 2
    EXPECT_EQ(Info::RankDraws(row, 9, 1), 5);
    EXPECT_EQ(Info::RankDraws(row, 9, 3), 3);
    row._rageGainBonusBalance = 0;
    EXPECT_EQ(Info::RageDraws(row, 90, 400), 2);  // a zero divisor drops its term
}

TEST_F(GuildBossRules, TheDamageMeterScalesItsBarsToTheLargestValueAndAtLeastOne) {
    GetGuildNewBossBattleRecordPramOutPutData record;
    std::int64_t most = 0;
    auto rows = PopupGuildBossBattleResultDamageMeter::Rows(record, most);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(rows.Count(), 5);
    record._char1 = 1;
    record._char2 = -118;
    record._char2Dam = 900;
    record._char4Heal = 1200;
    rows = PopupGuildBossBattleResultDamageMeter::Rows(record, most);
    EXPECT_EQ(most, 1200);
    EXPECT_EQ(rows[1]._char, -118);
    EXPECT_EQ(rows.Where([](const auto& row) { return row._char != 0; }).Count(), 2);
}

// Every party figure sorts against the popup's backdrop, and a row shows its figure and bars under no name. The
// party's figures are mirrored and the boss's is not, so that they face each other.
TEST_F(GuildBossRules, TheDamageMetersPartyFiguresStandAgainstTheBackdropWithoutNames) {
    GetGuildNewBossBattleRecordPramOutPutData record;
    record._char1 = 1;
    record._char1Atk = 500;
    record._char2 = -118;
    record._char2Dam = 900;
    record._boss = 118;
    auto& popup = Popups().Show<PopupGuildBossBattleResultDamageMeter>(PopupAnimation::None);
    popup.InitPopup({record});
    const Widget& backdrop = popup.Find<Widget>("Background");
    for (const char* row : {"1", "-118"}) {
        const Node& line = popup.Find(Format("LeftInfo/Grid/{0}", row));
        const auto* figure = line.Find("Character").TryGetInChildren<ObjectRig>();
        ASSERT_TRUE(figure) << row;
        EXPECT_EQ(figure->GetTarget(), &backdrop) << row;
        EXPECT_EQ(figure->GetRenderQValue(), 3) << row;
        EXPECT_EQ(line.TryFind("Name"), nullptr) << row;
        EXPECT_TRUE(figure->GetSkeleton()._flipX) << row;
        EXPECT_TRUE(LooksRight(*figure)) << row;
    }
    const auto* boss = popup.Find("RightInfo/Position").TryGetInChildren<ObjectRig>();
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->GetSkeleton()._flipX);
    EXPECT_FALSE(LooksRight(*boss));
    Popups().CloseAllPopup();
    Settle();
}

// The medals' block of a claimed boss shows its card alone, and leaves its label as its screen has it. A boss claimed
// with no rage gathered at all shows a share of 0.
TEST_F(GuildBossRules, TheClaimedRewardsMedalsBlockShowsItsCardAlone) {
    auto& popup = Popups().Show<PopupGuildBossReward>(PopupAnimation::None);
    Label& label = popup.Find<Label>("MoreReward/Label");
    label.SetText("as laid out");
    GetGuildNewBossRewardParamOutput reward;
    reward._medalReward = 30;
    popup.InitPopup(reward);
    EXPECT_EQ(label.Text(), "as laid out");
    EXPECT_EQ(popup.Find("MoreReward/ScrollView/Grid").ChildCount(), 1);
    EXPECT_EQ(popup.Find<Label>("RageReward/Label").Text(), "0");
    Popups().CloseAllPopup();
    Settle();
}

// The boss-killed notice closes by its "Close" and "OK" alone: a press of either monster card leaves it open.
TEST_F(GuildBossRules, TheBossKilledNoticeClosesByItsButtonsAlone) {
    const struct {
        const char* press;
        bool closes;
    } cases[] = {{"MonsterCard", false}, {"NextMonsterCard", false}, {"OK", true}, {"Close", true}};
    for (const auto& [press, closes] : cases) {
        auto& popup = Popups().Show<PopupGuildBossKillNew>(PopupAnimation::None);
        popup.InitPopup(118, 3, 118, 4);
        const Button* button = popup.Find(press).TryGetInChildren<Button>();  // a card lies inside its anchor
        ASSERT_TRUE(button) << press;
        TapSettled(button->GetNode());
        Settle();
        EXPECT_EQ(!Popups().IsOpenPopup(PopupType::GuildBossKill_New), closes) << press;
        Popups().CloseAllPopup();
        Settle();
    }
}

TEST_F(GuildBossRules, TheRageTableStartsAtTheSummonsNeed) {
    EXPECT_EQ(PopupGuildRagePoint::Lines(100, {{200, 10}, {400, 20}}),
              "From 100 rage: the boss's attack falls by 0%\nFrom 200 rage: the boss's attack falls by "
              "10%\nFrom 400 rage: the boss's attack falls by 20%");
}

}  // namespace
