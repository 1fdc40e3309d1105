/*
 * Builds a first city with three revealed tiles, two fortresses and five registered heroes, then
 * checks who may battle for a tile and when the fortresses may be swept. The constructor makes
 * this state with commands and reads back the city and the roster, whose indexes the requests
 * need. OpenRegion and Sweep fill their requests from these, and Fortresses reads which fortresses
 * are left standing.
 */
#include "protocol/battle/world_battle_records.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/other_world/fortress_records.h"
#include "protocol/other_world/lord_records.h"
#include "protocol/other_world/other_world_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// The veteran's first city on a stand-in of its own: who may fight there, and what a clear may take.
class StandInFortresses : public StandInTest {
protected:
    StandInFortresses() : StandInTest("veteran", "fortress-test") {
        // The city is found first, then tiles 102, 104 and 105 are revealed, and the last two get
        // a fortress each. Tile 102 is the defended one that OpenRegion battles for.
        _standIn.Tell({"city-found", "1"});
        _standIn.Tell({"city-reveal", "102", "defended"});
        _standIn.Tell({"city-reveal", "104"});
        _standIn.Tell({"city-reveal", "105"});
        _standIn.Tell({"city-fortress", "104", "1", "30"});
        _standIn.Tell({"city-fortress", "105", "2", "30"});
        // Fetched after the commands, so that it holds the city they made; its registration, world
        // and lord indexes go into later requests.
        _city = Post<GetCityInfoParamOutput>("content/otherworld/getCityInfo/", "{}")._cityInfoList.Get(0);
        const auto heroes = Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData;
        for (const auto& hero : heroes) _heroes.Add(hero._idx);
        DeployRegistrationParamInput deploy;
        deploy._worldId = deploy._cityId = 1;
        deploy._registrationIdx = _city->_registrationIdx;
        deploy._registrationId = 21;
        deploy._characterList = {_heroes[0], _heroes[1], _heroes[2], _heroes[3], _heroes[4]};
        // GoogleTest's ASSERT macros cannot stand in a constructor, so a failed registration is
        // reported here and the construction runs on.
        EXPECT_EQ(Send<DeployRegistrationParamOutput>("content/otherworld/deployRegistration/", deploy)._result,
                  WWWState::STATE_SUCCESS);
    }

    WWWState OpenRegion(const List<std::int64_t>& party, std::int64_t lordIdx) const {
        GetTileParamInput tiles;
        tiles._worldId = tiles._cityId = 1;
        tiles._cityIdx = _city->_worldIdx;
        const auto list = Send<GetTileParamOutput>("content/otherworld/GetTile/", tiles)._list;
        const auto tile = std::ranges::find(list, 102, &TilePramOutPutData::_tileId);
        BattleOtherOpenRegionParamInput input;
        input._worldIdx = input._cityIdx = _city->_worldIdx;
        input._worldId = input._cityId = 1;
        input._tileId = 102;
        // The tile's index is known only from the list; 0 goes out if tile 102 is not in it.
        input._tileIdx = tile != list.end() ? tile->_idx : 0;
        input._charIdxList = party;
        input._lordIdx = lordIdx;
        return Send<BattleOtherOpenRegionParamOutput>("content/otherbattle/battleOtherOpenRegion/", input)._result;
    }

    List<std::int64_t> Fortresses() const {
        GetFortressParamInput input;
        input._worldId = input._cityId = 1;
        List<std::int64_t> indexes;
        for (const auto& fort :
             Send<GetFortressParamOutput>("content/otherworld/getFortress/", input)._fortressDataList)
            indexes.Add(fort->_fortIdx);
        return indexes;
    }

    WWWState Sweep(const List<std::int64_t>& forts, bool useTicket) const {
        SweepFortressMultiParamInput input;
        input._fortressIdxList = forts;
        input._worldId = 1;
        input._lordIdx = _city->_lordIdx;
        input._useTicket = useTicket;
        return Send<SweepFortressMultiParamOutput>("content/otherworld/SweepFortressMulti/", input)._result;
    }

    Shared<CityInfoData> _city;
    List<std::int64_t> _heroes;
};

TEST_F(StandInFortresses, OnlyRegisteredRestedHeroesFightBesideTheCitysLord) {
    const std::int64_t lord = _city->_lordIdx;
    // Makes the second registered hero rest, which is why the accepted party below leaves out
    // _heroes[1].
    _standIn.Tell({"city-wait", "2", "30"});
    const struct {
        List<std::int64_t> party;
        std::int64_t lordIdx;
        std::string_view why;
    } refused[] = {
        {{_heroes[0], _heroes[9]}, lord, "a hero who is not registered"},
        {{_heroes[0], 987654}, lord, "a hero of nobody's"},
        {{_heroes[0], _heroes[1]}, lord, "a hero who rests"},
        {{_heroes[0], _heroes[0]}, lord, "a hero twice"},
        {{_heroes[0], _heroes[2], _heroes[3], _heroes[4], _heroes[4]}, lord, "five heroes"},
        {{}, lord, "nobody"},
        {{_heroes[0]}, lord + 1, "another lord"},
    };
    // Accepts any state but success, so a row does not depend on which state refuses it.
    for (const auto& c : refused) EXPECT_NE(OpenRegion(c.party, c.lordIdx), WWWState::STATE_SUCCESS) << c.why;
    EXPECT_EQ(OpenRegion({_heroes[0], _heroes[2], _heroes[3], _heroes[4]}, lord), WWWState::STATE_SUCCESS);
}

TEST_F(StandInFortresses, OneFortressTooStrongRefusesTheWholeClearAndTicketsAreCounted) {
    const auto forts = Fortresses();
    ASSERT_EQ(forts.Count(), 2);
    // A lord of level 1 clears neither; without a ticket neither is dissipated.
    EXPECT_NE(Sweep(forts, false), WWWState::STATE_SUCCESS);
    // The same request succeeds below once two tickets are given, one for each fortress.
    EXPECT_NE(Sweep(forts, true), WWWState::STATE_SUCCESS);
    EXPECT_NE(Sweep({forts[0], 987654}, true), WWWState::STATE_SUCCESS);
    // A refused sweep takes nothing: even the one that named forts[0] beside an unknown index left
    // both standing.
    EXPECT_EQ(Fortresses().Count(), 2);
    _standIn.Tell({"give", "1551", "2"});
    EXPECT_EQ(Sweep(forts, true), WWWState::STATE_SUCCESS);
    EXPECT_TRUE(Fortresses().empty());
}

}  // namespace
