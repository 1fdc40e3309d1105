/*
 * Tests the battle simulator from its pairings to its saved files, and then the scene that runs
 * it. A run takes the loaded matchings and a play count, pairs the parties, fights the battles in
 * batches through Step and turns the counts into a result table and a ranking, each written as
 * XML. The first fixture loads parties by hand and needs no scene. The second enters the real
 * scene, with its output in a temporary folder, to check the account reset and the button. The
 * last test covers the reading of a typed play count.
 */
#include "devtools/simulator/simulator_run.h"
#include "app/scene_director.h"
#include "devtools/simulator/simulator_scene.h"
#include "net/content/res_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/xml.h"
#include "platform/services/host.h"
#include "platform/widgets/widgets.h"
#include "state/game_data.h"
#include "support/frames.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"
#include "support/support.h"
#include "ui/popup/popup_manager.h"

namespace {

class SimulatorRuns : public testing::Test {
protected:
    SimulatorRuns() {
        LoadSampleTables();
        _tables.InitData();
        // The second hero's id is c<2> once the XML is read, so the result file has to escape it
        // again when it writes the name.
        _tables.ReadCharacterSettings(R"(<Root><Row id="c1" characterId="1" grade="1" level="10"/>
            <Row id="c&lt;2&gt;" characterId="2" grade="1" level="10"/><Row id="c3" characterId="3" grade="1" level="10"/></Root>)");
        _tables.ReadMonsterSettings(R"(<Root><Row id="m1" monsterId="101"/></Root>)");
        _tables.ReadParties(R"(<Root>
            <Row id="1" slot1="c1" slot2="c&lt;2&gt;" slot3="c3"/>
            <Row id="3" slot1="m1" slot2="c3"/>
            <Row id="7" slot1="c1"/><Row id="8" slot1="c3"/>
          </Root>)");
    }

    /// The pairings of a run over teams that field these parties, as "home-target".
    List<std::string> Pairings(const std::string& parties) {
        // Teams are numbered from 1 in the order given, so "7,7,8" makes two teams of party 7.
        // With a play count of 0 the run pairs the parties but has no battles to fight. The
        // matchings stay loaded, and later runs in the same test use them.
        std::string rows;
        int team = 1;
        for (const std::string& party : Split(parties, ','))
            rows += Format(R"(<Row teamId="{0}" party="{1}"/>)", team++, party);
        _tables.ReadMatchings("<Root>" + rows + "</Root>");
        const SimulatorRun run(_tables, 0);
        return run.Results().Map([](const SimulatorResultData& result) {
            return Format("{0}:{1}-{2}", result._matchIdx, result._homeResult._partyID, result._targetResult._partyID);
        });
    }

    SimulatorTableManager _tables;
};

TEST_F(SimulatorRuns, EveryDistinctPairOfPartiesMeetsOnceInTeamOrder) {
    struct Case {
        std::string parties;
        List<std::string> pairings;
    };
    // Pairs are compared by party and not by team: for "7,7,8" the second 7 would meet 8 again,
    // and that pair is dropped. For "1,99,3", team 1 meets the missing 99 first and stops there,
    // so 1 and 3 meet only when the third team goes through its own opponents, as 3-1.
    const Case cases[] = {
        {"1", {}},
        {"1,3,8", {"1:1-3", "2:1-8", "3:3-8"}},
        {"7,7,8", {"1:7-7", "2:7-8"}},
        // A missing party ends the opponents of the team that meets it.
        {"1,99,3", {"1:3-1"}},
    };
    for (const Case& test : cases) EXPECT_EQ(Pairings(test.parties), test.pairings) << test.parties;
}

TEST_F(SimulatorRuns, TheResultFilesNameEverySlotAndEscapeTheNames) {
    // Called for the matchings it loads; the list it returns is not needed.
    Pairings("1,3");
    SimulatorRun run(_tables, 0);
    const std::string xml = run.ResultXml();
    EXPECT_EQ(Split(xml, '\n')[0], "<Root>");
    EXPECT_TRUE(Contains(xml, R"(HomeSLOT2=")")) << xml;
    EXPECT_TRUE(Contains(xml, "(c&lt;2&gt;)")) << xml;
    // Party 1 has three members and party 3 has two, so the places up to the fourth are written as
    // "-".
    EXPECT_TRUE(Contains(xml, R"(HomeSLOT4="-")")) << xml;
    EXPECT_TRUE(Contains(xml, R"(TargetSLOT3="-" TargetSLOT4="-")")) << xml;
    // The home side's attributes come before those of the target.
    EXPECT_LT(xml.find("HomeDraw"), xml.find(R"(Target=")"));
    // Whatever it holds, it reads back.
    EXPECT_NO_THROW(XmlDocument(xml, "SimulatorResult"));

    // One team has no opponent, so both files are an empty root even with a play count of 3.
    Pairings("1");
    EXPECT_EQ(SimulatorRun(_tables, 3).ResultXml(), "<Root/>\n");
    EXPECT_EQ(SimulatorRun(_tables, 3).StatisticsXml(), "<Root/>\n");
}

TEST_F(SimulatorRuns, TheRankingSortsByWinRateWrittenWithTwoDecimals) {
    Pairings("1,3");
    SimulatorRun run(_tables, 0);
    const SimulatorParty& one = *_tables.GetSimulatorParty(1);
    const SimulatorParty& three = *_tables.GetSimulatorParty(3);
    // Code 1 is a win, and the other codes add to the total alone. Party 3 has 3 wins in 4, which
    // is 0.75, and party 1 has 1 in 3, which is written as 0.33.
    for (int code : {1, 1, 1, 2}) run.AddResultStatistics(three, code);
    for (int code : {2, 0, 1}) run.AddResultStatistics(one, code);
    const auto ranking = run.Statistics();
    ASSERT_EQ(ranking.Count(), 2);
    // Party 3 is first by its rate, although its results were not the last to be added and its id
    // is the higher one.
    EXPECT_EQ(ranking[0]._partyId, 3);
    EXPECT_FLOAT_EQ(ranking[0]._winRate, 0.75f);
    EXPECT_EQ(ranking[0]._sumCount, 4);
    const std::string xml = run.StatisticsXml();
    EXPECT_TRUE(Contains(xml, R"(<MatchData Rank="1" Party="3" WinRate="0.75" SLOT1=")")) << xml;
    EXPECT_TRUE(Contains(xml, R"(Rank="2" Party="1" WinRate="0.33")")) << xml;
    EXPECT_TRUE(Contains(xml, R"(SLOT3="-" SLOT4="-")")) << xml;
}

TEST_F(SimulatorRuns, BattlesAreFoughtAFewAtATimeAndEveryOneIsCounted) {
    Pairings("1,3,8");
    SimulatorRun run(_tables, 4);
    // Three parties make three pairings, and four plays of each make 12 battles.
    EXPECT_EQ(run.BattlesLeft(), 12);
    // Step returns true once nothing is left. Batches of 5 leave 7, then 2, and the third call
    // fights the last two, so two calls return false.
    int steps = 0;
    while (!run.Step(5)) ++steps;
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(run.BattlesLeft(), 0);
    for (const SimulatorResultData& result : run.Results()) {
        const SimulatorResult& home = result._homeResult;
        const SimulatorResult& target = result._targetResult;
        // Each battle is entered on both sides of its pairing, a win on one being a loss on the
        // other, and a draw is a draw on both.
        EXPECT_EQ(home._winCount + home._loseCount + home._drawCount, 4);
        EXPECT_EQ(home._winCount, target._loseCount);
        EXPECT_EQ(home._drawCount, target._drawCount);
    }
    const auto ranking = run.Statistics();
    EXPECT_EQ(ranking.Count(), 3);
    // Each party is in two of the three pairings, so it has 2 × 4 = 8 battles.
    for (const auto& entry : ranking) EXPECT_EQ(entry._sumCount, 8);

    const TemporaryFolder folder;
    // The temporary folder is new, so Save has to make these inner folders itself. The path ends
    // in a slash because the file names are added to it directly.
    const std::string results = std::string(folder.Path()) + "/Simulator/Result/";
    run.Save(results);
    EXPECT_EQ(ReadFile(results + "SimulatorResult.xml"), run.ResultXml());
    EXPECT_EQ(ReadFile(results + "SimulatorResultStatistics.xml"), run.StatisticsXml());
}

}  // namespace

namespace {

class SimulatorStart : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Set after the base set-up and before a scene is entered, so that the files of a run land
        // in the temporary folder.
        Host::Instance().Facts().dataFolder = _folder.Path();
    }

    /// The scene once it is ready, or null.
    static SimulatorScene* EnterSimulator() {
        Engine::Instance().LoadScene("SimulatorScene");
        SimulatorScene* scene = nullptr;
        // Loading is spread over frames, so the scene is looked up again after each one. The limit
        // of 300 frames turns a load that hangs into a null result and not an endless loop.
        for (int frame = 0; frame < 300 && !(scene && scene->IsReady()); ++frame) {
            RunFrames();
            scene = SceneDirector::GetCurScene<SimulatorScene>();
        }
        return scene && scene->IsReady() ? scene : nullptr;
    }

    const TemporaryFolder _folder;
};

// Once its inputs are in, the simulator begins the root state afresh, as the game's own start does.
TEST_F(SimulatorStart, BeginsTheAccountAfreshOnceItsInputsAreIn) {
    // A value other than 0, so that the reset can be seen.
    GameData::Instance()._userId = 7;
    ASSERT_TRUE(EnterSimulator());
    EXPECT_EQ(GameData::Instance()._userId, 0);
}

// Until a run's results are written the button does nothing, though it looks as it always does; then it asks for the
// next play count.
TEST_F(SimulatorStart, TheButtonIsInertWhileARunEndsAndLooksTheSame) {
    SimulatorScene* scene = EnterSimulator();
    ASSERT_TRUE(scene);
    Node& button = Engine::Instance().SceneRoot().Find("Simulator").Find<Button>("Simulator").GetNode();
    // Starts a run of one play per pairing without the popup. One frame later the scene is not
    // ready, yet the button still counts as enabled, so the tap must be turned down by the scene's
    // state and not by the widget.
    scene->Simulator(1);
    RunFrames();
    ASSERT_FALSE(scene->IsReady());
    EXPECT_TRUE(button.Get<Button>().IsEnabled());
    Tap(button);
    EXPECT_FALSE(Popups().GetPopupScript<PopupSimulatorInput>());
    // Gives the run time to end and write its files; readiness and the result file are checked
    // together because the button works again only after both.
    RunSeconds(0.5f);
    ASSERT_TRUE(scene->IsReady());
    EXPECT_TRUE(FileExists(scene->ResultFolder() + "SimulatorResult.xml"));
    Tap(button);
    EXPECT_TRUE(Popups().GetPopupScript<PopupSimulatorInput>());
}

// Whole numbers are brought into the range 1 to 100, so 0 and -3 give 1 and 250 gives 100. Empty
// text, words and fractions give no value at all, which the caller can tell apart from a small
// count.
TEST(SimulatorPlayCount, AWholeNumberIsClampedAndAnythingElseStartsNothing) {
    struct Case {
        std::string_view text;
        std::optional<int> count;
    };
    for (const Case& test : {Case{"7", 7}, Case{"0", 1}, Case{"-3", 1}, Case{"250", 100}, Case{"", std::nullopt},
                             Case{"ten", std::nullopt}, Case{"2.5", std::nullopt}})
        EXPECT_EQ(PopupSimulatorInput::ReadPlayCount(test.text), test.count) << test.text;
}

}  // namespace
