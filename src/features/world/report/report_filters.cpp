/*
 * Decides which areas an action on many found monsters applies to. The player's options give a bit
 * mask of grades and a switch about top intimacy; the two filters join these with the monster's
 * design row. `FilterForQuickCatch` first narrows its input through `WithWaitingMonster`, whereas
 * `FilterForGreeting` takes the areas as they come.
 */
#include "features/world/report/report_filters.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/world/explore/exploration.h"
#include "features/world/honor_gate.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/world.h"

namespace {

// Either is enough: a high enough honor grade, or a perfect catch on record for this monster.
bool CanSkipBattle(const DesignMonsterData& monster) {
    return HonorGate::PlayerGrade()->_index >= monster._skipBattle ||
           GameData::Instance().CheckCatchMonsterPerfect(monster._index);
}

}  // namespace

bool GradeFilter::Passes(int grade) const {
    // The grade picks its bit modulo the mask's 32 bits, a negative one counted up from the top.
    constexpr int kBits = 32;
    const int bit = (grade % kBits + kBits) % kBits;
    // A mask of 6 has bits 1 and 2 set and passes grades 1 and 2. An option never saved loads as
    // 0, which passes none.
    return IsWaived() || (static_cast<std::uint32_t>(bits) >> bit & 1U) != 0;
}

void GradeFilter::Toggle(int bit) {
    if (bit == 0) {
        bits = Util::GetIntToBit(bits, 0) ? 0 : kAll;
        return;
    }
    // Leaving out one grade also ends "All": 1023 with bit 3 toggled becomes 1014. Toggling it
    // again gives 1022, every grade without "All", and the next line completes that to 1023.
    bits = (bits & ~1) ^ Util::GetBitToInt(bit);
    if (bits == kAll - 1) bits = kAll;
}

Shared<DesignMonsterData> FoundMonsterOf(const World& area) {
    return TableManager::Get<DesignMonster>().GetMonster(area._findMonsterId);
}

List<Shared<World>> WithWaitingMonster(const List<Shared<World>>& areas) {
    return areas.Where([](const auto& area) {
        // A find with exactly no time left still counts as waiting.
        return area->_findMonsterId != 0 && area->_findMonsterRemain() >= TimeSpan() && area->_findBossMonsterIdx < 1;
    });
}

// The areas passed in must hold a monster, because its row is read without a test.
List<Shared<World>> FilterForGreeting(const List<Shared<World>>& areas) {
    const auto filter = GradeFilter::Load(Option::OptionType::GreetingFilter);
    const bool skipsTopIntimacy = IsReportOptionOn(Option::OptionType::CheckGreetingIntimacy);
    return areas.Where([&](const auto& area) {
        const auto monster = FoundMonsterOf(*area);
        return monster->_isBoss == MonsterBossType::None && !Tables().CheckMonsterFallenEvent(monster->_index) &&
               monster->_intimacyPlus != 0 && !(skipsTopIntimacy && Exploration::HasTopIntimacy(area->_worldId)) &&
               filter.Passes(monster->_grade);
    });
}

List<Shared<World>> FilterForQuickCatch(const List<Shared<World>>& areas) {
    const auto filter = GradeFilter::Load(Option::OptionType::CatchMonsterFilter);
    const bool needsTopIntimacy = IsReportOptionOn(Option::OptionType::CheckCatchMonsterIntimacy);
    return WithWaitingMonster(areas).Where([&](const auto& area) {
        // The opposite of the greeting's switch, which leaves out areas at top intimacy; this one
        // keeps nothing else.
        if (needsTopIntimacy && !Exploration::HasTopIntimacy(area->_worldId)) return false;
        const auto monster = FoundMonsterOf(*area);
        // A waived filter lets bosses through too, while any other mask drops them whatever their
        // grade.
        const bool isWanted =
            filter.IsWaived() || (monster->_isBoss == MonsterBossType::None && filter.Passes(monster->_grade));
        return isWanted && CanSkipBattle(*monster);
    });
}
