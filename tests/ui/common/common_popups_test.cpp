/*
 * Drives a deletion popup, the user name check and the player search popup by what a player would
 * see. For a deletion, InitPopup takes the callback and the warnings, taps then answer the
 * questions, and a list gathers what reaches the callback. The name rules are called directly
 * while the config pattern and the word table are changed under them.
 */
#include "design/core/messages/design_prohibited_words.h"
#include "foundation/user_name.h"
#include "platform/animation/clip.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "ui/common/popup_delete_object_confirm.h"
#include "ui/common/popup_input.h"
#include "ui/popup/popup_manager.h"

namespace {

using CommonPopups = ScreenTest;

// Each warning costs one Yes, and the first Close ends the whole affair with false: for equipItem
// and leader, Yes then Close gives the single answer false.
TEST_F(CommonPopups, DeletionIsAnsweredOnceAfterTheLastQuestion) {
    using enum CheckDeleteObject::eCheckType;
    const struct {
        PopupDeleteObjectConfirm::Warnings warnings;
        List<std::string> presses;
        bool answer;
    } cases[] = {{{equipItem}, {"Yes"}, true},
                 {{equipItem, leader}, {"Yes", "Yes"}, true},
                 {{equipItem, leader}, {"Yes", "Close"}, false},
                 {{equipItem, leader}, {"Close"}, false},
                 {{leader}, {"Yes"}, true}};
    for (const auto& [warnings, presses, answer] : cases) {
        List<int> answers;
        // The question is still open when it answers, so whatever the answer opens comes above it.
        Popups().Show<PopupDeleteObjectConfirm>().InitPopup(
            [&](bool yes) { answers.Add(yes && Popups().IsOpenPopup(PopupType::DeleteObjectConfirm)); }, warnings);
        // The popup is looked up anew for every press, since the leader's question comes up as
        // another popup of the same type.
        for (const std::string& name : presses)
            TapSettled(Popups().GetPopup(PopupType::DeleteObjectConfirm)->Find(name));
        EXPECT_THAT(answers, testing::ElementsAre(answer));
        EXPECT_FALSE(Popups().CheckOpenPopup());
    }
}

TEST_F(CommonPopups, ADeletionWithoutLinesGoesAheadOrAsksOnlyOfTheLeader) {
    using enum CheckDeleteObject::eCheckType;
    List<int> answers;
    auto& plain = Popups().Show<PopupDeleteObjectConfirm>();
    // With nothing to warn of, InitPopup itself answers true and leaves the popup open, so it is
    // closed by hand below.
    plain.InitPopup([&](bool yes) { answers.Add(yes); }, {none});
    EXPECT_THAT(answers, testing::ElementsAre(true));
    EXPECT_TRUE(plain.IsOpen());
    Popups().Close(PopupType::DeleteObjectConfirm);
    Settle();

    // The first question leaves with its own clip while the leader's comes in.
    Handle<PopupDeleteObjectConfirm> first = Popups().Show<PopupDeleteObjectConfirm>();
    first->InitPopup([&](bool yes) { answers.Add(yes); }, {leader});
    RunFrames();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsOpen());
    EXPECT_TRUE(first->GetNode().Get<ClipPlayer>().IsPlaying("Close"));
    EXPECT_EQ(Popups().GetPopup(PopupType::DeleteObjectConfirm)->Find<Label>("Grid/MsgClone").Text(),
              Tables().String(ToInt(leader)));
}

TEST_F(CommonPopups, NamesFailByTheFirstRuleThatTheyBreak) {
    using enum UserName::Fault;
    // Lengths 2 to 10 pass, counted in characters: the Korean name has 10, though 30 bytes in
    // UTF-8. The word rule comes before length, as "a badword here" has 14.
    const OrderedMap<std::string, UserName::Fault> cases{{"Al", None},
                                                         {"열글자이름을지었어요", None},
                                                         {"A", Length},
                                                         {"Bartholomew", Length},
                                                         {"a badword here", ProhibitedWord},
                                                         {"Kay!", Characters}};
    for (const auto& [name, fault] : cases) EXPECT_EQ(UserName::Check(name), fault) << name;

    SetGameConfig("INPUTFILTER", ".*");
    EXPECT_EQ(UserName::Check("Sir\u3000Kay"), Characters);
    // A broken pattern in the downloaded data refuses the name rather than letting it through.
    SetGameConfig("INPUTFILTER", "[broken");
    EXPECT_EQ(UserName::Check("Kay"), Characters);
}

TEST_F(CommonPopups, AProhibitedWordThatIsNoPatternIsPassedOverWithALine) {
    auto& words = TableOf<DesignProhibitedWords>()._dicDesignProhibitedWords;
    // The broken entry stands first, so finding badword shows that the check goes on past it.
    words = {"[broken", "badword"};
    const CapturedLog log;
    EXPECT_EQ(UserName::Check("Kay"), UserName::Fault::None);
    EXPECT_EQ(UserName::Check("a badword"), UserName::Fault::ProhibitedWord);
    EXPECT_TRUE(log.lines.Contains("Prohibited word is not a valid pattern: [broken"));
}

TEST_F(CommonPopups, ThePlayerSearchRefusesWhatCannotBeAnotherPlayer) {
    GameData::Instance()._userName = "Aldric";
    // The player's own name is refused whatever its case. The text "abc" is long enough for a name
    // but fails under search type 2.
    for (const auto& [searchType, text, refusal] :
         {std::tuple{"1", "ALDRIC", 53660}, std::tuple{"1", "A", 53659}, std::tuple{"2", "abc", 53659}}) {
        SetGameConfig("USER_SEARCHTYPE", searchType);
        auto& search = Popups().Show<PopupInput>();
        search.InitPopup();
        search.Find<Input>("Input").SetText(text);
        TapSettled(search.Find("Ok"));
        EXPECT_EQ(ToastText(), Tables().String(refusal));
        EXPECT_TRUE(search.IsOpen());
        // The second and third cases expect the same text, so a toast still up from one could pass
        // for the other's; the pause keeps them apart.
        RunSeconds(3);
    }
}

}  // namespace
