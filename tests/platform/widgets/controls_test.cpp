/*
 * Builds small layouts from markup and works their controls through simulated input, checking what
 * the handlers hear and what the controls show. ButtonLog records the presses of the buttons,
 * while sliders and input fields report through handlers added in the tests. Pointer, host and
 * input state are shared singletons, so each test has to bring them into the state it needs by its
 * own input.
 */
#include "platform/services/host.h"
#include "support/layouts.h"

using testing::ElementsAre;

// Keeps the two routes of a press apart: Message records the button's name, and Own records a
// fixed word when it is bound to a button directly.
class ButtonLog : public ViewComponent, public ButtonHandler {
public:
    void Message(Button& button) override { heard.Add(button.Name()); }
    void Own() { heard.Add("own"); }

    List<std::string> heard;
};
REGISTER_COMPONENT(ButtonLog);

namespace {

TEST(Button, ReportsToItsHandlersOrElseToTheNearestButtonHandler) {
    Node& root = BuildLayout(R"(<Row component='ButtonLog'>
        <Button name='Plain' size='80'/> <Button name='Own' size='80'/> <Button name='Silent' size='80'/>
        <Button name='Off' size='80' enabled='false'/>
        <Node name='Inner' width='80' component='ButtonLog'><Button name='Deep' size='80'/></Node></Row>)");
    ButtonLog& log = root.Get<ButtonLog>();
    // A handler bound by name takes the place of Message, so this press gives "own" and not "Own".
    log.OnButton("Own", &ButtonLog::Own);
    // An emptied handler list means silence. The press does not go on to the nearest ButtonHandler
    // instead.
    root.Find<Button>("Silent").ClearHandlers();
    // Taps all five children. The disabled one adds nothing, and the tap on Inner lands on Deep,
    // whose nearest handler is Inner's own log.
    for (const Node* child : root.Children()) Tap(*child);

    EXPECT_THAT(log.heard, ElementsAre("Plain", "own"));
    EXPECT_THAT(root.Find<ButtonLog>("Inner").heard, ElementsAre("Deep"));

    const Node& copy = Instantiate(root, nullptr);
    Tap(copy.Find("Own"));
    EXPECT_EQ(log.heard.Count(), 2);
    // The copy starts with the two entries it was made with and adds one. The original stays at
    // two, so the copied button calls the copy's component.
    EXPECT_EQ(copy.Get<ButtonLog>().heard.Count(), 3);
}

TEST(Button, AHandlerMayThrowOrDestroyItsOwner) {
    Node& root = BuildLayout("<Button size='80' component='ButtonLog'/>");
    Component* owner = &root.Get<ButtonLog>();
    Handlers<Button&>& handlers = root.Get<Button>().onClick;
    int reached = 0;
    // The first handler throws, which is noted as one fault and does not stop the second. The
    // second destroys the node, and the third must then not run, so the count stays at 1.
    handlers.Add(owner, [](Button&) { throw Error("broken"); });
    handlers.Add(owner, [&](Button& button) { button.GetNode().DestroyNow(), ++reached; });
    handlers.Add(owner, [&](Button&) { ++reached; });

    const ExpectedFaults expected;
    TapAt({});
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(expected.faults.Count(), 1);
    // The pointer must forget the destroyed node, or the next event would follow a dangling
    // pointer.
    EXPECT_EQ(Pointer::Instance().LastHit(), nullptr);
}

TEST(Pointer, NoClickAfterLeavingTheButtonOrCancellingThePress) {
    const ButtonLog& log = BuildLayout("<Button size='80' component='ButtonLog'/>").Get<ButtonLog>();
    // Lets go 100 units away, off the button of 80. The later drag of 20 ends on the button and
    // still counts as a click.
    DragBy({}, {100, 0});
    SendInput({InputEvent::Kind::PointerDown});
    Pointer::Instance().CancelPress();
    SendInput({InputEvent::Kind::PointerUp});
    EXPECT_EQ(log.heard.Count(), 0);
    DragBy({}, {20, 0});
    EXPECT_EQ(log.heard.Count(), 1);
}

TEST(Toggle, OnlyOneOfAGroupIsOn) {
    const Node& root = BuildLayout(R"(<Row><Toggle name='A' size='80' group='1' on='true'/>
        <Toggle name='B' size='80' group='1'/> <Toggle name='C' size='80'/></Row>)");
    const auto marks = [&] {
        return root.Children().Map([](Node* child) { return int{child->Find("Mark").IsActive()}; });
    };
    EXPECT_THAT(marks(), ElementsAre(1, 0, 0));
    // The second tap on B changes nothing, as the toggle that is on in a group stays on. C has no
    // group and turns on and off freely.
    for (const char* name : {"B", "B", "C"}) Tap(root.Find(name));
    EXPECT_THAT(marks(), ElementsAre(0, 1, 1));
    Tap(root.Find("C"));
    EXPECT_THAT(marks(), ElementsAre(0, 1, 0));
}

TEST(Slider, SnapsClampsAndReportsEachChange) {
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1. Setting 7 clamps to 1 and NaN gives 0, while 0.1
    // snaps to the 0 already there and is not reported. Filled from the right, x = 45 is 55 of 200
    // units, or 0.275, which snaps to 0.25. The drag then ends at x = 0, which is 0.5, and its
    // vertical part has no effect.
    Slider& slider = BuildLayout("<Slider size='200,20' steps='5' direction='left'/>").Get<Slider>();
    List<float> values;
    slider.onChange.Add(&slider, [&](Slider& changed) { values.Add(changed.Value()); });
    slider.SetValue(7);
    slider.SetValue(NAN);
    slider.SetValue(0.1f);
    DragBy({45, 0}, {-45, 300});
    EXPECT_THAT(values, ElementsAre(1, 0, 0.25f, 0.5f));
    EXPECT_EQ(slider.Foreground().FillAmount(), 0.5f);
}

TEST(Input, EditsByCharacterWithinItsLimit) {
    Input& input = BuildLayout("<Input size='300,40' limit='4' placeholder='Name'/>").Get<Input>();
    const auto type = [](const char* text) { SendInput({.kind = InputEvent::Kind::Text, .text = text}); };
    const auto press = [](Key key) { SendInput({.kind = InputEvent::Kind::KeyDown, .key = key}); };
    std::string submitted;
    input.onSubmit.Add(&input, [&](Input&) { submitted = input.Text(); });

    // Typed before the field has the focus, so it is dropped and the placeholder stays.
    type("lost");
    EXPECT_EQ(input.GetLabel().Text(), "Name");
    TapAt({});
    // Text still being composed is shown in the label but is not yet part of the value.
    SendInput({.kind = InputEvent::Kind::Composition, .text = "ㅎ"});
    EXPECT_EQ(input.GetLabel().Text(), "ㅎ");
    EXPECT_EQ(input.Text(), "");
    // The line break is dropped and the limit of 4 characters leaves "한글ab". Left puts the caret
    // before the b, so Backspace removes the a.
    type("한\n글abc");
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Enter);
    EXPECT_EQ(submitted, "한글b");

    input.SetValidation(Input::Validation::Integer);
    Host::Instance().SetClipboard("-1x2-.3");
    press(Key::SelectAll);
    // Replaces the selection and filters character by character: the x, the second minus and the
    // point go, and "-123" just fits the limit.
    press(Key::Paste);
    EXPECT_EQ(input.Text(), "-123");
    TapAt({500, 0});
    EXPECT_FALSE(InputState::Instance().textInputArea);
}

TEST(Input, ALineLongerThanTheFieldIsEditedWithoutAnEllipsisAndTheCaretClearOfTheLetters) {
    Input& input = BuildLayout("<Input size='220,40'/>").Get<Input>();
    const Label& label = input.GetLabel();
    TapAt({});
    SendInput({.kind = InputEvent::Kind::Text, .text = "Well met, lords of the march and of the fens"});
    // Expects the field to draw a single sprite, the caret, and returns its left edge.
    const auto caretLeft = [&] {
        DrawList list;
        input.Draw(list, {});
        EXPECT_EQ(list.Commands().Count(), 1);
        return std::get<DrawSprite>(list.Commands()[0]).box.min.x;
    };
    // At the end of the line, and at its start, where what follows the caret goes past the field's edge.
    for (const Key key : {Key::End, Key::Home}) {
        SendInput({.kind = InputEvent::Kind::KeyDown, .key = key});
        SCOPED_TRACE(label.Text());
        // The line must scroll inside the field: neither cut with an ellipsis nor wrapped,
        // whichever end the caret is at.
        EXPECT_FALSE(label.Lines()->IsCut());
        EXPECT_EQ(label.Lines()->LineCount(), 1);
    }
    EXPECT_TRUE(std::string_view(label.Text()).starts_with("Well met"));
    SendInput({.kind = InputEvent::Kind::KeyDown, .key = Key::End});
    EXPECT_TRUE(std::string_view(label.Text()).ends_with("fens"));
    // The caret has to start where the last letter ends or further right, so that it covers none
    // of the text.
    EXPECT_GE(caretLeft(), label.Bounds().min.x + label.Lines()->Size().x);
}

TEST(Input, ShowsAPasswordAsDotsAndKeepsItOutOfReports) {
    Input& input = BuildLayout("<Input size='300,40' password='true'/>").Get<Input>();
    input.SetText("hunter2");
    EXPECT_EQ(input.Text(), "hunter2");
    // One dot for each of the seven characters. ShownText must hide them too, while Text still
    // returns the real value.
    EXPECT_EQ(input.GetLabel().Text(), "•••••••");
    EXPECT_EQ(input.ShownText(), "•••••••");
}

}  // namespace
