#include "app/scene_director.h"
#include "platform/animation/clip.h"
#include "platform/services/host.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "support/rules/tables.h"
#include "ui/controls/button_group.h"
#include "ui/controls/gauges.h"
#include "ui/controls/label_widgets.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/controls/simple_combo_box.h"
#include "ui/controls/slide_touch_input.h"
#include "ui/input_mark.h"

namespace {

using Controls = ScreenTest;

TEST_F(Controls, AFilterRowReturnsToAllWhenNothingOrEverythingIsChosen) {
    Node& row = BuildLayout("<Node><Node name='All'/><Node name='$(i)' repeat='3'><Node name='On'/></Node></Node>");
    ButtonGroup group;
    group.Inititalize(&row, 4, false, true, true, true);
    const std::tuple<int, bool, int> presses[] = {{2, true, 4},  {1, true, 6}, {1, false, 4},
                                                  {2, false, 1}, {1, true, 2}, {0, true, 1},
                                                  {1, true, 2},  {2, true, 6}, {3, true, 1}};
    for (const auto& [slot, isOn, state] : presses) {
        group.Set(slot, isOn);
        EXPECT_EQ(group.Get(), state);
        EXPECT_EQ(row.Find("2/On").IsActive(), (state & 4) != 0);
    }
    group.Set(std::uint8_t{3}, true);
    EXPECT_EQ(group.Get(), 2);
}

// A burst's template without a clip of its own borrows the shared one.
TEST_F(Controls, AGaugeBurstsEachTimeItFills) {
    Node& bar = BuildLayout("<Progress/>");
    Node& effects = Node::Create("Effects");
    auto& gauge = bar.Add<IncreaseGauge>();
    for (IncreaseGaugeData step : {IncreaseGaugeData{0.6f, 1}, {0, 1}, {0, 0.3f}}) gauge.AddData(step);
    bool hasEnded = false;
    gauge.StartIncrease(&effects, AddAsset("Test/Burst.layout", "<Sprite sprite='hoop' size='56,56'/>").As<Layout>(),
                        [&] { hasEnded = true; });

    for (int bursts : {1, 1, 0}) {
        EXPECT_FALSE(hasEnded);
        RunSeconds(1.17f);
        EXPECT_EQ(effects.ChildCount(), bursts);
        if (bursts > 0) {
            EXPECT_EQ(effects.Children().front()->Get<ClipPlayer>().GetClip("FxDestroy"),
                      FindAsset<Clip>("Common/Animation/FxDestroy"));
        }
    }
    EXPECT_TRUE(hasEnded);
    EXPECT_FLOAT_EQ(bar.Get<Slider>().Value(), 0.3f);
}

TEST_F(Controls, AGaugeWithoutADurationStillPlaysEveryStepOnce) {
    Node& bar = BuildLayout("<Progress/>");
    Node& effects = Node::Create("Effects");
    auto& gauge = bar.Add<IncreaseGauge>();
    gauge.SetDuration(0);
    for (IncreaseGaugeData step : {IncreaseGaugeData{0.6f, 1}, {0, 1}, {0, 0.3f}}) gauge.AddData(step);
    int ends = 0;
    gauge.StartIncrease(&effects, FindAsset<Layout>("FxData/GuideClick"), [&] { ++ends; });
    int bursts = 0;
    for (int frame = 0, shown = 0; frame < 60; ++frame, shown = effects.ChildCount()) {
        RunFrames();
        bursts += std::max(effects.ChildCount() - shown, 0);
    }
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(bar.Get<Slider>().Value(), 0.3f);
}

// A touch leaves a mark where the finger went down, which plays its template's own clip and goes. The mark borrows
// no clip: a template made without one is told as a fault, as any effect that lacks its clip, and is gone at once.
TEST(InputMark, PlaysItsTemplatesOwnClipAndBorrowsNone) {
    Node& scene = Node::Create("Root");
    scene.Add<InputMark>();
    const Vec2 point{120, -40};
    SendInput({InputEvent::Kind::PointerDown, point});
    ASSERT_EQ(scene.ChildCount(), 1);
    const Node& mark = *scene.Children().front();
    EXPECT_EQ(mark.WorldPosition().Flat(), point);
    const Shared<Clip> clip = mark.Get<ClipPlayer>().GetClip("FxDestroy");
    ASSERT_TRUE(clip);
    EXPECT_NE(clip, FindAsset<Clip>("Common/Animation/FxDestroy"));
    SendInput({InputEvent::Kind::PointerUp, point});
    RunSeconds(1);
    EXPECT_EQ(scene.ChildCount(), 0);

    AddAsset("FxData/GuideClick.layout", "<Panel size='56,56'><Sprite sprite='hoop' size='fill'/></Panel>");
    const ExpectedFaults faults;
    SendInput({InputEvent::Kind::PointerDown, point});
    ASSERT_EQ(scene.ChildCount(), 1);
    EXPECT_FALSE(scene.Children().front()->Get<ClipPlayer>().GetClip("FxDestroy"));
    RunFrames(2);
    EXPECT_EQ(scene.ChildCount(), 0);
    EXPECT_EQ(faults.faults.Count(), 1);
}

// The sparks of the quick expedition's change, an industry learnt, a lord's level, a hit and a summon's going each
// play their own template's clip and go; none borrows the shared one, so a template made without its clip is told as
// a fault, as the touch mark's is.
using OneShotEffects = ScreenTest;

TEST_F(OneShotEffects, EachSparkPlaysItsTemplatesOwnClipAndBorrowsNone) {
    Node& root = Node::Create("Root");
    for (const char* effect :
         {"World/FX_QuickExpedition_Change1", "FxData/Prefab_FxIndustryLearn", "FxData/Prefab_FxCharacter_Levelup",
          "FxData/Prefab_Hit", "FxData/Prefab_Fx_MonsterDestroy"}) {
        SCOPED_TRACE(effect);
        const Node& spark = PlayOneShotEffect(*FindAsset<Layout>(effect), root, "FxDestroy", EffectClip::OwnOnly);
        const Shared<Clip> clip = spark.Get<ClipPlayer>().GetClip("FxDestroy");
        ASSERT_TRUE(clip);
        EXPECT_NE(clip, FindAsset<Clip>("Common/Animation/FxDestroy"));
        RunSeconds(1);
        EXPECT_EQ(root.ChildCount(), 0);
    }
}

TEST_F(Controls, TheHonourGaugeFillsOnceForEachGradeTheTopOneToo) {
    // Grades span 0 to 100, 100 to 300 and, at the top, 300 to 600.
    LoadTable("DesignHonor", "<row id='1' point='100'/><row id='2' point='300'/><row id='3' point='600'/>");
    using Steps = List<std::pair<float, float>>;
    const struct {
        int prevPoint, getPoint;
        Steps steps;
    } cases[] = {
        {20, 0, {}},
        {20, -15, {}},
        {20, 30, {{0.2f, 0.5f}}},
        {50, 100, {{0.5f, 1}, {0, 0.25f}}},
        // Ending on a boundary fills the grade and shows the next one empty.
        {50, 50, {{0.5f, 1}, {0, 0}}},
        {250, 125, {{0.75f, 1}, {0, 0.25f}}},
        {350, 55, {{1 / 6.0f, 0.35f}}},
        // Into the top grade, and up to its very end.
        {50, 500, {{0.5f, 1}, {0, 1}, {0, 250 / 300.0f}}},
        {250, 350, {{0.75f, 1}, {0, 1}, {0, 0}}},
    };
    for (const auto& [prevPoint, getPoint, steps] : cases) {
        const Steps built = HonorGaugeSteps(prevPoint, getPoint).Map([](const IncreaseGaugeData& step) {
            return std::pair{step._start, step._end};
        });
        EXPECT_EQ(built, steps) << prevPoint << " + " << getPoint;
    }

    // A gauge that starts in the top grade is full and stays so.
    Node& bar = BuildLayout("<Progress/>");
    Node& effects = Node::Create("Effects");
    SetHonorGaugeEffect(bar.Get<Slider>(), 350, 60, effects);
    RunSeconds(3);
    EXPECT_EQ(bar.Get<Slider>().Value(), 1);
    EXPECT_EQ(effects.ChildCount(), 0);
}

TEST_F(Controls, ACountDownShowsItsLargestUnitAndEndsOnce) {
    using enum UpdateRemainTimeLabel::LanguageType;
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    SetServerTime(now);
    Node& label = BuildLayout("<Label/>");
    for (const auto& [seconds, unit, text] : {std::tuple{50 * 3600, Days, "2d"},
                                              {50 * 3600, Hours, "50h"},
                                              {3599, Days, "59m"},
                                              {40, Days, "Under a minute"}}) {
        UpdateRemainTimeLabel::Add(label, now.AddSeconds(seconds), unit);
        RunFrames(2);
        EXPECT_EQ(label.Get<Label>().Text(), text);
    }

    int ends = 0;
    label.Get<UpdateRemainTimeLabel>().SetEndCallbackEvent([&] { ++ends; });
    SetServerTime(now.AddSeconds(45));
    RunSeconds(25);
    EXPECT_EQ(ends, 1);
}

TEST_F(Controls, AComboBoxReportsChangesAndClosesOnATapElsewhere) {
    Node& node = BuildLayout(R"(
        <Node size='200,50'>
          <Component class='SimpleComboBox' entryTemplate='Entry'/>
          <Button name='Current' text='-'/>
          <Button name='Entry' template='true' size='200,50' text='-'/>
        </Node>)");
    List<int> chosen;
    node.Get<SimpleComboBox>().InitComboBox(List<std::string>{"Level", "Grade"}, [&](int i) { chosen.Add(i); }, 0);
    for (const char* path : {"Current", "ComboList/1", "Current", "ComboList/1", "Current"}) Tap(node.Find(path));
    EXPECT_THAT(chosen, testing::ElementsAre(0, 1));
    EXPECT_EQ(View(node).LabelAt("Current").Text(), "Grade");
    EXPECT_TRUE(node.Find("ComboList").IsActive());
    TapAt({500, 0});
    EXPECT_FALSE(node.Find("ComboList").IsActive());

    // Choosing the current entry again leaves the button as it is; a text that no entry has reports 0.
    View(node).SetText("Current", "-");
    node.Get<SimpleComboBox>().SetItem(1);
    EXPECT_EQ(View(node).LabelAt("Current").Text(), "-");
    node.Get<SimpleComboBox>().SetItem("Rank");
    EXPECT_THAT(chosen, testing::ElementsAre(0, 1, 0));
}

/// Stands for a scene that wired every button of its screen before a combo box on it was set up.
class ScreenWiring : public Component {
public:
    void Message(Button& button) { heard.Add(button.Name()); }

    List<std::string> heard;
};

// The combo box adds its own handler to a button that a scene has already wired: a press opens the list, the scene
// still hears it, and a waiting tutorial step moves on once, by the scene's wiring.
TEST_F(Controls, AComboBoxKeepsTheHandlersThatItsButtonHadAndReportsOnce) {
    Node& node = BuildLayout(R"(
        <Node size='200,50'>
          <Component class='SimpleComboBox' entryTemplate='Entry'/>
          <Button name='Current' text='-'/>
          <Button name='Entry' template='true' size='200,50' text='-'/>
        </Node>)");
    auto& scene = node.Add<ScreenWiring>();
    SceneDirector::BuildButtonMessage(node, &scene, &ScreenWiring::Message);
    node.Get<SimpleComboBox>().InitComboBox(List<std::string>{"Level", "Grade"}, [](int) {}, 0);
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    Tap(node.Find("Current"));
    EXPECT_TRUE(node.Find("ComboList").IsActive());
    EXPECT_THAT(scene.heard, testing::ElementsAre("Current"));
    EXPECT_TRUE(step.MovedOnOnce());
}

TEST_F(Controls, ASwipeReportsOnceAndTheWheelAndWAndETurnToo) {
    using enum SlideTouchInput::Direction;
    List<SlideTouchInput::Direction> swipes;
    Node::Create("Cube").Add<SlideTouchInput>().SetDelegate([&](auto direction) { swipes.Add(direction); });
    const auto press = [](Key key) { SendInput({.kind = InputEvent::Kind::KeyDown, .key = key}); };
    const auto turn = [](float notches) { SendInput({.kind = InputEvent::Kind::Wheel, .wheel = notches}); };
    const struct {
        std::function<void()> act;
        List<SlideTouchInput::Direction> swipes;
    } cases[] = {
        // A fifth of the width is 256.
        {[] { DragBy({0, 0}, {250, 0}); }, {}},
        {[] { DragBy({400, 0}, {-900, 0}); }, {Left}},
        {[] { DragBy({-400, 0}, {260, 0}); }, {Right}},
        {[&] { turn(1); }, {Left}},
        {[&] { turn(-1); }, {Right}},
        {[&] { press(Key::W); }, {Left}},
        {[&] { press(Key::E); }, {Right}},
        {[&] { press(Key::Left); }, {}},
    };
    for (int index = 0; const auto& [act, expected] : cases) {
        swipes.clear();
        act();
        EXPECT_EQ(swipes, expected) << "case " << index++;
    }
}

TEST_F(Controls, ALabelOpensTheLinkUnderTheFinger) {
    Node& node = BuildLayout("<Label size='300,40' align='center' component='ClickLabel'/>");
    // The system's opener takes web and mail links alone: a file's is left as it was.
    const struct {
        const char *url, *opened;
    } cases[] = {{"https://thornmarch.example/", "https://thornmarch.example/"},
                 {"mailto:a@b", "mailto:a@b"},
                 {"file:///etc/passwd", "mailto:a@b"}};
    for (const auto& [url, opened] : cases) {
        node.Get<Label>().SetText(Format("[url={0}]follow this link[/url]", url));
        Tap(node);
        EXPECT_EQ(Host::Instance().LastLink(), opened) << url;
    }
}

}  // namespace
