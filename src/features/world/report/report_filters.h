#pragma once

#include "foundation/option.h"
#include "platform/runtime/runtime.h"

struct DesignMonsterData;
struct World;

/// The grades that an action on many finds applies to. Bit 0 is "All", and bits 1 to 9 are the grades.
struct GradeFilter {
    static constexpr int kButtons = 10;
    static constexpr int kAll = (1 << kButtons) - 1;

    static GradeFilter Load(Option::OptionType setting) { return {Option::GetOption(setting, 0)}; }
    bool IsEmpty() const { return bits == 0; }
    /// The "All" bit alone waives the test.
    bool IsWaived() const { return bits == 1; }
    bool Passes(int grade) const;
    void Toggle(int bit);

    int bits = 0;
};

inline bool IsReportOptionOn(Option::OptionType setting) { return Option::GetOption(setting, 0) == 1; }

Shared<DesignMonsterData> FoundMonsterOf(const World& area);
/// The areas that hold a found monster whose time has not run out, world bosses aside.
List<Shared<World>> WithWaitingMonster(const List<Shared<World>>& areas);
// Those of the areas whose monsters the player's options let through.
List<Shared<World>> FilterForGreeting(const List<Shared<World>>& areas);
List<Shared<World>> FilterForQuickCatch(const List<Shared<World>>& areas);
