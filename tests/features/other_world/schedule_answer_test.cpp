#include "features/other_world/other_world_endpoints.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/addresses.h"
#include "support/game/screens.h"

namespace {

constexpr int kCity = 1;
constexpr int kTile = 103;
constexpr std::int64_t kPost = 5103;
constexpr std::int64_t kFort = 9103;

/// A turn of the first city: its info, a watch house, a tile and a fortress that the watch house found on it.
std::string TurnOfTheFirstCity() {
    CalcScheduleParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    answer._isCalc = true;
    answer._cityInfo = MakeShared<CityInfoData>();
    answer._cityInfo->_worldIdx = 77;
    answer._cityInfo->_worldId = answer._cityInfo->_cityId = kCity;
    GuardpostPramOutPutData& post = answer._guardpostList.emplace_back();
    post._idx = kPost;
    post._worldId = post._cityId = kCity;
    post._tileId = kTile;
    post._guardpostId = post._guardpostLevel = 1;
    TilePramOutPutData& tile = answer._tileList.emplace_back();
    tile._idx = 1103;
    tile._worldId = tile._cityId = kCity;
    tile._tileId = kTile;
    tile._state = 1;
    tile._guardpostIdx = kPost;
    tile._fortIdx = kFort;
    tile._fortId = 1;
    tile._fortLimitDouble = 4.0e12;
    auto& fort = *answer._fortList.emplace_back(MakeShared<FortressData>());
    fort._fortIdx = kFort;
    fort._fortId = 1;
    fort._worldId = fort._cityId = kCity;
    fort._tileId = kTile;
    fort._state = FortressState::TRY;
    fort._timeLimitDouble = 4.0e12;
    return ToJson(answer);
}

class ScheduleAnswer : public ScreenTest {};

/// The answer stores what the scene that it meets can show: all of it on the other world's map, the city and its
/// watch houses on the home map, and nothing in any other scene, such as the town that the player left for.
TEST_F(ScheduleAnswer, StoresWhatTheSceneThatItMeetsCanShow) {
    const struct {
        const char* scene;
        bool isCityStored, isTileStored;
    } cases[] = {{"OtherWorld", true, true}, {"World", true, false}, {"Town", false, false}};
    const std::string answer = TurnOfTheFirstCity();
    for (const auto& [scene, isCityStored, isTileStored] : cases) {
        SCOPED_TRACE(scene);
        Inventory& inventory = Inventory::Instance();
        inventory._cityInfoList.Clear();
        inventory._guardPostList.Clear();
        inventory._otherWorldTileList.Clear();
        inventory._fortressList.Clear();
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = kCity;
        Engine::Instance().LoadScene(scene);
        RunFrames(3);

        auto& www = WebConnector::Instance().Add<WWWCalcSchedule>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(answer)}));
        www.Dispose();
        EXPECT_EQ(inventory.GetCityInfo(kCity) != nullptr, isCityStored);
        EXPECT_EQ(inventory.GetGuardPost(kPost) != nullptr, isCityStored);
        EXPECT_EQ(inventory.GetOtherWorldTile(kTile) != nullptr, isTileStored);
        EXPECT_EQ(inventory._fortressList.Contains(kFort), isTileStored);
    }
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(OtherWorldAddresses, EachRequestGoesByItsOwnAction) {
    ExpectEachGoesByItsActionsRecord<WWWCalcSchedule, WWWGetTile, WWWReportOtherWorld, WWWGetFortress, WWWGetOtherTown,
                                     WWWGetGuardpost>();
}

}  // namespace
