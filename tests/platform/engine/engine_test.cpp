/*
 * Drives the engine frame by frame and compares the events that components wrote down with the
 * exact list expected, so a missing, extra or misplaced event fails a test. Entries go through one
 * journal service that the components share, so the order between components counts too. Where the
 * frame itself matters, a second component records frame numbers, and a frame system lets a test
 * act from inside the input stage.
 */
#include "platform/engine/engine.h"

#include "platform/engine/input.h"
#include "platform/engine/trigger_box.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal : List<std::string> {};

/// Writes down what happens to it.
struct Diarist : Component {
    void Note(std::string what) { Service<Journal>().Add(std::move(what)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Node& other) override { Note("enter " + other.Name()); }
    void OnTriggerLeave(Node& other) override { Note("leave " + other.Name()); }
    void Ring() { Note("ring"); }
    void Knock() { Note("knock"); }

    Routine Inner(bool fails) {
        co_await Seconds(0.1f);
        if (fails) throw Error("broken");
        Note("inner");
    }
    Routine Outer(bool fails) {
        Note("begin");
        co_await Inner(fails);
        co_await EndOfFrame();
        Note("end");
    }
    Routine DestroySelf() {
        co_await NextFrame();
        GetNode().DestroyNow();
        // The node is already destroyed, yet this step still uses the component and its name, so
        // the object has to live on until the step gives way. The wait after it is not resumed.
        Note("still safe on " + Name());
        co_await NextFrame();
        Note("never");
    }

    Handle<Node> _target;
    int _speed = 0;
    STORED(Component, _target, _speed)
};
REGISTER_COMPONENT(Diarist);
REGISTER_SCENE("Diary", Diarist);

// Runs a frame so that the create, enable and start entries are written, then clears the shared
// journal. Entries made before the call are lost with them.
Diarist& QuietDiarist() {
    Diarist& diarist = Node::Create("Node").Add<Diarist>();
    RunFrames();
    Service<Journal>().clear();
    return diarist;
}

TEST(Engine, RunsHooksInOrderAndEmptiesHandles) {
    Node& parent = Node::Create("Parent");
    parent.SetActive(false);
    const Handle<Diarist> diarist = parent.AddChild("Child").Add<Diarist>();
    EXPECT_THAT(Service<Journal>(), ElementsAre("create"));
    parent.SetActive(true);
    parent.Destroy();
    // Destroy takes effect when a frame runs, so the handle still holds here, and the component
    // gets its start before it is disabled and destroyed.
    EXPECT_TRUE(diarist);
    RunFrames();
    EXPECT_THAT(Service<Journal>(), ElementsAre("create", "enable", "start", "disable", "destroy"));
    EXPECT_THROW(diarist->Ring(), Error);
}

TEST(Engine, AComponentMayDestroyItselfInItsOwnRoutineOrCall) {
    Diarist& first = QuietDiarist();
    Diarist& second = QuietDiarist();
    first.StartRoutine(first.DestroySelf());
    second.Delay(0, [&] {
        second.GetNode().DestroyNow();
        second.Knock();
    });
    // Has the same delay as the call above but is queued after it, so the component is gone before
    // its turn and no "ring" may appear.
    second.Delay(0, &Diarist::Ring);
    RunFrames(3);
    EXPECT_THAT(Service<Journal>(),
                ElementsAre("disable", "destroy", "knock", "disable", "destroy", "still safe on Node"));
}

TEST(Engine, DelayedCallsWaitAtScaleZeroAndCancelByKind) {
    Diarist& diarist = QuietDiarist();
    diarist.Delay(0, &Diarist::Ring);
    diarist.Delay(0.1f, &Diarist::Ring);
    diarist.Delay(0.1f, &Diarist::Knock);
    diarist.CancelDelayed(&Diarist::Knock);
    Time().scale = 0;
    // Ten times the longer delay, but at scale 0 the ring does not come due; 0.1 seconds at scale
    // 1 then bring it.
    RunSeconds(1);
    EXPECT_TRUE(diarist.IsDelayed(&Diarist::Ring));
    Time().scale = 1;
    RunSeconds(0.1f);
    EXPECT_THAT(Service<Journal>(), ElementsAre("ring", "ring"));
}

TEST(Engine, AnErrorEndsOnlyItsOwnRoutine) {
    ExpectedFaults expected;
    Diarist& diarist = QuietDiarist();
    diarist.StartRoutine(diarist.Outer(true));
    diarist.StartRoutine(diarist.Outer(false));
    RunSeconds(0.2f);
    // Both outer routines begin. The first gets the error through its await of Inner and goes no
    // further, so the single "inner" and "end" are the second's.
    EXPECT_THAT(Service<Journal>(), ElementsAre("begin", "begin", "inner", "end"));
    EXPECT_THAT(expected.faults, ElementsAre("A routine of Diarist on Node: broken"));
}

TEST(Engine, ASceneChangeKeepsOnlyPersistentRoots) {
    const Handle<Node> passing = Node::Create("Passing");
    const Handle<TriggerBox> lasting = PersistentComponent<TriggerBox>();
    const Wait loaded = Engine::Instance().LoadScene("Diary");
    EXPECT_FALSE(loaded.isOver());
    RunFrames();
    EXPECT_TRUE(loaded.isOver() && lasting && !passing);
    EXPECT_TRUE(Engine::Instance().TryFind("UI Root/Root"));
}

TEST(Node, CloningPointsStoredReferencesAtTheCopy) {
    Diarist& source = QuietDiarist();
    source.GetNode().AddChild("Icon");
    ASSERT_TRUE(source.SetStoredField("target", "Icon") && source.SetStoredField("speed", "3"));
    Node& copy = source.GetNode().Clone(nullptr);
    // The source's handle leads to its own Icon child, so the copy's has to lead to the copied
    // child and not back to the source's.
    EXPECT_EQ(copy.Get<Diarist>()._target.Get(), &copy.Find("Icon"));
    EXPECT_EQ(copy.Get<Diarist>()._speed, 3);
}

TEST(Node, AFailedLookupNamesLayoutAndPath) {
    Node& popup = Node::Create("Popup");
    popup.SetOrigin("explore.xml");
    EXPECT_THAT([&] { popup.AddChild("Info").Find("A/B"); },
                testing::ThrowsMessage<Error>(HasSubstr("\"A/B\" below Popup/Info (layout explore.xml)")));
}

TEST(Node, ReparentingCanKeepTheWorldPosition) {
    Node& parent = Node::Create("Parent");
    parent.SetPosition({100, 0});
    parent.SetScale({-2, 2, 0});
    Node& child = Node::Create("Child");
    child.SetPosition({50, 10});
    child.SetParentKeepingWorldPosition(&parent);
    // In x the child is 50 - 100 = -50 from the parent, and -50 / -2 = 25; in y, 10 / 2 = 5. The
    // parent's z scale of 0 has no inverse and must not spoil the result.
    EXPECT_EQ(child.Position(), Vec3(25, 5));
    EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST(TriggerBox, ReportsEnterAndLeaveOnce) {
    // Both nodes stay at their default position, so the boxes overlap from the start. The second
    // frame of each run shows that an entry is not repeated.
    QuietDiarist().GetNode().Add<TriggerBox>();
    Node& card = Node::Create("Card").Add<TriggerBox>().GetNode();
    RunFrames(2);
    card.SetX(500);
    RunFrames(2);
    EXPECT_THAT(Service<Journal>(), ElementsAre("enter Card", "leave Card"));
}

/// Writes down the frames in which it is updated, and what the first touch read then.
struct Watcher : Component {
    void OnStart() override { started = Time().frame; }
    void OnUpdate() override {
        const List<Touch>& touches = InputState::Instance().Touches();
        updates.Add({Time().frame, !touches.empty() && touches[0].phase == Touch::Phase::Ended});
    }
    std::int64_t started = -1;
    List<std::pair<std::int64_t, bool>> updates;
};

/// What the next frame's input stage does, as a button's handler would.
std::function<void()>& DuringInput() {
    static std::function<void()> call;
    return call;
}
// Registered for the whole program, so it does nothing unless a test has left a call. The exchange
// empties the slot before calling, so a call runs once.
const FrameSystem kRunsDuringInput(FrameSystem::Stage::Input, [] {
    if (auto call = std::exchange(DuringInput(), {})) call();
});

TEST(Engine, AComponentThatInputMakesOrWakesIsFirstUpdatedInTheNextFrame) {
    InputState& input = InputState::Instance();
    // A press and a release posted together are spread over two frames: this run sees the press,
    // and the next one, in which the call below is made, the release.
    input.Post({InputEvent::Kind::PointerDown});
    input.Post({InputEvent::Kind::PointerUp});
    RunFrames();
    Node& sleeper = Node::Create("Sleeper");
    sleeper.SetActive(false);
    const Handle<Watcher> woken = sleeper.Add<Watcher>();
    Handle<Watcher> made;
    // The release: one component is made and one woken, as a tap's handler would.
    DuringInput() = [&] {
        made = Node::Create("Made").Add<Watcher>();
        sleeper.SetActive(true);
    };
    RunFrames();
    const std::int64_t releaseFrame = Time().frame;
    const Handle<Watcher> outside = Node::Create("Outside").Add<Watcher>();
    RunFrames();
    for (const Handle<Watcher>& watcher : {made, woken}) {
        // Both start in the release's own frame but get their first update one frame later. An
        // update in the release frame would read the ended touch and record true, and a new
        // component could take the tap that made it for its own.
        EXPECT_EQ(watcher->started, releaseFrame);
        EXPECT_THAT(watcher->updates, ElementsAre(std::pair{releaseFrame + 1, false}));
    }
    // Made between frames, a component is updated in its first frame as before.
    EXPECT_THAT(outside->updates, ElementsAre(std::pair{releaseFrame + 1, false}));
    EXPECT_EQ(outside->started, releaseFrame + 1);
}

TEST(InputState, AQuickClickIsSeenAsTwoFrames) {
    InputState& input = InputState::Instance();
    input.Post({InputEvent::Kind::PointerDown});
    input.Post({InputEvent::Kind::PointerUp});
    RunFrames();
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Began);
    RunFrames();
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Ended);
    RunFrames();
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
