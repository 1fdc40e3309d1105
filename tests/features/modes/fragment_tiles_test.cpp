#include "design/feature/modes/design_fragment.h"
#include "features/modes/fragment/dimension_fragment_map.h"
#include "features/modes/fragment/popup_dimension_fragment_info.h"
#include "state/game_data.h"
#include "state/records/dimension.h"
#include "support/game/screens.h"

namespace {

class FragmentTileRules : public ScreenTest {
protected:
    static void Hold(std::initializer_list<std::int16_t> stages) {
        GameData& account = GameData::Instance();
        account._dimensionFragmentInfo.Clear();
        for (const std::int16_t stage : stages)
            account._dimensionFragmentInfo.Set(stage, MakeShared<GetDimensionFragmentPramOutPutData>());
    }
    static DesignFragmentData Stage(std::int16_t stage, List<std::int16_t> openers, List<std::int16_t> hidden = {}) {
        DesignFragmentData row;
        row._stage = stage;
        row._openStage = std::move(openers);
        row._hiddenStage = std::move(hidden);
        return row;
    }
};

TEST_F(FragmentTileRules, RowsInterlockWithEvenRowsHalfAColumnToTheRight) {
    const Vec2 tile{100, 200};
    const struct {
        int x, y;
        Vec2 place;
    } cases[] = {
        {0, 0, {52.5f, 0}},     {1, 1, {105, 165}},        {1, 2, {157.5f, 330}},
        {-1, -1, {-105, -165}}, {-2, -2, {-157.5f, -330}}, {3, -3, {315, -495}},
    };
    for (const auto& [x, y, place] : cases) {
        const Vec2 at = FragmentTiles::Place(x, y, tile);
        EXPECT_FLOAT_EQ(at.x, place.x) << x << "," << y;
        EXPECT_FLOAT_EQ(at.y, place.y) << x << "," << y;
    }
}

TEST_F(FragmentTileRules, AStageOpensThroughAnyHeldOpenerOnceItsOpeningIsShown) {
    GameData& account = GameData::Instance();
    const struct {
        const char* what;
        DesignFragmentData stage;
        std::initializer_list<std::int16_t> held;
        List<std::int16_t> opening;
        bool isOpen;
    } cases[] = {
        {"stage 1 always", Stage(1, {4}), {}, {1}, true},
        {"no openers", Stage(6, {}), {}, {}, true},
        {"no opener held", Stage(4, {2, 3}), {1}, {}, false},
        {"one opener held", Stage(4, {2, 3}), {3}, {}, true},
        {"its opening still to show", Stage(4, {2, 3}), {3}, {4}, false},
        {"another's opening to show", Stage(4, {2, 3}), {3}, {5}, true},
    };
    for (const auto& each : cases) {
        Hold(each.held);
        account._dimensionFragmentOpenRegionStage = each.opening;
        EXPECT_EQ(FragmentTiles::IsOpen(each.stage), each.isOpen) << each.what;
    }
    account._dimensionFragmentOpenRegionStage.clear();
}

TEST_F(FragmentTileRules, AStageIsHiddenUntilOneOfItsHiddenStagesIsHeld) {
    const struct {
        List<std::int16_t> hidden;
        std::initializer_list<std::int16_t> held;
        bool isHidden;
    } cases[] = {{{}, {}, false}, {{2}, {}, true}, {{2}, {1}, true}, {{2, 6}, {6}, false}, {{2}, {2}, false}};
    for (const auto& [hidden, held, isHidden] : cases) {
        Hold(held);
        EXPECT_EQ(FragmentTiles::IsHidden(Stage(5, {4}, hidden)), isHidden) << hidden.Count() << " " << held.size();
    }
}

}  // namespace

namespace {

TEST_F(FragmentTileRules, ChosenBuffsArePricedInTheirOwnItems) {
    DesignFragmentData stage;
    stage._buffSkill = {37, 38, 37};
    stage._buffCostType = {1, 2, 1};
    // A price list shorter than the buffs prices the rest at nothing.
    stage._buffCostValue = {100, 5};
    const struct {
        List<bool> flags;
        OrderedMap<int, std::int64_t> prices;
    } cases[] = {
        {{}, {}},
        {{true}, {{1, 100}}},
        {{true, true}, {{1, 100}, {2, 5}}},
        {{false, true, true}, {{2, 5}, {1, 0}}},
        {{true, false, true, true}, {{1, 100}}},
    };
    for (const auto& [flags, prices] : cases) {
        const auto priced = PopupDimensionFragmentBuffBuy::Prices(stage, flags);
        EXPECT_EQ(priced.Keys(), prices.Keys()) << flags.Count();
        for (const auto& [item, price] : prices) EXPECT_EQ(priced.Get(item), price) << item;
    }
}

}  // namespace
