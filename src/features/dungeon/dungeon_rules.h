#pragma once

#include "state/records/dungeon.h"

struct DesignDungeonData;
class Monster;

/// What the dungeon list and the dungeon popups decide alike.
namespace DungeonRules {

/// A dungeon keeps three monsters.
constexpr int kMonsterSlots = 3;

/// The visitors a monster of so much draw draws at a condition penalty in ten-thousandths, as the server counts
/// them: a 32-bit product, which wraps as it does there, truncated after adding 0.005.
int Demand(int value, int penalty);
/// The visitors a monster placed in the dungeon draws there: its value, popular or not, at its condition's penalty.
int MonsterDemand(const Monster& monster, const Shared<Dungeon>& dungeon);
/// The length that the visitor bars of a dungeon share: 1.3 times the largest of them, in whole visitors.
float BarScale(int maxDemand, int style);

/// Whether the next extend level exists and its items are all held.
bool CanExtend(const Dungeon& dungeon);
/// Walks the remodel targets in order: the first whose honour or industry is unmet ends the walk with no, one whose
/// items are short passes the turn, and the first whose items are all held answers yes.
bool CanRemodel(const DesignDungeonData& design);
/// Whether the dungeon keeps reserves at all.
bool HasReserves(const Dungeon& dungeon);
/// Whether a recharge is left to the dungeon.
bool HasRechargeLeft(const Dungeon& dungeon);
/// The reserves that remain, in whole per cent of the limit; asked only of a dungeon that keeps reserves.
int ReservesPercent(const Dungeon& dungeon);

/// Whether a recharge asked for while visiting another realm is refused: a dungeon's own popup refuses every change
/// to a visited dungeon, while the dungeon list offers the recharge of its rows during a visit as it does at home.
enum class WhileVisiting { Refuse, Ask };

/// Starts a recharge of the dungeon shown under that index: refuses by a toast while visiting when so told, when no
/// recharge is left or when more than 30 % remains; otherwise asks for the price. At "Ok" the dungeon that was asked
/// about is sent; short of cash the quick shop is offered.
void AskReservesCharge(std::int64_t dungeonIdx, WhileVisiting whileVisiting);

}  // namespace DungeonRules
