/*
 * Exercises small independent helpers: logging switches, a bounded list, progress reporting, deep
 * copying and component lookup. CapturedLog collects the lines that the log and singleton tests
 * compare, and the singleton test depends on the order in which nodes join the scene.
 */
#include <gtest/gtest.h>

#include "foundation/limited_size_list.h"
#include "foundation/log.h"
#include "foundation/object_copy.h"
#include "foundation/progress_data.h"
#include "foundation/singleton.h"
#include "foundation/tick_stop_timer.h"
#include "support/rules/tables.h"

TEST(Log, TheDebugChannelHasItsOwnSwitch) {
    // The 45 milliseconds set here become the prefix in "45 X".
    SetServerTime(DateTime(2024, 1, 1, 12, 0, 0, 45));
    const CapturedLog log;
    Log::UserDebugTest("hidden");
    Log::MillisecondEnable(true);
    Log::Warning("X");
    Log::Format("{0}", 7);
    // This silences Error but not UserDebugTest, which follows its own switch. Format's line
    // carries no prefix even with milliseconds enabled.
    Log::LogEnable(false);
    Log::UserDebugTestEnable(true);
    Log::Error("hidden");
    Log::UserDebugTest("Y");
    EXPECT_EQ(log.lines, (List<std::string>{"45 X", "7", "45 Y"}));
}

TEST(LimitedSizeList, DropsTheOldest) {
    LimitedSizeList<int> list(2);
    for (const int item : {1, 2, 3}) list.Push(item);
    EXPECT_EQ(List<int>(list.begin(), list.end()), (List<int>{2, 3}));
}

TEST(ProgressData, ReportsEachStepOnce) {
    ProgressData progress(33, 1000);
    progress.Advance(9);
    // Steps are measured from the starting value, not from multiples of 10: 33 + 9 = 42 has passed
    // 40 but is only 9 ahead. The next Advance gives 52, 19 ahead, which is reported once.
    EXPECT_FALSE(progress.IsProgressAdvanced(10));
    EXPECT_EQ(progress.GetProgressString2(), "   42 /  1000 ( 4.20 % )");
    progress.Advance(10);
    EXPECT_TRUE(progress.IsProgressAdvanced(10));
    EXPECT_FALSE(progress.IsProgressAdvanced(10));
}

TEST(ObjectCopy, KeepsCyclesInsideTheCopy) {
    struct Ring {
        // Passing the links through Process lets the clone point at itself instead of at the
        // source.
        void Relink(ObjectCopy& copy) { copy.Process(links); }
        List<Shared<Ring>> links;
    };
    const auto source = MakeShared<Ring>();
    source->links = {source, source};
    const auto copy = ObjectCopy::DeepClone(source);
    EXPECT_TRUE(copy != source && copy->links[0] == copy && copy->links[1] == copy);
    // Both rings hold shared pointers to themselves, so the links are cleared by hand to break the
    // cycles and let them be freed.
    source->links.clear();
    copy->links.clear();
}

namespace {
struct Lantern : Component {};
}  // namespace
REGISTER_COMPONENT(Lantern);

TEST(Singleton, FindsTheFirstActiveComponentOnceAndKeepsItWhileItLives) {
    const CapturedLog log;
    EXPECT_EQ(Singleton<Lantern>::GetInstance(), nullptr);
    EXPECT_EQ(log.lines, (List<std::string>{"Nothing"}));

    Node& root = Engine::Instance().SceneRoot();
    // Hidden is created first but is inactive, so the lookup must pass over it. The earlier miss
    // must not be remembered either.
    Node::Create("Hidden", &root).Add<Lantern>().GetNode().SetActive(false);
    Lantern& first = Node::Create("First", &root).Add<Lantern>();
    EXPECT_EQ(Singleton<Lantern>::GetInstance(), &first);
    Lantern& second = Node::Create("Second", &root).Add<Lantern>();
    // Deactivating the found component does not bring on a new search; only its destruction below
    // does.
    first.GetNode().SetActive(false);
    EXPECT_EQ(Singleton<Lantern>::GetInstance(), &first);

    first.GetNode().DestroyNow();
    EXPECT_EQ(Singleton<Lantern>::GetInstance(), &second);
}
