/*
 * Draws two random parties from the account's collection for a battle test and stores them as
 * options that can be read back. `LoopReq` checks that enough members exist, picks them through
 * `DrawFree`, copies both sides into the request's input and hands them to
 * `BattleTestParties::Write`. The draws work with positions in the inventory, while the parties
 * hold the members' `_idx` values.
 */
#include "devtools/battle_test.h"

#include "devtools/developer_endpoints.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/runtime/random.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"

namespace {

using OptionType = Option::OptionType;

constexpr int kSideSize = 5;
// One row for each side, heroes first and monsters second. `Read` and `Write` unpack the pair in
// that order, and their `side` must be 0 or 1.
constexpr std::array<std::pair<OptionType, OptionType>, 2> kSettings{
    {{OptionType::BattleTestChar1List, OptionType::BattleTestMon1List},
     {OptionType::BattleTestChar2List, OptionType::BattleTestMon2List}}};

/// A position of the collection whose member is not chosen yet, drawn until one turns up; none when all are chosen.
template <class Member>
std::optional<int> DrawFree(int count, const std::function<Shared<Member>(int)>& at, const List<std::int64_t>& chosen) {
    const auto isFree = [&](int position) {
        const auto member = at(position);
        return member && !chosen.Contains(member->_idx);
    };
    // The scan comes first because the random loop below ends only by hitting a free position;
    // with none left it would spin for ever.
    bool anyFree = false;
    for (int position = 0; position < count && !anyFree; ++position) anyFree = isFree(position);
    if (!anyFree) return std::nullopt;
    while (true) {
        const int position = Random::Instance().Next(count);
        if (isFree(position)) return position;
    }
}

}  // namespace

bool WWWBattleTest::OnFailure(STATE) {
    DeveloperReplies::LogRefusal();
    return false;
}

std::optional<int> WWWBattleTest::getCharIdx(const List<std::int64_t>& chosen) {
    const Inventory& inventory = Inventory::Instance();
    return DrawFree<Character>(
        inventory.getCharacterList().Count(), [&](int at) { return inventory.GetCharacterFromIndex(at); }, chosen);
}

std::optional<int> WWWBattleTest::getMonIdx(const List<std::int64_t>& chosen) {
    const Inventory& inventory = Inventory::Instance();
    return DrawFree<Monster>(
        inventory.getMonsterList().Count(), [&](int at) { return inventory.GetMonsterFromIndex(at); }, chosen);
}

bool WWWBattleTest::LoopReq() {
    const Inventory& inventory = Inventory::Instance();
    // Each side may take a monster, and the draws below must always find a member that is still free.
    if (inventory.getCharacterList().Count() < kSideSize || inventory.getMonsterList().empty()) {
        ToastCenter("Random parties need five heroes and a monster.");
        return false;
    }
    _inputParam._battleType = BattleType::Battle_PVP_TEST;
    std::array<BattleTestParties::Side, 2> sides;
    // The draws look only at the side's own list, so a hero can stand on both sides but not twice
    // on one. The fifth draw finds at most four heroes taken, which is why five are enough to
    // dereference the result.
    for (BattleTestParties::Side& side : sides) {
        // Gives 0 or 1, so a side is five heroes, or four heroes and a monster.
        const int monsters = Random::Instance().Next(2);
        for (int k = 0; k < kSideSize - monsters; ++k)
            side.heroes.Add(inventory.GetCharacterFromIndex(*getCharIdx(side.heroes))->_idx);
        for (int k = 0; k < monsters; ++k)
            side.monsters.Add(inventory.GetMonsterFromIndex(*getMonIdx(side.monsters))->_idx);
    }
    _inputParam._charIdxList = sides[0].heroes;
    _inputParam._monIdxList = sides[0].monsters;
    _inputParam._charIdxList2 = sides[1].heroes;
    _inputParam._monIdxList2 = sides[1].monsters;
    for (int side = 0; side < 2; ++side) BattleTestParties::Write(side, sides[side]);
    return true;
}

namespace BattleTestParties {

std::string JoinIndexes(const List<std::int64_t>& indexes) {
    List<std::string> pieces;
    for (const std::int64_t idx : indexes) pieces.Add(ToString(idx));
    return Join(pieces, ",");
}

List<std::int64_t> SplitIndexes(std::string_view text) {
    List<std::int64_t> indexes;
    // A piece that does not parse is passed over without ending the loop: "1,,x,3" yields 1 and 3.
    for (const std::string& piece : Split(text, ',', EmptyPieces::Drop)) {
        if (const auto idx = TryParseLong(piece)) indexes.Add(*idx);
    }
    return indexes;
}

Side Read(int side) {
    const auto& [heroes, monsters] = kSettings[side];
    return {SplitIndexes(Option::GetOption(heroes, "")), SplitIndexes(Option::GetOption(monsters, ""))};
}

void Write(int side, const Side& members) {
    const auto& [heroes, monsters] = kSettings[side];
    Option::SetOption(heroes, JoinIndexes(members.heroes));
    Option::SetOption(monsters, JoinIndexes(members.monsters));
}

}  // namespace BattleTestParties
