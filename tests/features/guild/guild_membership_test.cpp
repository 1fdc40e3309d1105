#include "features/guild/guild_endpoints.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild_create.h"
#include "features/guild/popup_guild_detail.h"
#include "features/guild/popup_guild_search.h"
#include "features/raid/raid_endpoints.h"
#include "platform/widgets/input.h"
#include "state/game_data.h"
#include "support/game/addresses.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/popup/popup_manager.h"

namespace {

class GuildMembershipRules : public ScreenTest {};

TEST_F(GuildMembershipRules, CoolTimeReadsInTheLargestWholeUnit) {
    // The cool-down is an hour; the text counts what is left of it from the last join.
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    const struct {
        double secondsAgo;
        const char* unit;
    } cases[] = {{0, "1 h left"},    {1, "59 min left"},  {3540, "1 min left"}, {3541, "59 s left"},
                 {3600, "0 s left"}, {90000, "0 s left"}, {-600, "1 h left"}};  // a date ahead counts as none
    for (const auto& [secondsAgo, unit] : cases) {
        EXPECT_EQ(GuildMembershipText::CoolTimeLeft(60235, now.AddSeconds(-secondsAgo), now),
                  std::string("You left a guild too recently to join another.\n\n") + unit)
            << secondsAgo;
    }
}

TEST_F(GuildMembershipRules, ResetAsksOncePerWholeSecond) {
    int prevSeconds = -1;
    EXPECT_TRUE(PopupGuildSearch::AcceptsReset(prevSeconds, 0));  // the first press after opening always asks
    EXPECT_FALSE(PopupGuildSearch::AcceptsReset(prevSeconds, 0));
    EXPECT_TRUE(PopupGuildSearch::AcceptsReset(prevSeconds, 1));
    EXPECT_FALSE(PopupGuildSearch::AcceptsReset(prevSeconds, 1));
    EXPECT_TRUE(PopupGuildSearch::AcceptsReset(prevSeconds, 5));
}

// The name inputs of the search and of the founding are grey until they change, and black once their label shows
// anything.
TEST_F(GuildMembershipRules, TheNameInputsTurnBlackOnceTheyChange) {
    auto& search = Popups().Show<PopupGuildSearch>(PopupAnimation::None, false);
    search.InitPopup();
    auto& create = Popups().Show<PopupGuildCreate>(PopupAnimation::None, false);
    create.InitPopup();
    const std::pair<const char*, Input*> inputs[] = {{"search", &search.Find<Input>("Info/NameInput")},
                                                     {"founding", &create.Find<Input>("NameInput")}};
    for (const auto& [popup, input] : inputs) {
        EXPECT_EQ(input->GetLabel().GetColor(), Color::Rgb(0xB3B1B1)) << popup;
        input->SetText("Greyfell");
        EXPECT_EQ(input->GetLabel().GetColor(), Color::Black()) << popup;
    }
}

// Neither name input cuts what is typed: the search looks for the whole text, and a founding's name one too long
// meets the length check.
TEST_F(GuildMembershipRules, TheNameInputsTakeAnyLength) {
    auto& search = Popups().Show<PopupGuildSearch>(PopupAnimation::None, false);
    search.InitPopup();
    auto& create = Popups().Show<PopupGuildCreate>(PopupAnimation::None, false);
    create.InitPopup();
    const std::string longer = "ThornwardensOfTheNorthernMarches";
    for (Input* input : {&search.Find<Input>("Info/NameInput"), &create.Find<Input>("NameInput")}) {
        input->SetText(longer);
        EXPECT_EQ(input->Text(), longer) << input->GetNode().Parent()->Name();
    }
}

TEST_F(GuildMembershipRules, FoundingChecksTheNameInOrder) {
    constexpr std::int64_t kPrice = 10000;
    const struct {
        const char* name;
        std::int64_t gold;
        int refusal;
        bool isToast;
    } cases[] = {
        {"", kPrice, 60402, true},
        {"Name your guild", kPrice, 60402, true},  // the untouched field's caption
        {"Iron", kPrice - 1, 53503, true},
        {"Ab", kPrice, 0, false},
        {"Twelvelettrs", kPrice, 0, false},
        {"A", kPrice, 60404, false},
        {"Thirteenlettr", kPrice, 60404, false},
        {"Iron Oath", kPrice, 60405, false},
        {"Iron\u3000Oath", kPrice, 60405, false},  // a blank beyond ASCII
        {"\xF0\x9F\x9B\xA1\xF0\x9F\x9B\xA1\xF0\x9F\x9B\xA1\xF0\x9F\x9B\xA1\xF0\x9F\x9B\xA1\xF0\x9F\x9B\xA1"
         "a",
         kPrice, 60404, false},  // 7 characters, 13 UTF-16 units
    };
    for (const auto& [name, gold, refusal, isToast] : cases) {
        bool toast = !isToast;
        EXPECT_EQ(PopupGuildCreate::CheckName(name, gold, toast), refusal) << name;
        if (refusal != 0) EXPECT_EQ(toast, isToast) << name;
    }
}

TEST_F(GuildMembershipRules, IntroductionsAreCutOnWholeCharacters) {
    const std::string shield = "\xF0\x9F\x9B\xA1";  // two UTF-16 units
    EXPECT_EQ(PopupGuildDetail::CutUtf16(std::string(79, 'a') + shield, 80), std::string(79, 'a'));
    EXPECT_EQ(PopupGuildDetail::CutUtf16(std::string(78, 'a') + shield + "b", 80), std::string(78, 'a') + shield);
    EXPECT_EQ(PopupGuildDetail::CutUtf16("short", 80), "short");
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(GuildAddresses, EachRequestGoesByItsOwnAction) {
    ExpectEachGoesByItsActionsRecord<WWWJoinGuild, WWWLeaveGuildMember, WWWBanGuildMember, WWWJoinGuildMember,
                                     WWWGetGuildMemberList, WWWGetGuildNewMemberList, WWWAttendGuild,
                                     WWWGetGuildEventReward, WWWGetGuildNotice, WWWCompleteConstruct, WWWAgitGet,
                                     WWWAgitFacilityListGet, WWWAgitFacilityActiveGet, WWWAgitFacilityDeactiveGet,
                                     WWWAgitFacilityBuildSupporterGet>();
}

// The rows of the nation list and of the guild search, made after the popup has wired its buttons, are wired by the
// director: a press on one moves a waiting tutorial step on once.
TEST_F(GuildMembershipRules, ARowOfTheNationListOrTheSearchMovesAWaitingTutorialStepOnOnce) {
    GetGuildParamOutput found;
    found._listData.emplace_back()._guildId = 7;
    const struct {
        const char* list;
        std::function<PopupBase&()> open;
        const char* row;
    } cases[] = {
        {"nations",
         []() -> PopupBase& {
             auto& popup = Popups().Show<PopupGuildNation>(PopupAnimation::None);
             popup.InitPopup(0);
             return popup;
         },
         "ScrollView/Grid/1"},
        {"search",
         [&]() -> PopupBase& {
             auto& popup = Popups().Show<PopupGuildSearch>(PopupAnimation::None);
             popup.UpdateList(found);
             return popup;
         },
         "ScrollView/Grid/7"},
    };
    WaitingStep step;
    for (const auto& [list, open, row] : cases) {
        SCOPED_TRACE(list);
        PopupBase& popup = open();
        Settle();
        ASSERT_TRUE(step.Start());
        popup.Find<Button>(row).Click();
        EXPECT_TRUE(step.MovedOnOnce());
        Popups().CloseAllPopup();
        Settle();
    }
}

// The member rows are made after the detail popup has wired its buttons, and the director wires them to the popup:
// a press on a row's button does the row's work and moves a waiting tutorial step on once.
TEST_F(GuildMembershipRules, AMemberRowsButtonDoesItsWorkAndMovesAWaitingTutorialStepOnOnce) {
    GameData::Instance()._userId = 1;
    GetGuildMemberListParamOutput members;
    members._listData.emplace_back()._userId = 5;
    auto& popup = Popups().Show<PopupGuildDetail>(PopupAnimation::None);
    popup.UpdateList(members);
    Settle();
    Node& row = popup.Find("ScrollView/Grid/5");
    const struct {
        const char* button;
        bool isMenuShown;
    } cases[] = {{"MenuBtn", true}, {"MenuList/Close2", false}};
    WaitingStep step;
    for (const auto& [button, isMenuShown] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(step.Start());
        row.Find<Button>(button).Click();
        EXPECT_EQ(row.Find("MenuList").IsActive(), isMenuShown);
        EXPECT_TRUE(step.MovedOnOnce());
    }
    Popups().CloseAllPopup();
}

}  // namespace
