#pragma once

#include "battle/flow/requests/battle_endpoint.h"
#include "protocol/devtools/battle_test_records.h"

/// The server fights two parties of the account against each other, and the loader fights the answer again as many
/// times as `BattleTally::_isBattleN` asks, counting how side 1 fared.
class WWWBattleTest : public BattleEndpoint<BattleTestParamInput, BattleTestParamOutput> {
public:
    WWWBattleTest() : BattleEndpoint("test/battleTest/", {BattleType::Battle_PVP_TEST}) {}

    /// Fills both sides with five members each, at most one of them a monster, drawn from the account, and keeps
    /// them as the set-up popup's parties. Sends nothing. False, with nothing changed, for an account with fewer than
    /// five heroes or without a monster.
    bool LoopReq();
    /// A position among the account's heroes whose hero is not in `chosen`; none when every hero is.
    static std::optional<int> getCharIdx(const List<std::int64_t>& chosen);
    static std::optional<int> getMonIdx(const List<std::int64_t>& chosen);

private:
    void OnSuccess() override { KeepRecord(); }
    bool OnFailure(STATE result) override;
    /// The refusal's own line says it all.
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

/// The two parties of the battle test, as the device keeps them between openings of the set-up popup.
namespace BattleTestParties {

struct Side {
    List<std::int64_t> heroes, monsters;
};
Side Read(int side);
void Write(int side, const Side& members);
/// "1,2,3", and back with empty and unreadable pieces left out.
std::string JoinIndexes(const List<std::int64_t>& indexes);
List<std::int64_t> SplitIndexes(std::string_view text);

}  // namespace BattleTestParties
