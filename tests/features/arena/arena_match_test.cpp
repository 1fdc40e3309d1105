/*
 * Plays the arena's popups as a player would: the search, the ready screen, the battle request and
 * the automatic run, then the defence party and the grade list. A search popup repeats its request
 * until a rival is found and gives way to the ready screen, which sends the battle; PopupPvpAuto
 * takes the same steps by delayed calls. The screens share state through GameData, Global and the
 * popup manager, so the tests read results there. Run() lets delays pass and Settle() lets answers
 * arrive, so the order of these calls decides what has happened at each check.
 */
#include "app/global.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/popup_pvp.h"
#include "features/arena/popup_pvp_auto.h"
#include "features/arena/popup_pvp_grade_info.h"
#include "features/arena/popup_pvp_party_change.h"
#include "features/arena/popup_pvp_ready.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/tutorial/tutorial.h"
#include "support/game/account.h"
#include "support/game/waiting_step.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

namespace {

using MatchType = PopupPvpReady::eMatchType;
using Consume = PvpMatchingInput::eConsumeType;

/// The ready screen, with a hand on the party that the player would pick.
class ReadyProbe : public PopupPvpReady {
public:
    // Replaces the selection as it stands, so a test can hand over a double, too many heroes or a
    // short party.
    void Pick(List<Shared<BaseObject>> party) { _selectList = std::move(party); }
};

class ArenaMatch : public VeteranTest {
protected:
    ArenaMatch() {
        Exchange<WWWGetPvpMyRank>([](auto&) {});
        TakePosts();
        // A run ends when a tutorial starts, and the ready screen may start the monsters' one.
        Inventory::Instance()._tutorialList.Add(static_cast<int>(TutorialGroup::BattleMonster));
    }

    PopupPvpSearching& Search(MatchType type = MatchType::pvp, int otherUserId = 0) {
        auto& popup = Popups().Show<PopupPvpSearching>(PopupAnimation::None, false);
        popup.InitPopup(type, Consume::ap, 0, otherUserId);
        return popup;
    }

    /// A match found by the stand-in, for a ready screen of its own.
    MatchInfo Matched() {
        auto& www = WebConnector::Instance().Add<WWWPvpMatching>();
        www._inputParam._consumeType = Consume::ap;
        www._inputParam._reqCount = 2;
        MatchInfo match;
        www._callBack = [&](WWWData& answered) {
            match = static_cast<WWWPvpMatching&>(answered)._outputParam._matchInfo;
        };
        www.Req();
        Settle();
        Run(0.5f);
        return match;
    }

    ReadyProbe& Ready(const MatchInfo& match) {
        auto& popup = Popups().Show<ReadyProbe>(PopupAnimation::None, false);
        popup.InitPopup(MatchType::pvp, match);
        return popup;
    }

    static PopupPvpAuto& StartRun() {
        // The two flags mark a run as under way; ending it by CancelAuto() or by closing the arena
        // clears them both.
        GameData::Instance()._isAutoPVP = GameData::Instance()._isAutoPVPStart = true;
        auto& run = Popups().Show<PopupPvpAuto>(PopupAnimation::None, false);
        run.InitPopup(PopupPvpAuto::Type::Normal);
        return run;
    }

    static List<Shared<BaseObject>> Heroes() {
        // Widened to BaseObject because a party holds heroes and a monster in one list.
        return Inventory::Instance().getCharacterList(Inventory::CharacterListSort::Attack).Map([](const auto& hero) {
            return Shared<BaseObject>(hero);
        });
    }

    static List<Shared<BaseObject>> First(const List<Shared<BaseObject>>& units, int count) {
        return List<Shared<BaseObject>>(units.begin(), units.begin() + count);
    }

    static const MatchInfo* SentMatch() {
        // Null means that no ranking battle was sent, or that another kind of request is held. The
        // result points into the request that Global holds and lasts no longer than it.
        const auto* www = dynamic_cast<const WWWBattlePvp*>(Global::Instance()._battleWWWData.Get());
        return www ? &www->_inputParam._matchInfo : nullptr;
    }

    // Hands the button straight to the popup's handler, without a real click; the test of the
    // switches and slot cards uses Click() instead, since there the wiring itself matters.
    static void Press(PopupBase& popup, std::string_view path) { popup.Message(popup.Find<Button>(path)); }

    GameData& _account = GameData::Instance();
};

TEST_F(ArenaMatch, ASearchAsksAgainFiveSecondsAfterEachWaitingAnswerAndTheEighthAsksToStop) {
    _standIn.Tell({"fail", "pvpMatching/", "json", R"({"_result":1,"_matchInfo":{"_state":0}})"});
    auto& popup = Search();
    // The wait is five seconds: 4 s after an answer there must be no new request, and 1.2 s more
    // passes the mark at 5.2 s. With seven ordinary requests, the last pass ends by sending the
    // eighth.
    for (int sent = 1; sent <= PopupPvpSearching::kLastOrdinaryRequest; ++sent) {
        Settle();
        EXPECT_EQ(popup.RequestCount(), sent);
        Run(4);
        EXPECT_EQ(popup.RequestCount(), sent) << "too early after request " << sent;
        // Has to happen before the last 1.2 s, since the eighth request must get the server's
        // ordinary answer and not the forced waiting one.
        if (sent == PopupPvpSearching::kLastOrdinaryRequest) _standIn.Tell({"up"});
        Run(1.2f);
    }
    // Without the stop flag the stand-in would have found a rival.
    Settle();
    Run(0.5f);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpSearching));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpReady));
    EXPECT_EQ(_standIn.Tell({"count", "pvpMatching/"}), "8");
}

TEST_F(ArenaMatch, StoppingWaitsForTheAnswerInFlightAndSendsOneStoppingRequest) {
    auto& popup = Search();
    // Pressed before Settle(), while the first request is still unanswered. The popup must wait
    // out the usual five seconds, 4.8 s and then 0.4 s, and let its second request carry the stop.
    Press(popup, "Close");
    EXPECT_TRUE(popup.IsOpen()) << "the search ends only when the server says so";
    Settle();
    Run(4.8f);
    EXPECT_EQ(popup.RequestCount(), 1);
    Run(0.4f);
    Settle();
    // Longer than a five-second wait, so a third request would show in the count.
    Run(6);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpSearching));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpReady)) << "the second request carried the stop";
    EXPECT_EQ(_standIn.Tell({"count", "pvpMatching/"}), "2");
}

TEST_F(ArenaMatch, AMatchOpensTheReadyScreenAndJoinsTheRecentOpponents) {
    // Five opponents fill the queue, so the new one pushes out the 1.
    _account._pvpMatchingQueue = {1, 2, 3, 4, 5};
    Search();
    Settle();
    // The first answer says wait; 5.5 s lets the second request go out, and that one finds the
    // rival.
    Run(5.5f);
    Settle();
    auto* ready = Popups().GetPopupScript<PopupPvpReady>();
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpSearching));
    const int rival = ready->Match()._otherUserId;
    EXPECT_EQ(_account._pvpMatchingQueue, (std::deque<std::int64_t>{2, 3, 4, 5, rival})) << "the oldest leaves";
    const int changes = Tables().GameConfigInt("RANKING_MATCHCHANGE");
    EXPECT_EQ(ready->Find<Label>("Renewal/Label").Text(), Format(Tables().String(58027), changes, changes));
    EXPECT_FALSE(ready->Find("RenewalCash").IsActive());
}

TEST_F(ArenaMatch, WithoutAFreeRenewalTheReadyScreenOffersOneAtTheCashPrice) {
    const MatchInfo match = Matched();
    // Set after Matched(), whose completed search fills this counter. It runs one above the free
    // renewals, so 1 leaves none.
    _account._pvpRefreshCount = 1;
    auto& ready = Ready(match);
    EXPECT_FALSE(ready.Find("Renewal").IsActive());
    ASSERT_TRUE(ready.Find("RenewalCash").IsActive());
    EXPECT_EQ(ready.Find<Label>("RenewalCash/Label").Text(),
              std::to_string(Tables().GameConfigInt("RANKING_CHANGEPRICE")));
}

TEST_F(ArenaMatch, TheBattleSendsEachHeroOnceAndAtMostFiveWithTheMonster) {
    const MatchInfo match = Matched();
    ASSERT_EQ(match._state, MatchInfo::eState::completed);
    auto& ready = Ready(match);
    List<Shared<BaseObject>> heroes = Heroes();
    ASSERT_GE(heroes.Count(), 6);
    const auto monster = Inventory::Instance().getMonsterList(Inventory::MonsterListSort::Attack)[0];
    // Eight picks come down to six units: the second heroes[0] is dropped as a double and
    // heroes[5] as the sixth hero, while the monster travels in its own slot.
    ready.Pick({heroes[0], heroes[0], heroes[1], heroes[2], heroes[3], heroes[4], heroes[5], monster});
    ready.onBattle();
    const MatchInfo* sent = SentMatch();
    ASSERT_NE(sent, nullptr);
    List<std::int64_t> slots;
    // The cast is there to call HeroSlots() through a pointer to const; the slots are only read.
    for (const auto* slot : const_cast<MatchInfo*>(sent)->HeroSlots()) slots.Add((*slot)->_idx);
    EXPECT_EQ(slots, (List<std::int64_t>{heroes[0]->_idx, heroes[1]->_idx, heroes[2]->_idx, heroes[3]->_idx,
                                         heroes[4]->_idx}));
    EXPECT_EQ(sent->_monSlot1->_idx, monster->_idx);
    EXPECT_FALSE(_account._isBattlePVE);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpReady));
}

TEST_F(ArenaMatch, ACallReadyFightsAFullPartyAndEndsTheRunForAShortOne) {
    for (const bool isFull : {true, false}) {
        // Raised as a marker: starting the arena battle clears it, so a flag still up means that
        // no battle began.
        _account._isBattlePVE = true;
        const MatchInfo match = Matched();
        auto& run = StartRun();
        auto& ready = Ready(match);
        const List<Shared<BaseObject>> heroes = Heroes();
        ready.Pick(First(heroes, isFull ? 5 : 4));
        EXPECT_TRUE(run.IsDelayed(&PopupPvpAuto::CallReady));
        Run(2.2f);
        EXPECT_EQ(_account._isBattlePVE, !isFull) << "the battle starts only with five";
        EXPECT_EQ(Popups().IsOpenPopup(PopupType::PvpReady), !isFull) << "a short party stays for the player";
        if (!isFull) {
            EXPECT_FALSE(_account._isAutoPVP);
            EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpAuto));
        }
        // The two cases leave different popups open, and one left behind would be found by the
        // next pass.
        Popups().Close(PopupType::PvpReady, PopupAnimation::None);
        Popups().Close(PopupType::PvpAuto, PopupAnimation::None);
        Settle();
    }
}

TEST_F(ArenaMatch, ClosingTheReadyScreenDropsTheRunsWaitingStepAndClosingTheArenaLeavesIt) {
    auto& run = StartRun();
    auto& ready = Ready(Matched());
    ready.Pick(First(Heroes(), 5));
    Press(ready, "Close");
    EXPECT_FALSE(run.IsDelayed(&PopupPvpAuto::CallReady));
    // Well past the 2.2 s within which the step fires when the screen stays open.
    Run(3);
    EXPECT_EQ(SentMatch(), nullptr) << "no battle starts from a closed screen";

    // Queued by hand to show the difference: closing the arena clears the run's flags, yet this
    // step stays queued and opens a search.
    run.Delay(PopupPvpAuto::kStepDelay, &PopupPvpAuto::GotoSearching);
    auto& arena = Popups().Show<PopupPvp>(PopupAnimation::None, false);
    arena.InitPopup();
    Press(arena, "Close");
    EXPECT_FALSE(_account._isAutoPVP || _account._isAutoPVPStart);
    EXPECT_TRUE(run.IsDelayed(&PopupPvpAuto::GotoSearching)) << "closing the arena leaves the run's popup alone";
    Run(3);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::PvpSearching));
}

TEST_F(ArenaMatch, StoppingARunTellsItsBattlesAndEndsIt) {
    StartRun();
    _account._autoPVPCount = 3;
    _account._autoPVPWinCount = 2;
    _account._autoPVPLoseCount = 1;
    PopupPvpAuto::CancelAuto(true);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpAuto));
    EXPECT_FALSE(_account._isAutoPVP || _account._isAutoPVPStart);
    EXPECT_EQ(_account._autoPVPCount, 0);
    Node* box = Util::FindChildRecursive(MsgBox::Instance().GetNode(), "Msg_MsgBox_One");
    ASSERT_NE(box, nullptr);
    // CancelAuto() also sets the battle count to 0, so the message has to be put together from the
    // figures before they are cleared.
    EXPECT_EQ(box->Find<Label>("Msg").Text(), Format(Tables().String(58484), 3, 2, 1, 0));
}

TEST_F(ArenaMatch, TheDefenceHoldsFiveAndIsSavedStrongestFirst) {
    auto& popup = Popups().Show<PopupPvpPartyChange>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    ASSERT_EQ(popup.Party().Count(), 5);
    EXPECT_TRUE(popup.Party().back().As<Monster>()) << "the monster stands last";
    const List<Shared<BaseObject>> heroes = Heroes();
    const auto outsider = heroes.Find([&](const auto& hero) { return !popup.Party().Contains(hero); });
    popup.SelectCard(outsider, true);
    EXPECT_EQ(popup.Party().Count(), 5) << "a sixth is refused";
    EXPECT_FALSE(popup.Party().Contains(outsider));

    // Taken out and put back, the weakest hero still goes after the stronger ones.
    const Shared<BaseObject> weakest = popup.Party()[3];
    // Putting a unit back must restore the order of the party: merely appended, the hero would
    // follow the monster and miss the fourth slot.
    popup.SelectCard(weakest, false);
    popup.SelectCard(weakest, true);
    Press(popup, "BattleStart");
    Settle();
    const PvpParty& saved = *_account._pvpParty;
    const auto& party = popup.Party();
    EXPECT_EQ((List<std::int64_t>{saved._characterIdx1, saved._characterIdx2, saved._characterIdx3,
                                  saved._characterIdx4, saved._monsterIdx1}),
              party.Map([](const auto& unit) { return unit->_idx; }));
    EXPECT_EQ(saved._characterIdx4, weakest->_idx);
}

// The strips' switches and the party's slot cards are made after the popup has wired its buttons and are routed to it
// alone: a press shows the other strip or gives the unit back, and a waiting tutorial step keeps waiting.
TEST_F(ArenaMatch, TheDefencesSwitchesAndSlotCardsDoTheirWorkWithoutMovingAWaitingStepOn) {
    auto& popup = Popups().Show<PopupPvpPartyChange>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    ASSERT_EQ(popup.Party().Count(), 5);
    Node& heroes = *popup.Find("ObjectList").Children()[0];
    Node& monsters = *popup.Find("ObjectList").Children()[1];
    WaitingStep step;
    const struct {
        Node& strip;
        const char* button;
        bool showsHeroes;
    } switches[] = {{heroes, "Monster", false}, {monsters, "Character", true}};
    // The order matters: each switch is pressed on the strip that is showing, and the second
    // brings back the hero strip, whose animation is waited for next.
    for (const auto& [strip, button, showsHeroes] : switches) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(step.Start());
        strip.Find<Button>(Format("Button/{0}", button)).Click();
        EXPECT_TRUE(step.StillWaits());
        EXPECT_EQ(heroes.IsActive(), showsHeroes);
        EXPECT_EQ(monsters.IsActive(), !showsHeroes);
    }
    Run(2.f);  // The hero strip's fly-in holds the slot cards' presses.
    ASSERT_FALSE(heroes.Get<ObjectListBottom>().IsCardAnimation());

    // The monster stands last, in the fifth slot; a hero stands first.
    for (const int place : {4, 0}) {
        SCOPED_TRACE(place);
        // The last place is emptied first. Taking the hero out before it would leave four units
        // and nothing at index 4.
        const Shared<BaseObject> unit = popup.Party()[place];
        ASSERT_TRUE(step.Start());
        popup.Find(Format("Character/Grid/{0}", place)).GetAllInChildren<Button>().Get(0)->Click();
        EXPECT_TRUE(step.StillWaits());
        EXPECT_FALSE(popup.Party().Contains(unit));
    }
    EXPECT_EQ(popup.Party().Count(), 3);
}

// Both party screens put their strips one above themselves, and each strip raises its tool tip by as much, which then
// draws at that depth as it stands; the ready screen's skill tool tip is given no raise.
TEST_F(ArenaMatch, ThePartyScreensStripsRaiseTheirToolTipsOneAboveThePopup) {
    const MatchInfo match = Matched();
    auto& defence = Popups().Show<PopupPvpPartyChange>(PopupAnimation::None, false);
    defence.InitPopup();
    auto& ready = Ready(match);
    for (const PopupBase* popup : List<const PopupBase*>{&defence, &ready}) {
        SCOPED_TRACE(popup->GetNode().Name());
        const Node& node = popup->GetNode();
        // Measured on the popup itself, so the check holds at whatever depth each one is opened.
        const int strip = Modal::DepthOf(node) + 1;
        const auto lists = node.GetAllInChildren<ObjectListBottom>();
        ASSERT_EQ(lists.Count(), 2);
        for (const ObjectListBottom* list : lists) EXPECT_EQ(list->Find<Panel>("ScrollView").Depth(), strip);
        for (const BaseCardToolTip* toolTip :
             List<const BaseCardToolTip*>{&node.Get<CharacterCardToolTip>(), &node.Get<MonsterCardToolTip>()}) {
            // 10 is the depth of a tool tip without a raise, as the skill tool tip shows below; a
            // strip at depth 21 would give 31.
            EXPECT_EQ(toolTip->_panelDepth, 10 + strip);
        }
    }
    const auto& skills = ready.GetNode().Get<SkillCardToolTip>();
    EXPECT_EQ(skills._panelDepth, 10);
}

TEST_F(ArenaMatch, GradesAreListedHighestFirstInAlternateBands) {
    auto& popup = Popups().Show<PopupPvpGradeInfo>(PopupAnimation::None, false);
    popup.InitPopup();
    // The children are read in grid order, so the lists check the sequence as well as the names:
    // Grade5 is white, Grade4 black, and so on by turns.
    List<std::string> names, sprites;
    for (Node* row : popup.Find("ScrollView/Grid").Children()) {
        names.Add(row->Name());
        sprites.Add(row->Find<Sprite>("Background").SpriteName());
    }
    EXPECT_EQ(names, (List<std::string>{"Grade5", "Grade4", "Grade3", "Grade2", "Grade1"}));
    EXPECT_EQ(sprites, (List<std::string>{"sub-shadowbase-white", "sub-shadowbase-black", "sub-shadowbase-white",
                                          "sub-shadowbase-black", "sub-shadowbase-white"}));
}

}  // namespace
