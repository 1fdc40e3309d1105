// The battles away from the world map's areas: the sanctums and essences, the other world, the guild's bosses and the
// side modes. Each is fought by the engine against the defence of its design row.

#include "design/core/monsters/design_monster.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/feature/guild/design_raid.h"
#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle/mode_battle_records.h"
#include "protocol/battle/occupation_battle_records.h"
#include "protocol/battle/world_battle_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/sanctum_parts.h"

namespace {

// Answers two kinds of battle request and offers a command that places an essence in an area. Both
// battle handlers first settle who or what is fought, hand the fight to FightStage, change the
// account's lasting state only when that returns true, and report the balances last. The command
// writes straight to the latest account's area and fights nothing.
double MillisecondsNow() { return static_cast<double>(Util::gettimeof64bit(Util::GetCurrentTime())); }

// Turns a missing row into a refusal that names what was looked for, as in "no such sanctum", so
// the dereference is reached only with a row present.
template <class Row>
const Row& Need(const Shared<Row>& row, const char* what) {
    Require(static_cast<bool>(row), Format("no such {0}", what));
    return *row;
}

// Ids without a design row are dropped silently, so the result can be shorter than the list given,
// or empty.
List<Shared<Monster>> MonstersOf(const List<int>& ids) {
    List<Shared<Monster>> monsters;
    for (const int id : ids) {
        if (TableManager::Get<DesignMonster>().GetMonster(id)) monsters.Add(Monster::Create(id));
    }
    return monsters;
}

const Handler kDungeonEventAttacked(
    "content/battle/battleDungeonEventAttacked/",
    [](Account& account, const BattleDungeonEventAttackedParamInput& in, BattleDungeonEventAttackedParamOutput& out) {
        // The attackers are the event's own, whatever list is sent.
        auto& owned = account.Part<OwnedDungeons>();
        owned.Get(in._dungeonIdx);
        out._dungeonIdx = in._dungeonIdx;
        const auto event = owned.RunningEvent(in._dungeonIdx);
        // A missing event and one of another kind get the same answer: a normal reply with the
        // flag set, not a refusal. This check is also what makes the static cast below valid.
        out._notExists = !event || event->GetEventType() != DungeonEvent::eEventType::attacked;
        if (out._notExists) return ReportBalances(account, out);
        const auto& attack = static_cast<const DungeonEventAttacked&>(*event);
        // The event has five fixed slots, and those of 0 or less are empty: 12, 0, 7, 0, 0 sends
        // monsters 12 and 7.
        const List<int> attackers{attack._monster1Id, attack._monster2Id, attack._monster3Id, attack._monster4Id,
                                  attack._monster5Id};
        // The events end only after a true result; otherwise the attack stays and can be fought
        // again.
        if (FightStage(account, in, out, Foe{0, MonstersOf(attackers.Where([](int id) { return id > 0; }))}))
            owned.EndEvents(in._dungeonIdx);
        ReportBalances(account, out);
    });

const Handler kOccupyEventEssence("content/battle/battleOccupyEventEssence/",
                                  [](Account& account, const BattleOccupyEventEssenceParamInput& in,
                                     BattleOccupyEventEssenceParamOutput& out) {
                                      const int sanctumId =
                                          SanctumStore::OccupiableDesign(account, in._eventEssenceIdx);
                                      // Called only for its refusal; the row itself is not used
                                      // here.
                                      Need(Tables().getEventEssenceInvite(sanctumId), "sanctum");
                                      if (FightStage(account, in, out, sanctumId))
                                          out._eventEssenceData = SanctumStore::Occupy(account, in._eventEssenceIdx);
                                      ReportBalances(account, out);
                                  });

/// An essence turns up in an area. The client learns of it with its next login.
const StandInCommand kFindEssence("find-essence", [](const StandInCommand::Words& words) {
    Account::Area& area = Accounts::Instance().Latest().GetArea(ParseInt(words[0]));
    // The index follows from the area, so area 12 gets 512 and repeating the command gives the
    // same one.
    area._findEssenceIdx = 500 + area._worldId;
    area._findEssenceUpdateDouble = MillisecondsNow();
    return std::string();
});

}  // namespace
