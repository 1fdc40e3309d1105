#include "features/essence/essence_endpoints.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "support/game/addresses.h"
#include "support/game/online.h"

namespace {

// GoogleTest builds this anew for each test, and a constructor cannot use ASSERT macros. A failed
// setup therefore shows up in the ASSERT_TRUE(Held()) that opens each test of the fixture.
class HeldEssence : public OnlineTest {
protected:
    // The order matters: the essence indices come from the worlds, so the worlds must have arrived
    // before the essences are read, and Held() dereferences area, so area must be set before the
    // user id is taken.
    HeldEssence() {
        LogIn();
        _standIn.Tell({"hold-essence", "3"});
        FeatureRequests::Send(FeatureRequests::GetWorld);
        Settle();
        ReadEssences();
        area = Inventory::Instance().GetWorld(3);
        // The connection alone does not tell the client who the player is.
        if (Held()) GameData::Instance()._userId = Held()->_owner._userId;
    }

    void ReadEssences() {
        auto& www = WebConnector::Instance().Add<WWWGetEssence>();
        www._inputParam._idxList = Inventory::Instance().GetEssenceIdxListFromWorld();
        www.Req();
        Settle();
    }

    // Looks the essence up again on each call, so a check made after an answer sees the record the
    // inventory holds by then.
    Shared<Essence> Held() const { return Inventory::Instance().GetEssence(area->_findEssenceIdx); }

    // The ids of area are filled in before fill runs, so a test adds just the fields special to
    // its request, and could still override the ids.
    template <class T>
    void Ask(std::function<void(decltype(T::_inputParam)&)> fill) {
        SendRequest<T>([&](auto& input) {
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            fill(input);
        });
        Settle();
        Run(1);
    }

    Shared<World> area;
};

TEST_F(HeldEssence, AChangedHandsAnswerAppliesNothingAndReadsTheAreaAgain) {
    ASSERT_TRUE(Held());
    // An ordinary change comes first as the contrast: its answer is applied and no area is read
    // again.
    Ask<WWWChangeEssenceSkill>([&](auto& input) {
        input._essenceId = Held()->_essenceId;
        input._defSkill = 28;
    });
    EXPECT_EQ(Held()->_owner._defSkill, 28);
    EXPECT_FALSE(TakePosts().Contains("content/essence/updateEssence/"));

    // The answer names the area to read again.
    const auto other = Inventory::Instance().GetWorldList().Find(
        [](const auto& each) { return each->_idx > 0 && each->_worldId != 3; });
    ASSERT_TRUE(other);
    // Ask sends the ids of area 3 while this answer names another one. With index 12 and world 5
    // the doubled braces give {"_result":21,"_worldIdx":12,"_worldId":5}.
    _standIn.Tell({"fail-once", "hideEssenceDefencer", "json",
                   Format(R"({{"_result":21,"_worldIdx":{0},"_worldId":{1}}})", other->_idx, other->_worldId)});
    const CapturedLog log;
    Ask<WWWHideEssenceDefencer>([](auto& input) { input._slot = 1; });
    EXPECT_FALSE(Held()->_owner._defencer[0]._isBlind);
    EXPECT_TRUE(TakePosts().Contains("content/essence/updateEssence/"));
    EXPECT_TRUE(log.lines.Any([&](const std::string& line) {
        // The comma closes the number, so that world 5 is not found in world 51.
        return Contains(line, "updateEssence/ Input") && Contains(line, Format("\"_worldId\":{0},", other->_worldId));
    }));

    // The stand-in's own answer when another player has taken the essence names the area that was asked about.
    _standIn.Tell({"neighbour-takes-essence", "3"});
    Ask<WWWHideEssenceDefencer>([](auto& input) { input._slot = 1; });
    EXPECT_TRUE(TakePosts().Contains("content/essence/updateEssence/"));
    EXPECT_EQ(_standIn.Tell({"errors"}), "");
}

TEST_F(HeldEssence, AReadingThatLeavesOneOutClearsItsArea) {
    ASSERT_TRUE(Held());
    const auto other = Inventory::Instance().GetWorld(5);
    other->_findEssenceIdx = 987654;  // Known to the area, but not to the server.
    ReadEssences();
    EXPECT_EQ(other->_findEssenceIdx, 0);
    // Clearing the unanswered area must not touch area 3, whose essence was in the same reading.
    EXPECT_TRUE(Held());
}

TEST_F(HeldEssence, FuelIsPricedByTheItemsGradeAndTakenFromTheBag) {
    FeatureRequests::Send(FeatureRequests::GetItem);
    Settle();
    ASSERT_TRUE(Held());
    Shared<Item> fuel;
    for (const auto& [idx, item] : Inventory::Instance()._itemList) {
        const auto& design = item->getDesignData();
        const auto grade = design ? Tables().GetDesignItemGrade(design->_grade) : nullptr;
        // Two pieces are offered below, so the item needs at least two, and a grade without an
        // exchange value would leave nothing to measure. The loop runs on, so the last match is
        // used.
        if (grade && grade->_materialExchange > 0 && item->_count >= 2) fuel = item;
    }
    ASSERT_TRUE(fuel);
    // Both numbers are copied before the request, because its answer changes the records they come
    // from.
    const std::int64_t count = fuel->_count;
    const std::int64_t before = Held()->_owner._manager._setMaterial;
    // The max keeps a penalty of 0 from dividing by zero. An exchange of 60 with penalty 3 gives
    // 20 a piece, so 40 for two; with penalty 0 it gives 60 and 120.
    const auto unit = Tables().GetDesignItemGrade(fuel->getDesignData()->_grade)->_materialExchange /
                      std::max(1, Held()->GetDesignEssenceProduction()->_fuelPenalty);
    Ask<WWWAddEssenceFuel>([&](auto& input) {
        input._essenceId = Held()->_essenceId;
        // A copy, so that setting the offered count to 2 leaves the bag's own item alone.
        auto offered = MakeShared<Item>(*fuel);
        offered->_count = 2;
        input._listData = {offered};
    });
    EXPECT_EQ(Held()->_owner._manager._setMaterial, before + 2 * unit);
    EXPECT_EQ(Inventory::Instance().GetItemData(fuel->_idx)->_count, count - 2);
}

TEST_F(HeldEssence, ACalculationTooLateOrWithAStaleKeyIsOnlyNoted) {
    ASSERT_TRUE(Held());
    const struct {
        int code;
        std::string line;
        int result;
    } cases[] = {{21, "response content error - STATE_ESSENCE_UPDATE", 1},
                 {2, "response content error - STATE_INVALID_REQUEST_KEY", 2}};
    for (const auto& [code, line, result] : cases) {
        _standIn.Tell({"fail-once", "calcEssence", "result", std::to_string(code)});
        // Declared before the listener that writes into it, so it outlives the listener, and each
        // pass starts with no lines.
        List<std::pair<LogLevel, std::string>> lines;
        const LogListener listener([&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
        auto& www = WebConnector::Instance().Add<WWWCalcEssence>();
        www._inputParam._essenceIdx = Held()->_idx;
        // Neither case expects 0, so a callback that never ran fails the check.
        int answered = 0;
        www._callBack = [&](WWWData& data) { answered = ToInt(data.GetOutput()._result); };
        www.Req();
        Settle();
        EXPECT_TRUE(lines.Contains(std::pair{LogLevel::Normal, line})) << code;
        EXPECT_FALSE(lines.Any([](const auto& each) { return each.first == LogLevel::Error; })) << code;
        EXPECT_EQ(answered, result) << code;
    }
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(EssenceAddresses, EachRequestGoesByItsOwnAction) {
    // A request type is covered once it is listed here, so a new one has to be added by hand.
    ExpectEachGoesByItsActionsRecord<WWWGetEssence, WWWCalcEssence, WWWDeployEssence, WWWUpdateEssence,
                                     WWWGetEssenceProduction, WWWGetEssenceDefence, WWWGetEssenceOffense,
                                     WWWCloseEssence, WWWGiveUpEssence, WWWHideEssenceDefencer, WWWExtendEssenceHide,
                                     WWWAddEssenceFuel, WWWChangeEssenceSkill, WWWBuyEssenceShieldTime>();
}

}  // namespace
