/*
 * Drives the developer input popup the way a tester would: choose a mode, type into boxes found by
 * node path, tap OK and see whether the form is still there. One table-driven test holds the
 * closing rule, by which text that cannot be read as the number a box needs keeps the form open,
 * while input that was read but fails a check closes it, in some modes with a toast. Two further
 * tests cover the cap on repeated battles and the label that follows a typed item id. The popup
 * manager and the battle tally outlive a single case, so both are put back between cases.
 */
#include "battle/flow/requests/www_battle_loader.h"
#include "devtools/popup_develop_test_input.h"
#include "platform/widgets/widgets.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using InputType = PopupDevelopTestInput::InputType;

/// The form in a mode, with boxes typed, after "OK".
class DevelopTestInputForm : public ScreenTest {
protected:
    // Shows a fresh form, types each text into the box at its node path and taps OK. It closes the
    // form itself at the end, even when OK has done so already, so that the next row starts
    // without a leftover popup.
    bool StaysOpenAfterOk(InputType mode, const OrderedMap<std::string, std::string>& typed) {
        auto& form = Popups().Show<PopupDevelopTestInput>();
        form.InitPopup(mode);
        Settle();
        for (const auto& [box, text] : typed) form.GetNode().Find<Input>(box).SetText(text);
        Tap(form.GetNode().Find("OK"));
        Settle();
        // This has to be read before the Close below, which would make the answer false for each
        // case.
        const bool isOpen = Popups().GetPopupScript<PopupDevelopTestInput>() != nullptr;
        Popups().Close(PopupType::DevelopTestInput);
        Settle();
        return isOpen;
    }
};

TEST_F(DevelopTestInputForm, UnreadableNumbersAndMissingDesignsKeepItOpenWhileFailedChecksCloseIt) {
    // The boxes of a hero of every design, with the added skill as typed.
    const auto everyHero = [](const char* skill) {
        OrderedMap<std::string, std::string> typed{{"InputSet/Input17", skill}};
        // Boxes 1 to 3 get "1" and boxes 4 to 10 get "0", so the skill text in box 17 is what
        // differs between two calls.
        for (int box = 1; box <= 10; ++box) typed.Set(Format("InputSet/Input{0}", box), box <= 3 ? "1" : "0");
        return typed;
    };
    // The boxes of one item, with the enchant level as typed.
    const auto anItem = [](const char* enchant) {
        return OrderedMap<std::string, std::string>{
            {"InputSet/Input1", "1"}, {"InputSet/Input2", "1"}, {"InputSet/Input3", enchant}, {"InputSet/Input4", "0"}};
    };
    // An empty toast means that the toast is not compared, not that none is expected. A box may be
    // wrong in two ways: "12x" for HonorChange cannot be read and stays open, while "" in the same
    // box closes the form.
    const struct {
        InputType mode;
        OrderedMap<std::string, std::string> typed;
        bool staysOpen;
        std::string toast;
    } cases[] = {
        {InputType::HonorChange, {{"Input", "12x"}}, true, ""},
        {InputType::HonorChange, {{"Input", ""}}, false, ""},
        {InputType::MissionReset, {{"Input", "-3"}}, false, ""},
        {InputType::TestTurn, {{"Input", "99999999999"}}, true, ""},  // beyond 32 bits
        {InputType::OpenTile, {{"Input", "987654"}}, true, ""},
        {InputType::ResetMultiWorld, {{"InputSet/Input1", "987654"}, {"InputSet/Input2", "1"}}, true, "group 없음"},
        {InputType::AddStorage,
         {{"InputSet/Input1", "1"}, {"InputSet/Input2", "0"}, {"InputSet/Input3", "0"}, {"InputSet/Input4", "11"}},
         false,
         "Input Failed"},
        // An empty box is one more case that fails, not a number that cannot be read.
        {InputType::AddStorage,
         {{"InputSet/Input1", "1"}, {"InputSet/Input2", "1"}, {"InputSet/Input3", "0"}},
         false,
         "Input Failed"},
        // Hours are 16 bits.
        {InputType::AddStorage,
         {{"InputSet/Input1", "1"}, {"InputSet/Input2", "1"}, {"InputSet/Input3", "40000"}, {"InputSet/Input4", "11"}},
         true,
         ""},
        // Enchant levels are 8 bits unsigned.
        {InputType::AddItem, anItem("-1"), true, ""},
        {InputType::AddItem, anItem("300"), true, ""},
        {InputType::AddItem, anItem("255"), false, ""},
        {InputType::AddCharacter, {{"InputSet/Input1", "1"}}, false, ""},
        // An added skill without its level is a failed check, not an unreadable number.
        {InputType::AddAllCharacter, everyHero("1001"), false, ""},
        {InputType::AddAllCharacter, everyHero("1001,x"), true, ""},
        {InputType::RaidHp10, {}, false, ""},
        {InputType::None, {}, false, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(ToString(each.mode));
        EXPECT_EQ(StaysOpenAfterOk(each.mode, each.typed), each.staysOpen);
        if (!each.toast.empty()) EXPECT_EQ(ToastText(), each.toast);
    }
}

TEST_F(DevelopTestInputForm, TheBattleTestIsRepeatedAtMostAHundredTimes) {
    BattleTally& tally = BattleTally::Instance();
    // The tally is a shared instance, so the test starts it from zero and returns it to zero at
    // the end.
    tally._isBattleN = 0;
    EXPECT_FALSE(StaysOpenAfterOk(InputType::DevelopBattleN, {{"Input", "0"}}));
    EXPECT_EQ(tally._isBattleN, 0);
    // What the form does is left unchecked here, since the count is the point: 250 is cut to 100.
    StaysOpenAfterOk(InputType::DevelopBattleN, {{"Input", "250"}});
    EXPECT_EQ(tally._isBattleN, 100);
    tally._isBattleN = 0;
}

TEST_F(DevelopTestInputForm, AnItemIsNamedAsItsIdIsTyped) {
    auto& form = Popups().Show<PopupDevelopTestInput>();
    form.InitPopup(InputType::AddItem);
    Settle();
    Label& label = form.GetNode().Find<Label>("Label");
    EXPECT_TRUE(label.GetNode().IsActive());
    EXPECT_FALSE(form.GetNode().Find("Input").IsActive());
    Input& itemId = form.GetNode().Find<Input>("InputSet/Input1");
    // Setting the text has to rename the label at once; no OK and no Settle come between.
    itemId.SetText("6007");
    const std::string named = label.Text();
    EXPECT_FALSE(named.empty());
    itemId.SetText("987654");  // no such item: the name stays
    EXPECT_EQ(label.Text(), named);
}

}  // namespace
