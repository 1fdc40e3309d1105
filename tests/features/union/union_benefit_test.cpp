#include "design/feature/guild/design_union.h"
#include "design/feature/guild/design_union_level.h"
#include "design/table_manager.h"
#include "features/union/union_popups.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"

namespace {

using FunctionType = DesignUnionLevelData::FunctionType;

/// A union bonus of one kind, raising its value by 3% at level 1 and 6% at level 2, about the row `condition`.
Shared<DesignUnionLevelData> Bonus(FunctionType type, int condition) {
    auto design = MakeShared<DesignUnionLevelData>();
    design->_functionType = type;
    design->_functionCondition = condition;
    design->_formatType = 1;
    design->_description = 1;
    for (const int level : {1, 2}) {
        auto invest = MakeShared<DesignUnionLevelData::DesignInvest>();
        invest->_level = level;
        invest->_functionValue = 10000 + 300 * level;
        design->_InvestList.Set(level, invest);
    }
    return design;
}

TEST(UnionBenefits, EachKindNamesWhatItIsAbout) {
    LoadSampleTables();
    SetText(1, "{0:0.##}%: {1}");
    SetText(9200004, "Plains");
    SetText(9160001, "Ashmoor");
    SetText(9200001, "The Marches");
    SetText(9230009, "Hall");
    const struct {
        FunctionType type;
        int condition;
        const char* now;
        const char* next;
        const char* nextOfDetail;
    } cases[] = {
        // A catch is worded in hundredths, and names its world type on the next level's line only.
        {FunctionType::Monster_Grade_Catch, 1, "0.03%: ", "0.06%: Plains", "0.06%: Plains"},
        {FunctionType::Search_Time, 1, "3%: Plains", "6%: Plains", "6%: Plains"},
        // The others name their row only where every form is wanted.
        {FunctionType::TradeCenter_SaleGold, 1, "3%: Ashmoor", "6%: Ashmoor", "6%: "},
        {FunctionType::Camp_Turn, 1, "3%: The Marches", "6%: The Marches", "6%: "},
        {FunctionType::Facility_Gold, 1, "3%: Hall", "6%: Hall", "6%: "},
        {FunctionType::Pub_Cost, 1, "3%: ", "6%: ", "6%: "},
        // A row that is not there names nothing.
        {FunctionType::Search_Time, 77, "3%: ", "6%: ", "6%: "},
    };
    for (const auto& [type, condition, now, next, nextOfDetail] : cases) {
        const auto bonus = Bonus(type, condition);
        EXPECT_EQ(UnionList::GetBenefitLine(bonus, 1, true, false), now) << EnumName(type);
        EXPECT_EQ(UnionList::GetBenefitLine(bonus, 2, true, true), next) << EnumName(type);
        EXPECT_EQ(UnionList::GetBenefitLine(bonus, 2, false, true), nextOfDetail) << EnumName(type);
    }
}

}  // namespace

namespace {

using UnionScreens = ScreenTest;

// Every sample union's name fits the places that show it in the face they give it, as the shortest does.
TEST_F(UnionScreens, EveryUnionsNameKeepsTheFaceOfItsPlace) {
    const struct {
        const char* place;
        const char* label;
    } places[] = {{"Prefab/Object/Prefab_UnionMakeSet", "NameLabel"},
                  {"Prefab/Object/Prefab_UnionSet", "Name"},
                  {"Popup/Popup_UnionDetail", "Name"}};
    for (const auto& [place, label] : places) {
        Node& shown = Instantiate(place, &Engine::Instance().SceneRoot());
        Label& name = shown.TryFindDeep(label)->Get<Label>();
        name.SetText("Pathfinders");
        RunFrames(1);
        const float face = name.Lines()->FontSize();
        for (const auto& row : TableManager::Get<DesignUnion>()._rows) {
            name.SetText(Tables().String(row->_name));
            RunFrames(1);
            EXPECT_EQ(name.Lines()->FontSize(), face) << place << ": " << name.Text();
        }
        shown.Destroy();
    }
}

}  // namespace
