/*
 * Feeds JSON answers to the web requests that handle them and checks what they leave in the shared
 * GameData. Each answer goes through a request newly added to the WebConnector, which has to
 * acknowledge it before it is disposed of. The focus also depends on an Option stored under the
 * event's id, so that is set before the answer arrives.
 */
#include "features/modes/fragment/fragment_endpoints.h"
#include "foundation/option.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "support/game/screens.h"

namespace {

constexpr int kEvent = 11;

// A failed ASSERT_TRUE leaves only this helper: Dispose is skipped and the calling test carries on
// with its own checks.
template <class T>
void Answer(const std::string& answer) {
    auto& www = WebConnector::Instance().Add<T>();
    ASSERT_TRUE(www.Ack(WebReply{true, JsonDocument(answer)}));
    www.Dispose();
}

// Stages 1 and 2 become two rows with artifacts 100 and 200; no stages give "[]".
std::string Stages(std::initializer_list<int> stages) {
    std::string list;
    for (const int stage : stages)
        list += Format(R"({0}{{"_stage":{1},"_artifactIdx":{2}}})", list.empty() ? "" : ",", stage, stage * 100);
    return "[" + list + "]";
}

class FragmentAnswers : public ScreenTest {};

TEST_F(FragmentAnswers, TheFocusIsTheRememberedStageOnlyOnceTwoStagesAreHeld) {
    // The remembered 4 is taken though only 1 and 2 are held, while 0 and -3 fall back to stage 1.
    const struct {
        int event;
        std::int16_t remembered;
        std::initializer_list<int> stages;
        std::int16_t focus;
    } cases[] = {{kEvent, 4, {}, 1},
                 {kEvent, 4, {1}, 1},
                 {kEvent, 4, {1, 2}, 4},
                 {kEvent, 0, {1, 2}, 1},
                 {kEvent, -3, {1, 2}, 1},
                 // An event without a row takes its answer all the same.
                 {77, 2, {1, 2, 3}, 2}};
    GameData& account = GameData::Instance();
    for (const auto& each : cases) {
        Option::SetOption(Format("DimensionFragment_{0}", each.event), each.remembered);
        Answer<WWWGetDimensionFragment>(Format(
            R"({{"_result":1,"_fragmentEventID":{0},"_APInfo":{{"_apDesignId":8,"_apCount":3,"_apTimeDouble":0.5}},"_stageList":{1}}})",
            each.event, Stages(each.stages)));
        EXPECT_EQ(account._focusDimensionFragmentStage, each.focus) << each.event << " " << each.remembered;
        EXPECT_EQ(account._dimensionFragmentInfo.Count(), static_cast<int>(each.stages.size()));
        EXPECT_EQ(account._dimensionFragmentAP->_apCount, 3);
        EXPECT_EQ(account._dimensionFragmentAP->_apTime, DateTime()) << "a time below 1 is none";
        EXPECT_EQ(account._dimensionFragmentAPMax, 5) << "the ticket's stack";
    }
}

TEST_F(FragmentAnswers, AStageListedTwiceKeepsItsFirstRowAndArtifactsLeftOutStay) {
    GameData& account = GameData::Instance();
    // GameData outlives a single answer, and the key checks below compare the whole store, so it
    // has to start empty.
    account._artifactInfo.Clear();
    Answer<WWWCalcArtifact>(R"({"_result":1,"_artifactList":[{"_idx":7,"_getResource":10},{"_idx":8}]})");
    Answer<WWWGetDimensionFragment>(
        R"({"_result":1,"_fragmentEventID":11,"_stageList":[{"_stage":3,"_artifactIdx":7},{"_stage":3,"_artifactIdx":9}],
            "_artifactList":[{"_idx":8,"_getResource":40,"_characterDataList":[{"_charIdx":5,"_slotNum":1}]}]})");
    EXPECT_EQ(account._dimensionFragmentInfo.Get(3)->_artifactIdx, 7);
    // Artifact 9, named only by the dropped second row, gets no entry.
    EXPECT_EQ(account._artifactInfo.Keys(), (List<std::int64_t>{7, 8}));
    EXPECT_EQ(account.GetArtifact(7)->_getResource, 10);
    EXPECT_EQ(account.GetArtifact(8)->_getResource, 40);
    EXPECT_EQ(account.GetCharacterArtifact(5), account.GetArtifact(8));

    Answer<WWWGetArtifact>(R"({"_result":1,"_artifactList":[{"_idx":9}]})");
    EXPECT_EQ(account._artifactInfo.Keys(), List<std::int64_t>{9}) << "the whole store is replaced";
}

}  // namespace
