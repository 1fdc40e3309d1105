#include "app/scene_director.h"
#include "design/core/heroes/domain/design_industry.h"
#include "features/town/popup_industry.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/side_global_menu.h"
#include "features/world/menu/side_menu_scene.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/union_data.h"
#include "state/union_manager.h"
#include "support/game/account.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

namespace {

class IndustryMenuMark : public ScreenTest {
protected:
    /// The menu that the current scene has put up, the world's own or a side menu.
    static const Node* MenuOfScene() {
        const Node& root = Engine::Instance().SceneRoot();
        if (const auto* side = root.TryGetInChildren<SideGlobalMenu>()) return &side->GetNode();
        const auto* world = root.TryGetInChildren<GlobalMenu>();
        return world ? &world->GetNode() : nullptr;
    }
};

/// Opening the tree clears the new-points mark of whichever global menu is up, the home world's or a side menu.
TEST_F(IndustryMenuMark, OpeningTheTreeClearsTheMarkOfTheMenuThatIsUp) {
    for (const char* scene : {"World", "OtherWorld", "DimensionFragment", "Library"}) {
        SCOPED_TRACE(scene);
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
        Engine::Instance().LoadScene(scene);
        RunFrames(3);
        GameData::Instance()._newIndustryPoint = true;
        if (WorldScene* world = WorldScene::Current()) world->CheckNewIndustryPoint();
        if (auto* side = SceneDirector::GetCurScene<SideMenuScene>()) side->CheckNewIndustryPoint();
        const Node* menu = MenuOfScene();
        ASSERT_TRUE(menu);
        const Node& mark = menu->Find("Background/SubMenus/Control/Industry/New");
        ASSERT_TRUE(mark.IsActive());

        Popups().Show<PopupIndustry>(PopupAnimation::None).InitPopup();
        EXPECT_FALSE(GameData::Instance()._newIndustryPoint);
        EXPECT_FALSE(mark.IsActive());
        Popups().CloseAllPopup();
        RunFrames(3);
    }
}

class IndustryDetail : public ScreenTest {};

/// A level's value goes into its description as the decimal it is, so the description's own format decides how it
/// reads: two places after the point are kept where the text asks for none.
TEST_F(IndustryDetail, TheDescriptionFormatsTheLevelsValueItself) {
    constexpr int kIndustry = 1;  // 97 % of the cost at level 1, 3 points less for each level after it
    const int levelDesc = Tables().getIndustry(kIndustry)->_levelDesc;
    struct Case {
        std::string text;
        int level;
        std::string now, next;
    };
    for (const Case& each : {Case{"-{0}%", 1, "-3.00%", "-6.00%"}, Case{"-{0:N1}%", 2, "-6.0%", "-9.0%"},
                             Case{"-{0}%", 3, "-9.00%", ""}}) {
        SCOPED_TRACE(each.text + " at level " + std::to_string(each.level));
        SetText(levelDesc, each.text);
        auto& detail = Popups().Show<PopupIndustryDetail>(PopupAnimation::None);
        detail.InitPopup(kIndustry, each.level);
        if (each.next.empty()) {
            EXPECT_EQ(detail.Find<Label>("MaxLevel/Now").Text(), each.now);
        } else {
            EXPECT_EQ(detail.Find<Label>("Desc/Now").Text(), each.now);
            EXPECT_EQ(detail.Find<Label>("Desc/Next").Text(), each.next);
        }
        Popups().CloseAllPopup();
        RunFrames(3);
    }
}

class IndustryReset : public VeteranTest {};

/// A reset counts towards its union when it is asked for, even when the server then refuses it.
TEST_F(IndustryReset, CountsTowardsTheUnionWhenSentNotWhenAnswered) {
    struct Heard : ReportHooks {
        void SendUnionProgress(const UnionCorrectionData& event, const UnionDataParam&) override {
            if (event._unionCondition == UnionCondition::Reset_Industry_Count) amounts.Add(event._curValue);
        }
        List<std::int64_t> amounts;
    };
    LoadTable("DesignUnion", "<row id='9' needCondition='218' needValue='3'/>");
    auto& popup = Popups().Show<PopupIndustry>(PopupAnimation::None);
    popup.InitPopup();
    for (const bool isPart : {false, true}) {
        SCOPED_TRACE(isPart);
        Heard& heard = ProvideService<ReportHooks, Heard>();
        _standIn.Tell({"fail-once", "industry/industryReset", "result", "0"});
        isPart ? popup.OnPartResetSave() : popup.OnReset();
        EXPECT_EQ(heard.amounts, (List<std::int64_t>{1}));
        Settle();
        EXPECT_EQ(heard.amounts, (List<std::int64_t>{1}));
    }
}

}  // namespace
