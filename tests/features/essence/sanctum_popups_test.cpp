#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/essence/new_essence_endpoints.h"
#include "features/essence/popup_event_sanctum.h"
#include "features/essence/popup_invite_sanctum.h"
#include "features/essence/popup_other_sanctum_abandon.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/essence/sanctum_invitation.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/web/web_connector.h"
#include "net/web/www_request.h"
#include "platform/runtime/clock.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/world.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/base_card.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace sanctum_popups {

constexpr int kPlayer = 501;
constexpr std::int64_t kSanctum = 40;

class SanctumPopups : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        _clock = &ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 03:00:00"));
        GameData::Instance()._userId = kPlayer;
    }

    static Shared<NewEssenceData> Hold(std::int16_t state, std::int64_t sanctumIdx = kSanctum) {
        auto sanctum = MakeShared<NewEssenceData>();
        sanctum->_idx = sanctumIdx;
        sanctum->_essenceId = 1;
        sanctum->_essenceState = state;
        sanctum->_materialItemType = 206;
        sanctum->_materialItemValue = 2;
        sanctum->_makeItemType = 210;
        sanctum->_makeItemValue = 4;
        sanctum->_lastProduceTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
        sanctum->_limitTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddHours(2));
        sanctum->_userList.Add(MakeShared<NewEssenceUser>(kPlayer, 0, 7, 90, 0, 0, 0));
        Inventory::Instance()._eventEssenceList.Set(sanctumIdx, sanctum);
        return sanctum;
    }

    ManualClock* _clock = nullptr;
};

// A sanctum that is no longer held is not drawn again from the record the popup had.
TEST_F(SanctumPopups, TheEventSanctumDrawsNothingOnceItsRecordIsGone) {
    Hold(NewEssenceData::kStateOwn);
    GetEventEssenceDetailParamOutput answer;
    answer._eventEssenceIdx = kSanctum;
    auto& popup = Popups().Show<PopupEventSanctum>(PopupAnimation::None, false);
    popup.InitPopup(answer);
    const std::string time = popup.Find<Label>("Info/Time").Text();
    Inventory::Instance().RemoveEventEssence(kSanctum);
    _clock->Advance(TimeSpan::FromMinutes(3));
    popup.UpdateSanctumInfo();
    EXPECT_EQ(popup.Find<Label>("Info/Time").Text(), time);
}

// The unoccupied invitation sanctum shows both its material and its product as invitation items.
TEST_F(SanctumPopups, TheUnoccupiedInvitationShowsBothItemsAsInvitationItems) {
    Hold(NewEssenceData::kStateInvited);
    auto& popup = Popups().Show<PopupInviteSanctumOccupy>(PopupAnimation::None, false);
    popup.InitPopup(kSanctum);
    for (const char* holder : {"Info/Resource/Material", "Info/Product/Card"}) {
        const auto* card = popup.Find(holder).TryGetInChildren<BaseCard>();
        ASSERT_NE(card, nullptr) << holder;
        EXPECT_EQ(card->getCardType(), CardType::Item_Invite_Sanctum) << holder;
    }
}

// The ban time is read once the opening is done: the player whose time is over hears of it from the first frame's
// check, not from the opening's own refresh.
TEST_F(SanctumPopups, TheLeaveNoticeComesWithTheFirstFrameAfterTheOpening) {
    const auto sanctum = Hold(NewEssenceData::kStateInvitedOccupied);
    auto join = MakeShared<EventEssenceJoinTime>();
    join->_userId = kPlayer;
    join->_strJoinTime = Util::DateTimeToString(Util::GetCurrentTime().AddHours(-2));
    sanctum->_joinTimeList.Add(join);
    SetGameConfig("eventEssenceInviteBanTime", "3600");
    GetEventEssenceDetailParamOutput answer;
    answer._eventEssenceIdx = kSanctum;
    auto& popup = Popups().Show<PopupInviteSanctum>(PopupAnimation::None, false);
    popup.InitPopup(answer);
    EXPECT_FALSE(Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One"));
    RunFrames(1);
    EXPECT_TRUE(Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One"));
}

// Once the player's time is over, joining, locking and inviting do nothing, but the player's hero card still opens
// the hero picker.
TEST_F(SanctumPopups, AfterTheLeaveNoticeTheHeroCardStillOpensThePicker) {
    const auto sanctum = Hold(NewEssenceData::kStateInvitedOccupied);
    auto join = MakeShared<EventEssenceJoinTime>();
    join->_userId = kPlayer;
    join->_strJoinTime = Util::DateTimeToString(Util::GetCurrentTime().AddHours(-2));
    sanctum->_joinTimeList.Add(join);
    SetGameConfig("eventEssenceInviteBanTime", "3600");
    GetEventEssenceDetailParamOutput answer;
    answer._eventEssenceIdx = kSanctum;
    auto& place = *answer._userList.emplace_back(MakeShared<NewEssenceUserDetail>());
    place._userId = kPlayer;
    auto& popup = Popups().Show<PopupInviteSanctum>(PopupAnimation::None, false);
    popup.InitPopup(answer);
    RunFrames(1);
    ASSERT_TRUE(popup.CheckBanTime());
    auto* card = popup.Find("Places").TryGetInChildren<CharacterCard>();
    ASSERT_NE(card, nullptr);
    card->_btn->Click();
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::EventSanctumCharacter));
}

// The player's own hero card comes after the popup has wired its buttons. A press opens the hero picker; the producing
// sanctums wire the card through the director, so the press also moves a waiting tutorial step on once, while the
// invitation sanctum's card has a handler of its own and a step waiting on it stays.
TEST_F(SanctumPopups, TheOwnHeroCardOpensThePickerAndReportsOnlyWhereTheDirectorWiresIt) {
    const struct {
        const char* sanctum;
        std::function<PopupBase&()> open;
        PopupType picker;
        bool reports;
    } cases[] = {
        {"the home world's",
         []() -> PopupBase& {
             Hold(NewEssenceData::kStateOwn);
             GetEventEssenceDetailParamOutput answer;
             answer._eventEssenceIdx = kSanctum;
             auto& popup = Popups().Show<PopupEventSanctum>(PopupAnimation::None, false);
             popup.InitPopup(answer);
             return popup;
         },
         PopupType::EventSanctumCharacter, true},
        {"the other world's",
         []() -> PopupBase& {
             auto sanctum = Hold(NewEssenceData::kStateOwn);
             Inventory::Instance()._eventEssenceList.Remove(kSanctum);
             Inventory::Instance()._newEssenceList.Set(kSanctum, sanctum);
             GetNewEssenceDetailParamOutput answer;
             answer._newEssenceIdx = kSanctum;
             answer._userList.emplace_back(MakeShared<NewEssenceUserDetail>())->_userId = kPlayer;
             auto& popup = Popups().Show<PopupSanctum>(PopupAnimation::None, false);
             popup.InitPopup(answer);
             return popup;
         },
         PopupType::SacntumCharacter, true},
        {"an invitation",
         []() -> PopupBase& {
             Hold(NewEssenceData::kStateInvitedOccupied);
             GetEventEssenceDetailParamOutput answer;
             answer._eventEssenceIdx = kSanctum;
             answer._userList.emplace_back(MakeShared<NewEssenceUserDetail>())->_userId = kPlayer;
             auto& popup = Popups().Show<PopupInviteSanctum>(PopupAnimation::None, false);
             popup.InitPopup(answer);
             return popup;
         },
         PopupType::EventSanctumCharacter, false},
    };
    WaitingStep step;
    for (const auto& [sanctum, open, picker, reports] : cases) {
        SCOPED_TRACE(sanctum);
        auto* card = open().Find("Places").TryGetInChildren<CharacterCard>();
        ASSERT_NE(card, nullptr);
        Settle();
        ASSERT_TRUE(step.Start());
        card->_btn->Click();
        Settle();
        EXPECT_TRUE(Popups().IsOpenPopup(picker));
        EXPECT_TRUE(reports ? step.MovedOnOnce() : step.StillWaits());
        Popups().CloseAllPopup();
        RunFrames(3);
        Inventory::Instance()._newEssenceList.Remove(kSanctum);
    }
}

// The friends popup invites to the sanctum whose index the open invitation popup holds, else the occupation popup's.
// A full sanctum is the only stop that the two share: the invitation popup's own ban time stops neither, a missing
// design row only skips the count, and where no index is found a single invitation stops while inviting all is sent.
TEST_F(SanctumPopups, FriendsAreInvitedToTheIndexThatTheOpenPopupHolds) {
    constexpr std::int64_t kOther = 41;
    WebConnector::init();
    GameData::Instance()._userId = kPlayer;
    const auto openInvitation = [] {
        GetEventEssenceDetailParamOutput answer;
        answer._eventEssenceIdx = kSanctum;
        Popups().Show<PopupInviteSanctum>(PopupAnimation::None, false).InitPopup(answer);
    };
    const auto openOccupation = [](std::int64_t sanctumIdx) -> PopupInviteSanctumOccupy& {
        auto& popup = Popups().Show<PopupInviteSanctumOccupy>(PopupAnimation::None, false);
        popup.InitPopup(sanctumIdx);
        return popup;
    };
    struct Case {
        const char* name;
        std::function<void()> open;
        List<std::int64_t> invited, invitedAll;
        bool isFull = false;
    };
    const Case cases[] = {
        {"the player's time there is over",
         [&] {
             const auto sanctum = Hold(NewEssenceData::kStateInvitedOccupied);
             auto join = MakeShared<EventEssenceJoinTime>();
             join->_userId = kPlayer;
             join->_strJoinTime = Util::DateTimeToString(Util::GetCurrentTime().AddHours(-2));
             sanctum->_joinTimeList.Add(join);
             SetGameConfig("eventEssenceInviteBanTime", "3600");
             openInvitation();
             RunFrames(1);
             ASSERT_TRUE(Popups().GetPopupScript<PopupInviteSanctum>()->CheckBanTime());
         },
         {kSanctum},
         {kSanctum}},
        {"no design row",
         [&] {
             Hold(NewEssenceData::kStateInvitedOccupied)->_essenceId = 99;
             openInvitation();
         },
         {kSanctum},
         {kSanctum}},
        {"the invitation popup without its record, over another sanctum's occupation",
         [&] {
             Hold(NewEssenceData::kStateInvited, kOther);
             openOccupation(kOther);
             openInvitation();  // of a sanctum that is not held
         },
         {kSanctum},
         {kSanctum}},
        {"the occupation popup after leaving",
         [&] {
             Hold(NewEssenceData::kStateInvited);
             openOccupation(kSanctum)._sanctumIdx = 0;
         },
         {},
         {0}},
        {"a full sanctum",
         [&] {
             const auto sanctum = Hold(NewEssenceData::kStateInvited);
             for (int user = 1; user <= 3; ++user)
                 sanctum->_userList.Add(MakeShared<NewEssenceUser>(user, 0, 7, 90, 0, 0, 0));
             openOccupation(kSanctum);
         },
         {},
         {},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.open();
        SanctumInvitation::InviteFriend(9001, Node::Create("SelectBattle").Add<Button>());
        SanctumInvitation::InviteAll(Node::Create("InviteAll").Add<Button>());
        List<std::int64_t> invited, invitedAll;
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWRequestEventEssence>()) {
            invited.Add(www->_inputParam._eventEssenceIdx);
            www->Dispose();
        }
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWRequestEventEssenceAll>()) {
            invitedAll.Add(www->_inputParam._eventEssenceIdx);
            www->Dispose();
        }
        EXPECT_EQ(invited, test.invited);
        EXPECT_EQ(invitedAll, test.invitedAll);
        EXPECT_EQ(ToastText() == Tables().String(Texts::kSanctumFull), test.isFull);
        Popups().CloseAllPopup();
        Inventory::Instance()._eventEssenceList.Clear();
        Settle();
    }
}

// The home world's picker opens on the placed hero's card even when it lies far down the list.
TEST_F(SanctumPopups, TheHeroPickerScrollsToThePlacedHero) {
    constexpr int kSearcher = 7;
    std::int64_t last = 0;
    for (int i = 1; i <= 40; ++i) {
        auto hero = Character::Create(kSearcher);
        hero->_idx = last = 100 + i;
        Inventory::Instance()._characterList.Set(hero->_idx, hero);
    }
    const auto sanctum = Hold(NewEssenceData::kStateOwn);
    sanctum->_userList[0]->_charIdx = last;
    auto& picker = Popups().Show<PopupEventSanctumCharacter>(PopupAnimation::None, false);
    picker.InitPopupWithEventEssence(kSanctum);
    Settle();
    auto* list = picker.GetNode().TryGetInChildren<CharacterList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetViewListCount(), 40);
    const BaseCard* card = list->FindBaseCard(last);
    ASSERT_NE(card, nullptr) << "the placed hero's card is not on screen";
    EXPECT_TRUE(card->GetNode().Find("On/Select").IsActive());
    EXPECT_TRUE(list->GetSelectedDictionary().Contains(last));
}

// Closing the sanctum holds the "Yes" of its question until the answer; the popup's own "Cancel" stays as it was.
TEST_F(SanctumPopups, ClosingTheSanctumHoldsTheQuestionsYesAndNotTheCancelButton) {
    WebConnector::init();  // requests wait in their queue
    GameData::Instance()._userId = kPlayer;
    Hold(NewEssenceData::kStateOwn);
    GetWorldPramOutPutData area;
    area._idx = 30;
    area._worldId = 3;
    area._eventEssenceIdx = kSanctum;
    Inventory::Instance().SetWorld(area);
    GetEventEssenceDetailParamOutput answer;
    answer._eventEssenceIdx = kSanctum;
    auto& popup = Popups().Show<PopupEventSanctum>(PopupAnimation::None, false);
    popup.InitPopup(answer);
    Button& cancel = popup.Find<Button>("Cancel");
    popup.Message(cancel);
    Settle();
    Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
    ASSERT_NE(box, nullptr);
    Button* yes = box->GetAllInChildren<Button>().Find([](Button* each) { return each->Name() == "Yes"; });
    ASSERT_NE(yes, nullptr);
    TapSettled(yes->GetNode());
    ASSERT_NE(WebConnector::Instance().GetNode().TryGet<WWWCloseEventEssence>(), nullptr);
    EXPECT_TRUE(cancel.IsEnabled());
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
}

// Leaving the unoccupied invitation does not silence its buttons: a finder whose sanctum no area holds sends
// nothing, and "Cancel" then asks again.
TEST_F(SanctumPopups, TheUnoccupiedInvitationStillAsksAfterALeave) {
    WebConnector::init();  // requests wait in their queue
    Hold(NewEssenceData::kStateInvited);
    auto& popup = Popups().Show<PopupInviteSanctumOccupy>(PopupAnimation::None, false);
    popup.InitPopup(kSanctum);
    const auto named = [](const Node& root, std::string_view name) {
        return root.GetAllInChildren<Button>().Find([&](Button* each) { return each->Name() == name; });
    };
    Button* cancel = named(popup.GetNode(), "Cancel");
    ASSERT_NE(cancel, nullptr);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        popup.Message(*cancel);
        Settle();
        Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
        ASSERT_NE(box, nullptr);
        Button* yes = named(*box, "Yes");
        ASSERT_NE(yes, nullptr);
        TapSettled(yes->GetNode());
        EXPECT_EQ(popup._sanctumIdx, 0);
        EXPECT_EQ(WebConnector::Instance().GetNode().TryGet<WWWData>(), nullptr);
    }
}

// The other world's sanctums ask only for production, excavation or transport: a field stat they do not know leaves
// the requirement unwritten and counts as nothing.
TEST_F(SanctumPopups, TheOtherWorldPickerKnowsOnlyTheManagementStats) {
    auto hero = Character::Create(1);
    hero->_idx = 7;
    Inventory::Instance()._characterList.Set(hero->_idx, hero);
    auto sanctum = Hold(NewEssenceData::kStateOwn);
    Inventory::Instance()._eventEssenceList.Remove(kSanctum);
    sanctum->_needStatType = NewEssenceData::StatType::Mobility;
    Inventory::Instance()._newEssenceList.Set(kSanctum, sanctum);
    auto& picker = Popups().Show<PopupSacntumCharacter>(PopupAnimation::None, false);
    picker.InitPopupWithSanctum(kSanctum);
    EXPECT_EQ(picker.Find<Label>("Info/Preview/Type").Text(), "");
    Tap(*picker.GetNode().TryFindDeep("Setting"));
    EXPECT_EQ(ToastText(), Tables().String(Texts::kStatsTooLow));
}

// Both hero pickers are left only by the frame's "Close": the shared panel has no way back of its own.
TEST_F(SanctumPopups, BothHeroPickersCloseOnlyByTheFrame) {
    Hold(NewEssenceData::kStateOwn);
    Inventory::Instance()._newEssenceList.Set(kSanctum, Hold(NewEssenceData::kStateOwn));
    struct Case {
        PopupType type;
        const char* name;
        std::function<PopupBase*()> open;
    };
    const Case cases[] = {
        {PopupType::EventSanctumCharacter, "home world",
         [] {
             auto& picker = Popups().Show<PopupEventSanctumCharacter>(PopupAnimation::None, false);
             picker.InitPopupWithEventEssence(kSanctum);
             return static_cast<PopupBase*>(&picker);
         }},
        {PopupType::SacntumCharacter, "other world",
         [] {
             auto& picker = Popups().Show<PopupSacntumCharacter>(PopupAnimation::None, false);
             picker.InitPopupWithSanctum(kSanctum);
             return static_cast<PopupBase*>(&picker);
         }},
    };
    for (const Case& each : cases) {
        PopupBase& picker = *each.open();
        const auto buttons = picker.GetNode().GetAllInChildren<Button>();
        EXPECT_FALSE(buttons.Find([](Button* b) { return b->Name() == "No"; })) << each.name;
        EXPECT_TRUE(buttons.Find([](Button* b) { return b->Name() == "Setting"; })) << each.name;
        Button* close = buttons.Find([](Button* b) { return b->Name() == "Close"; });
        ASSERT_TRUE(close) << each.name;
        TapSettled(close->GetNode());
        EXPECT_FALSE(Popups().IsOpenPopup(each.type)) << each.name;
    }
}

// The other world's hero tool tip is raised by the depth of the list's scroll panel, which draws in the popup's layer.
TEST_F(SanctumPopups, TheOtherWorldPickersToolTipIsRaisedByTheListsDepth) {
    auto sanctum = Hold(NewEssenceData::kStateOwn);
    Inventory::Instance()._eventEssenceList.Remove(kSanctum);
    Inventory::Instance()._newEssenceList.Set(kSanctum, sanctum);
    auto& picker = Popups().Show<PopupSacntumCharacter>(PopupAnimation::None, false);
    picker.InitPopupWithSanctum(kSanctum);
    const int depth = picker.Find<Panel>("PositionCharacterList/CharacterList/ScrollView").Depth();
    EXPECT_EQ(depth, picker.GetNode().Get<Panel>().Depth());
    EXPECT_EQ(picker.GetNode().Get<CharacterCardToolTip>()._panelDepth, depth + 10);
}

// The home world's picker writes the stat lines of a search hero as well as a steward's; the other world's, whose
// sanctums ask only for management stats, writes a steward's alone and leaves a search hero's lines as they stood.
TEST_F(SanctumPopups, OnlyTheHomeWorldPickerWritesASearchHerosStatLines) {
    constexpr int kSearchHero = 7, kSteward = 10;
    struct Case {
        bool isOtherWorld;
        int designId;
        int firstLine;  // the text of the first line, 0 when it stays unwritten
    };
    for (const Case& each : {Case{false, kSearchHero, 25008}, Case{false, kSteward, 25011}, Case{true, kSearchHero, 0},
                             Case{true, kSteward, 25011}}) {
        SCOPED_TRACE(Format("other world {0}, hero {1}", each.isOtherWorld, each.designId));
        Popups().CloseAllPopup();
        RunFrames(3);
        auto hero = Character::Create(each.designId);
        hero->_idx = 7;
        Inventory::Instance()._characterList.Set(hero->_idx, hero);
        auto sanctum = Hold(NewEssenceData::kStateOwn);
        PopupBase* picker = nullptr;
        if (each.isOtherWorld) {
            Inventory::Instance()._eventEssenceList.Remove(kSanctum);
            Inventory::Instance()._newEssenceList.Set(kSanctum, sanctum);
            auto& popup = Popups().Show<PopupSacntumCharacter>(PopupAnimation::None, false);
            popup.InitPopupWithSanctum(kSanctum);
            picker = &popup;
        } else {
            auto& popup = Popups().Show<PopupEventSanctumCharacter>(PopupAnimation::None, false);
            popup.InitPopupWithEventEssence(kSanctum);
            picker = &popup;
        }
        ASSERT_TRUE(picker->Find("Info/Preview").IsActive()) << "the placed hero is chosen";
        EXPECT_EQ(picker->Find<Label>("Info/Stat/StatName1").Text(),
                  each.firstLine ? Tables().String(each.firstLine) : "");
        EXPECT_EQ(picker->Find<Label>("Info/Stat/StatName1/Stat1").Text().empty(), each.firstLine == 0);
    }
}

// A changed hero is drawn again in the other world's picker, which reads the hero's new record; the home world's
// picker is not told and keeps the record that it showed.
TEST_F(SanctumPopups, AChangedHeroIsDrawnAgainOnlyInTheOtherWorldsPicker) {
    for (const bool isOtherWorld : {false, true}) {
        SCOPED_TRACE(Format("other world {0}", isOtherWorld));
        Popups().CloseAllPopup();
        RunFrames(3);
        const auto placeHero = [] {
            auto hero = Character::Create(10);
            hero->_idx = 7;
            Inventory::Instance()._characterList.Set(hero->_idx, hero);
            return hero;
        };
        const auto shown = placeHero();
        auto sanctum = Hold(NewEssenceData::kStateOwn);
        PopupBase* picker = nullptr;
        if (isOtherWorld) {
            Inventory::Instance()._eventEssenceList.Remove(kSanctum);
            Inventory::Instance()._newEssenceList.Set(kSanctum, sanctum);
            auto& popup = Popups().Show<PopupSacntumCharacter>(PopupAnimation::None, false);
            popup.InitPopupWithSanctum(kSanctum);
            picker = &popup;
        } else {
            auto& popup = Popups().Show<PopupEventSanctumCharacter>(PopupAnimation::None, false);
            popup.InitPopupWithEventEssence(kSanctum);
            picker = &popup;
        }
        const auto* card = picker->Find("Info/Card").TryGetInChildren<BaseCard>();
        ASSERT_TRUE(card && card->_data.Get() == shown.Get());
        const auto changed = placeHero();
        SceneDirector::Instance().UpdateCharacterInfo(changed->_idx);
        card = picker->Find("Info/Card").TryGetInChildren<BaseCard>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->_data.Get() == changed.Get(), isOtherWorld);
    }
}

// An other-world sanctum opened by a player who takes no part in it: its productions show, its places and shares do
// not. A player with a place sees the places that the details reach, and no share under the others.
TEST_F(SanctumPopups, TheOtherWorldSanctumDrawsPlacesOnlyForAParticipant) {
    struct Case {
        const char* name;
        bool takesPart;
        int details;
        List<bool> shares;  // whether each of the four places shows a share
    };
    for (const Case& each : {Case{"outsider", false, 4, {false, false, false, false}},
                             Case{"two of four detailed", true, 2, {true, true, false, false}}}) {
        Popups().CloseAllPopup();
        RunFrames(3);
        auto sanctum = Hold(NewEssenceData::kStateOwn);
        Inventory::Instance()._eventEssenceList.Remove(kSanctum);
        Inventory::Instance()._newEssenceList.Set(kSanctum, sanctum);
        if (!each.takesPart) sanctum->_userList[0]->_userId = kPlayer + 1;
        GetNewEssenceDetailParamOutput answer;
        answer._newEssenceIdx = kSanctum;
        for (int i = 0; i < each.details; ++i) {
            auto detail = MakeShared<NewEssenceUserDetail>();
            detail->_slot = i;
            if (i == 0) detail->_userId = sanctum->_userList[0]->_userId;
            answer._userList.Add(detail);
        }
        auto& popup = Popups().Show<PopupSanctum>(PopupAnimation::None, false);
        popup.InitPopup(answer);
        EXPECT_NE(popup.Find<Label>("Info/Count").Text(), "") << each.name;
        EXPECT_NE(popup.Find<Label>("Info/Amount").Text(), "") << each.name;
        const Node& places = popup.Find("Places/4");
        EXPECT_EQ(places.IsActive(), each.takesPart) << each.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(places.Find(Format("Place{0}/Share", i + 1)).IsActive(), each.shares[i])
                << each.name << ", place " << i + 1;
        }
        int shown = 0;
        for (const Node* group : popup.Find("Places").Children()) shown += group->IsActive() ? 1 : 0;
        EXPECT_EQ(shown, each.takesPart ? 1 : 0) << each.name << ": nothing stands in for the places";
    }
}

// The abandon filter lets the chosen sanctums and their new marks go before it asks the server to close them, so a
// refused request leaves them gone until the next list of held sanctums brings them back.
TEST_F(SanctumPopups, TheAbandonFilterLetsTheChosenSanctumsGoBeforeTheRequest) {
    constexpr int kWorld = 3;
    WebConnector::init();
    auto sanctum = Hold(NewEssenceData::kStateOwn);
    Inventory& inventory = Inventory::Instance();
    inventory._eventEssenceList.Remove(kSanctum);
    sanctum->_userList.clear();
    inventory._newEssenceList.Set(kSanctum, sanctum);
    GameData::Instance().AddSanctumNew(kSanctum);
    TilePramOutPutData tile;
    tile._idx = 80;
    tile._worldId = kWorld;
    tile._tileId = 108;
    tile._newEssenceIdx = kSanctum;
    tile._newEssenceId = 1;
    inventory.SetOtherWorldTile(tile);
    GetOtherTownParamOutput town;
    town._worldId = kWorld;
    inventory.SetOtherTownParam(town);

    auto& popup = Popups().Show<PopupOtherSanctumAbandon>(PopupAnimation::None, false);
    popup.InitPopup();
    Tap(popup.Find("Filter/Button1"));
    Tap(popup.Find("OK"));
    const Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
    ASSERT_NE(box, nullptr) << "a sanctum with a new mark is asked about";
    EXPECT_TRUE(inventory.GetNewEssence(kSanctum));
    TapSettled(*box->TryFindDeep("Yes"));
    const auto sent = WebConnector::Instance().GetNode().GetAllInChildren<WWWCloseNewEssenceMulti>();
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_EQ(sent[0]->_inputParam._tileIdxList, List<std::int64_t>{80});
    EXPECT_FALSE(inventory.GetNewEssence(kSanctum));
    EXPECT_FALSE(GameData::Instance().GetSanctumNew(kSanctum));
    sent[0]->Dispose();
    Popups().CloseAllPopup();
    Settle();
}

}  // namespace sanctum_popups
}  // namespace
