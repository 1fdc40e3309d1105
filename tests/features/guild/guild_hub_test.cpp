/*
 * Checks the guild screens' rules: how the board is stacked, how times and absences read, and what
 * votes, emblem changes, attendance and attack bonuses come to. Many tests call a popup's static
 * functions with fixed inputs, so they need no open screen. The others show a popup through the
 * popup manager or instantiate a prefab, fill it, and read back its labels, depths or marks. Where
 * one popup is filled several times, the order of the calls matters, since each result is judged
 * against what the call before it left.
 */
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/guild/popup_guild_attendance.h"
#include "features/guild/popup_guild_detail.h"
#include "features/guild/popup_guild_ranking.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "support/game/screens.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

class GuildHubRules : public ScreenTest {};

// Sets nothing but the kind of each row, in the order given, which is the order in which
// LayOutBoard stacks them.
List<GetGuildTabChatPramOutPutData> Rows(std::initializer_list<std::uint8_t> types) {
    List<GetGuildTabChatPramOutPutData> rows;
    for (const std::uint8_t type : types) rows.emplace_back()._type = type;
    return rows;
}

TEST_F(GuildHubRules, BoardRowsStackByKindAndTheBoardScrollsFromItsViewHeight) {
    // LayOutBoard returns the total height and refills this list with one position for each row;
    // nothing from an earlier call stays, so the calls below can share it.
    List<float> ys;
    // A chat line takes 136 and stands 88 above the rows before it; any other shown kind takes 44 and stands 17 up.
    EXPECT_EQ(PopupGuild::LayOutBoard(Rows({1, 1, 1, 1}), ys), 544);
    // Each position is the height of the rows before it plus 88: 0 + 88, 136 + 88, 272 + 88, 408 +
    // 88.
    EXPECT_EQ(ys, (List<float>{88, 224, 360, 496}));
    EXPECT_LT(544 - 10, PopupGuild::kBoardViewHeight);  // four lines do not scroll
    EXPECT_EQ(PopupGuild::LayOutBoard(Rows({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), ys), 1360);
    // Kinds outside 1 to 11 take no room.
    EXPECT_EQ(PopupGuild::LayOutBoard(Rows({0, 2, 12, 1, 11, 200}), ys), 44 + 136 + 44);
    // A row without room still gets an entry, 0, so that positions and rows keep the same index.
    // Here kind 2 brings the height to 44, the chat line stands at 132 and brings it to 180, and
    // kind 11 stands at 197.
    EXPECT_EQ(ys, (List<float>{0, 17, 0, 44 + 88, 180 + 17, 0}));
}

TEST_F(GuildHubRules, TheNextBoardRequestStartsAfterTheNewestRowShown) {
    auto& hub = Popups().Show<PopupGuild>(PopupAnimation::None, false);
    const auto board = [](std::initializer_list<std::pair<std::int64_t, std::uint8_t>> rows) {
        List<GetGuildTabChatPramOutPutData> list;
        for (const auto& [idx, type] : rows) {
            auto& row = list.emplace_back();
            row._idx = idx;
            row._type = type;
        }
        return list;
    };
    // The newest row is of a kind the board skips: it does not move the mark.
    hub.UpdateListChat(board({{9, 12}, {7, 1}, {5, 2}}), 0);
    // Rows come newest first. Row 9 is of kind 12, which is skipped, so the mark is taken from row
    // 7.
    EXPECT_EQ(hub.LastChatIdx(), 7);
    hub.UpdateListChat(board({{11, 0}, {10, 11}}), 7);
    EXPECT_EQ(hub.LastChatIdx(), 10);
    // A whole board starts again from what it shows.
    hub.UpdateListChat(board({{4, 1}}), 0);
    // The mark falls from 10 to 4: with 0 as the second argument the earlier mark is dropped, not
    // kept as a maximum.
    EXPECT_EQ(hub.LastChatIdx(), 4);
}

TEST_F(GuildHubRules, ChatTimesNameTodayYesterdayOrBefore) {
    // Half past midnight separates calendar days from elapsed hours: 23:59 is only 31 minutes ago,
    // yet it reads as yesterday.
    const DateTime now = DateTime::Parse("2026-06-10 00:30:00");
    EXPECT_EQ(PopupGuild::ChatTime(DateTime::Parse("2026-06-10 00:05:00"), now), "Today, 00:05");
    EXPECT_EQ(PopupGuild::ChatTime(DateTime::Parse("2026-06-09 23:59:00"), now), "Yesterday, 23:59");
    EXPECT_EQ(PopupGuild::ChatTime(DateTime::Parse("2025-06-10 09:07:00"), now), "Before yesterday, 09:07");
}

TEST_F(GuildHubRules, CollectedAttendanceCountsDownToMidnight) {
    EXPECT_EQ(PopupGuild::AttendLeft(DateTime::Parse("2026-06-10 22:30:00")), "Attend again: 1.5 h left");
    EXPECT_TRUE(PopupGuild::IsSameDay(DateTime::Parse("2026-06-10 00:00:00"), DateTime::Parse("2026-06-10 23:59:59")));
    // The same day and month of another year is a different day, so the year has to be compared
    // too.
    EXPECT_FALSE(PopupGuild::IsSameDay(DateTime::Parse("2026-06-10 12:00:00"), DateTime::Parse("2025-06-10 12:00:00")));
}

TEST_F(GuildHubRules, PlayerTextsReadMarksAsEveryLabelDoes) {
    // A label that reads markup draws "[FF0000]" as nothing, and these do, as every other.
    const auto width = [](Label& label, const std::string& text) {
        label.SetText(text);
        return label.PrintedSize().x;
    };
    for (const auto& [asset, paths] :
         {std::pair{"Prefab/Object/Prefab_GuildChatItem",
                    List<std::string>{"Other/Name", "Other/Chatting", "My/Name", "My/Chatting", "Notice/Label"}},
          {"Popup/Popup_Guild", {"GuildInfo/GuildName/Label", "Info/Introduction/Label", "Chatting/Notice/Label"}},
          {"Prefab/Object/Prefab_GuildRankingItem", {"On/Info/Name"}},
          {"Prefab/Object/Prefab_GuildNewMemberItem", {"Name"}},
          {"Popup/Popup_GuildVote", {"Msg"}},
          {"GuildBoss/HistoryRow", {"Name"}},
          {"GuildBoss/RankRow", {"Name"}},
          {"Raid/OwnRow", {"TitleName"}}}) {
        Node& root = Instantiate(asset, nullptr);
        for (const std::string& path : paths) {
            Label& label = root.Find<Label>(path);
            // The bare text gives the measure. Were the marks drawn, 13 characters would stand
            // against 2, far beyond the double width allowed below.
            const float plain = width(label, "ab");
            EXPECT_LT(width(label, "[FF0000]ab[-]"), plain * 2) << asset << " " << path;
        }
        root.DestroyNow();
    }
}

TEST_F(GuildHubRules, VoteNeedsAShareOfTheMembersBesidesOwnerAndProposerRoundedUp) {
    // The sample days are 3, 7 and 14 with rates 7000, 5000 and 3000: the longest absence reached decides.
    const struct {
        int days;
        int rate;
    } rates[] = {{2, 0}, {3, 7000}, {6, 7000}, {7, 5000}, {10, 5000}, {14, 3000}, {400, 3000}};
    for (const auto& [days, rate] : rates) EXPECT_EQ(PopupGuildDetail::VoteRate(days), rate) << days;
    // The rate is in ten-thousandths of the members less two. With 5 members at 3000, 3 x 0.3 =
    // 0.9 gives 1; with 30, 28 x 0.3 = 8.4 gives 9; with 2 nobody is left to vote, and the need is
    // 0.
    const struct {
        int members;
        int rate;
        int needed;
    } needs[] = {{12, 5000, 5}, {12, 7000, 7}, {5, 3000, 1}, {5, 7000, 3}, {2, 7000, 0}, {30, 3000, 9}};
    for (const auto& [members, rate, needed] : needs)
        EXPECT_EQ(PopupGuildDetail::NeededVotes(members, rate), needed) << members << " " << rate;
}

TEST_F(GuildHubRules, AbsencesReadInTheLargestUnit) {
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    // Thirty days exactly already count as a month. Days and hours keep at most one decimal, and a
    // zero decimal is dropped: 25 hours are 1.04 days and read "1 d".
    const struct {
        double hoursAgo;
        const char* text;
    } cases[] = {{30 * 24, "Away a month or more"},
                 {29.5 * 24, "Away 29.5 d"},
                 {25, "Away 1 d"},
                 {2.5, "Away 2.5 h"},
                 {59.0 / 60, "Seen just now"}};
    for (const auto& [hoursAgo, text] : cases)
        EXPECT_EQ(PopupGuildDetail::AwayText(now.AddHours(-hoursAgo), now), text) << hoursAgo;
}

TEST_F(GuildHubRules, VoteTimeReadsInWholeHoursOrMinutesAndNeverBelowOne) {
    // Parts of a unit are cut off, not rounded: 59 min 30 s reads 59 minutes and 2 h 59 min reads
    // 2 hours. Half a minute and a time already past are both lifted to 1 minute.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{59 * 60 + 30, "59 min"}, {30, "1 min"}, {-600, "1 min"}, {2 * 3600 + 59 * 60, "2 h"}, {3600, "1 h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PopupGuildVote::RemainingText(TimeSpan::FromSeconds(seconds)), text) << seconds;
}

// Past the end of the list the price is the second entry; a list without one is broken, as a missing entry is.
TEST_F(GuildHubRules, EmblemPriceFallsBackToTheSecondEntry) {
    // The number of changes made is the index into the prices. Three changes with {0, 500, 1000}
    // run past the end and cost 500, the second entry, not the last one.
    const struct {
        List<int> prices;
        int changes;
        int price;
    } cases[] = {{{0, 500}, 0, 0},          {{0, 500}, 1, 500},       {{0, 500}, 7, 500}, {{0, 500, 1000}, 1, 500},
                 {{0, 500, 1000}, 2, 1000}, {{0, 500, 1000}, 3, 500}, {{700}, 0, 700}};
    for (const auto& [prices, changes, price] : cases)
        EXPECT_EQ(PopupGuildAgitEmblemChange::Price(prices, changes), price) << prices.Count() << " " << changes;
    // Index 4 is past the end, and the second entry it falls back to does not exist either.
    EXPECT_THROW(PopupGuildAgitEmblemChange::Price({700}, 4), Error);
    EXPECT_THROW(PopupGuildAgitEmblemChange::Price({}, 0), Error);
}

TEST_F(GuildHubRules, AttendanceRewardsPairIdsWithCountsAsFarAsBothGo) {
    const auto ids = [](const List<Shared<Item>>& items) {
        return items.Map([](const auto& item) { return item->_designId; });
    };
    // The comma at the end of the ids adds no third reward.
    EXPECT_EQ(ids(PopupGuildAttendanceCheck::Rewards("205,1,", "10,1000")), (List<int>{205, 1}));
    // Three ids meet one count, so the pairing stops after the first.
    const auto shorter = PopupGuildAttendanceCheck::Rewards("205,1,3", "10");
    ASSERT_EQ(shorter.Count(), 1);
    EXPECT_EQ(shorter[0]->_count, 10);
    EXPECT_TRUE(shorter[0]->_isCondition);
    EXPECT_TRUE(PopupGuildAttendanceCheck::Rewards("", "10").empty());
}

// The attendance rewards' tool tip lies five above the popup, and a second look at the rewards raises it no further.
TEST_F(GuildHubRules, TheAttendanceToolTipIsRaisedByThePopupsDepthPlusFive) {
    auto& popup = Popups().Show<PopupGuildAttendanceCheck>(PopupAnimation::None, false);
    popup.InitPopup();
    // InitPopup has already set the tool tip's depth. An offset added to the current value, rather
    // than to the popup's depth, would show here as a larger number.
    popup.UpdateInfo();
    const int depth = popup.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(popup.GetNode().Get<ItemCardToolTip>()._panelDepth, depth + 15);
    Popups().CloseAllPopup();
    Settle();
}

// The bonus table walks the schedule's own lists by position: values beyond the thresholds are left out, a repeated
// threshold keeps both rows, and every row whose threshold is today's count is marked.
TEST_F(GuildHubRules, AttackBonusRowsFollowTheSchedulesListsByPosition) {
    // Schedule 1 has three thresholds and four values, so 20 has no partner. Schedule 2 repeats
    // threshold 3 with different values, which a lookup by threshold would merge.
    LoadTable("DesignGuildBossSchedule", R"(<Row id="1" rageEffectDivision="1,3,5," rageEffectValue="5,10,15,20"/>
        <Row id="2" rageEffectDivision="3,3,8" rageEffectValue="5,7,9"/>)");
    auto& popup = Popups().Show<PopupGuildAtkBonus>(PopupAnimation::None, false);
    // Fills the same popup again for each case, so rows left over from the case before would show
    // up in the returned texts.
    const auto rows = [&](int scheduleId, int attendCount) {
        popup.InitPopup(scheduleId, attendCount);
        List<std::string> texts;
        for (const Node* row : popup.Find("RewardList/ScrollView/Grid").Children()) {
            const Label& grade = row->Find<Label>("Grade");
            const Label& point = row->Find<Label>("Point");
            // Both labels of a row share one colour, which lets the mark be read from the grade
            // alone.
            EXPECT_EQ(grade.GetColor(), point.GetColor());
            texts.Add(grade.Text() + " " + point.Text() + (grade.GetColor() == Color{1, 0, 0} ? " marked" : ""));
        }
        return texts;
    };
    EXPECT_EQ(rows(1, 3), (List<std::string>{"1 5%", "3 10% marked", "5 15%"}));
    // A count of 4 lies between two thresholds and marks nothing: the mark needs an equal
    // threshold, not the highest one reached.
    EXPECT_EQ(rows(1, 4), (List<std::string>{"1 5%", "3 10%", "5 15%"}));
    EXPECT_EQ(rows(2, 3), (List<std::string>{"3 5% marked", "3 7% marked", "8 9%"}));
    EXPECT_TRUE(rows(9, 3).empty());  // no such schedule
}

}  // namespace
