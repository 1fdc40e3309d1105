#include "features/essence/popup_invite_sanctum.h"
#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "state/game_data.h"
#include "state/records/new_essence.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace invitation_list {

constexpr int kPlayer = 501;
constexpr std::int64_t kSanctum = 40;

/// Two accepted invitations to one sanctum that waits for its occupation, which the player left an hour ago.
class InvitationList : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 03:00:00"));
        GameData& account = GameData::Instance();
        account._userId = kPlayer;
        auto sanctum = MakeShared<NewEssenceData>();
        sanctum->_idx = kSanctum;
        sanctum->_essenceId = 1;
        sanctum->_essenceState = NewEssenceData::kStateInvited;
        sanctum->_limitTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddHours(2));
        auto join = MakeShared<EventEssenceJoinTime>();
        join->_userId = kPlayer;
        join->_strJoinTime = Util::DateTimeToString(Util::GetCurrentTime().AddHours(-1));
        sanctum->_joinTimeList.Add(join);
        for (const std::int64_t idx : {1, 2}) {
            auto request = MakeShared<EventEssenceRequestData>();
            request->_idx = idx;
            request->_eseenceIdx = kSanctum;
            request->_otherUserId = 9000 + static_cast<int>(idx);
            request->_isAccept = true;
            request->_strBlockTime = Util::DateTimeToString(Util::GetCurrentTime().AddHours(-2));
            account._eventEssenceInviteRequestList.Set(idx, request);
        }
        account._eventEssenceInviteRequestDataList.Set(kSanctum, sanctum);
        SetGameConfig("eventEssenceInviteBanTime", "0");
    }

    static PopupInviteSanctumList& Open() {
        auto& list = Popups().Show<PopupInviteSanctumList>(PopupAnimation::None, false);
        list.InitPopup();
        return list;
    }
};

// Whatever the ban time and the state, an invitation whose player left longer ago than the ban time offers only its
// closing; the time still left for the occupation does not take that away.
TEST_F(InvitationList, ALeftInvitationOffersItsClosingWhileTheOccupationWaits) {
    PopupInviteSanctumList& list = Open();
    for (const char* slot : {"Slots/1/Item/Card", "Slots/2/Item/Card"}) {
        EXPECT_TRUE(list.Find(slot).Find("NotOccupy").IsActive()) << slot;
        EXPECT_TRUE(list.Find(slot).Find("NoReward").IsActive()) << slot;
    }
}

// The request for the lists goes out with a waiting popup that neither animates nor dims the screen.
TEST_F(InvitationList, TheWaitForTheListsComesWithoutAnimationOrLock) {
    Open();
    Node* wait = Popups().GetPopup(PopupType::InteractionWait);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Parent(), &Popups().GetNode()) << "held in a lock";
}

// A collected amount rises over every slot that shows the sanctum.
TEST_F(InvitationList, TheCollectedAmountRisesOverEverySlotOfTheSanctum) {
    PopupInviteSanctumList& list = Open();
    list.AddNewEssenceProduction(kSanctum, 210, 5);
    int rewards = 0;
    for (const Node* child : list.GetNode().Children()) rewards += child->TryFind("Reward/Label") != nullptr;
    EXPECT_EQ(rewards, 2);
}

}  // namespace invitation_list
}  // namespace
