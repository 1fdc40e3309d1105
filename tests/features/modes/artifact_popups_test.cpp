#include "features/modes/fragment/fragment_endpoints.h"
#include "features/modes/fragment/popup_artifact.h"
#include "foundation/util.h"
#include "net/web/web_connector.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/character_record.h"
#include "state/records/dimension.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr std::int64_t kArtifact = 7;
constexpr std::int64_t kHero = 1;
constexpr int kHeroDesign = 7;

/// An artifact with a day of life left, worked by one hero of the player's.
class ArtifactPopups : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WebConnector::init();  // requests wait in their queue
        GetCharacterPramOutPutData hero;
        hero._idx = kHero;
        hero._grade = hero._level = 1;
        hero._characterId = kHeroDesign;
        Inventory::Instance().setCharacterListData({hero});
        Hold(false);
    }

    static void Hold(bool useAP) {
        ArtifactParamOutPutData artifact;
        artifact._idx = kArtifact;
        artifact._artifactId = 1;
        artifact._artifactType = 1;
        artifact._useAP = useAP;
        artifact._limitTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddDays(1));
        ArtifactCharacterParamOutputData worker;
        worker._charIdx = kHero;
        worker._charId = kHeroDesign;
        worker._slotNum = 1;
        artifact._characterDataList.Add(worker);
        GameData::Instance().SetArtifact(artifact);
    }

    static bool Shows(const Node& popup, std::string_view path) { return popup.Find(path).IsActive(); }

    static List<WWWDeployArtifact*> Sent() {
        return WebConnector::Instance().GetNode().GetAllInChildren<WWWDeployArtifact>();
    }
};

// Each figure is left out only when its own settings cannot be worked out; the artifact popup shows no maximum.
TEST_F(ArtifactPopups, EachFigureOfTheYieldIsShownUnlessItsOwnSettingsFail) {
    const struct {
        const char* key;
        const char* value;
        bool time, amount, maximum;
    } cases[] = {{"edgeArfTime2", "0", false, true, true},
                 {"edgeArfGet1", "0", true, false, true},
                 {"edgeArfKeep1", "0", true, true, false},
                 {"edgeArfKeep2", "90", true, true, false}};
    for (const auto& [key, value, time, amount, maximum] : cases) {
        const std::string before = Tables().GameConfig(key);
        SetGameConfig(key, value);
        auto& artifact = Popups().Show<PopupArtifact>(PopupAnimation::None);
        artifact.InitPopup(kArtifact);
        EXPECT_EQ(Shows(artifact.GetNode(), "AmountTimeLabel"), time) << key;
        EXPECT_EQ(Shows(artifact.GetNode(), "AmountLabel"), amount) << key;
        auto& crew = Popups().Show<PopupArtifactCharacter>(PopupAnimation::None);
        crew.InitPopup(kArtifact);
        EXPECT_TRUE(Shows(crew.GetNode(), "Info")) << key;
        EXPECT_EQ(Shows(crew.GetNode(), "Info/AmountTimeLabel"), time) << key;
        EXPECT_EQ(Shows(crew.GetNode(), "Info/AmountLabel"), amount) << key;
        EXPECT_EQ(Shows(crew.GetNode(), "Info/MaxLabel"), maximum) << key;
        Popups().CloseAllPopup();
        Settle();
        SetGameConfig(key, before);
    }
}

// Both popups show the artifact's card with its type and its working mark, but neither its heroes nor its timer, whose
// backdrop goes with it; the marks of an expired or collectable artifact stay as the card is made, hidden.
TEST_F(ArtifactPopups, TheArtifactCardShowsItsTypeAndWorkingMarkWithoutHeroesOrTimer) {
    auto& artifact = Popups().Show<PopupArtifact>(PopupAnimation::None);
    artifact.InitPopup(kArtifact);
    auto& crew = Popups().Show<PopupArtifactCharacter>(PopupAnimation::None);
    crew.InitPopup(kArtifact);
    for (const PopupBase* popup : {static_cast<PopupBase*>(&artifact), static_cast<PopupBase*>(&crew)}) {
        SCOPED_TRACE(popup->GetNode().Name());
        const Node& card = popup->Find("ArtifactPosition").Child(0);
        for (const auto& [part, isShown] : {std::pair{"ArtiFact", true},
                                            {"Ing", true},
                                            {"CharacterIcon", false},
                                            {"TimeLabel", false},
                                            {"TimeBack", false},
                                            {"NoReward", false},
                                            {"RewardTouch", false}})
            EXPECT_EQ(Shows(card, part), isShown) << part;
    }
    Popups().CloseAllPopup();
    Settle();
}

// The choice of heroes lays its list on a layer of its own, at the popup's depth.
TEST_F(ArtifactPopups, TheChoiceOfHeroesRaisesItsListByThePopupsDepth) {
    auto& crew = Popups().Show<PopupArtifactCharacter>(PopupAnimation::None);
    crew.InitPopup(kArtifact);
    const Panel& list = crew.Find<ScrollView>("PositionCharacterList/CharacterList/ScrollView").GetPanel();
    EXPECT_TRUE(list.HasOwnDepth());
    EXPECT_EQ(list.Depth(), crew.GetNode().Get<Panel>().Depth());
    Popups().CloseAllPopup();
    Settle();
}

// The choice of heroes deploys with the record that it opened on: a point already spent then is not asked again.
TEST_F(ArtifactPopups, TheChoiceOfHeroesDeploysByTheRecordItOpenedWith) {
    Hold(true);
    ASSERT_EQ(GameData::Instance()._dimensionFragmentAPCount(), 0);
    auto& crew = Popups().Show<PopupArtifactCharacter>(PopupAnimation::None);
    crew.InitPopup(kArtifact);
    // A record that arrives meanwhile replaces the stored one.
    Hold(false);
    Button& setting = Node::Create("Setting").Add<Button>();
    crew.Message(setting);
    const auto sent = Sent();
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_EQ(sent[0]->_inputParam._artifactIdx, kArtifact);
    EXPECT_EQ(sent[0]->_inputParam._characterDataList.Count(), 1);
    for (auto* www : sent) www->Dispose();
}

// Collecting what an artifact made leaves its popup as it is; a recalculation redraws it.
TEST_F(ArtifactPopups, OnlyARecalculationRedrawsTheArtifactPopup) {
    auto& popup = Popups().Show<PopupArtifact>(PopupAnimation::None);
    popup.InitPopup(kArtifact);
    const Label& job = popup.Find<Label>("Character1/JobName");
    ASSERT_NE(job.Text(), "");
    // The same artifact with its hero gone.
    const std::string record =
        Format(R"({{"_idx":{0},"_artifactId":1,"_artifactType":1,"_limitTimeDouble":{1}}})", kArtifact,
               static_cast<std::int64_t>(Util::gettimeof64bit(Util::GetCurrentTime().AddDays(1))));
    const auto answer = [](auto& www, const std::string& reply) {
        ASSERT_TRUE(www.Ack(WebReply{true, JsonDocument(reply)}));
        www.Dispose();
    };
    answer(WebConnector::Instance().Add<WWWGetArtifactProduction>(),
           Format(R"({{"_result":1,"_getResource":10,"_artifact":{0}}})", record));
    ASSERT_TRUE(GameData::Instance().GetArtifact(kArtifact)->_characterDataList.empty());
    EXPECT_NE(job.Text(), "");
    answer(WebConnector::Instance().Add<WWWCalcArtifact>(), Format(R"({{"_result":1,"_artifactList":[{0}]}})", record));
    EXPECT_EQ(job.Text(), "");
}

}  // namespace
