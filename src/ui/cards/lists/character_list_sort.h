#pragma once

#include "ui/cards/lists/sort_set.h"

class Character;

enum class CharacterOrder { grade, level, job, max };
/// The values between the ends are the job types.
enum class CharacterFilter { All, Battle, Search, Management, max };

/// The orders and filters of the hero list.
class CharacterListSort : public SortSet<CharacterOrder, CharacterFilter> {
public:
    /// The groups of the filter popup. Bit 0 of each is its button for all. Bit k of `Battle` is fight type k, and of
    /// `JobGrade` the k-th highest job grade.
    enum class ShowFilter { Battle, JobGrade, Max };

    CharacterListSort() : SortSet({"Grade", "Level", "Job"}, {"All", "Battle", "Search", "Management"}) {}

    Objects SortAndFilter(Objects heroes) const override;

    /// The buttons of a group.
    static int ShowFilterCount(ShowFilter group) { return group == ShowFilter::Battle ? 6 : 5; }
    void ClearShowFilter();
    bool IsAllShowFilter(ShowFilter group) const { return _showFilter.Get(group) == AllBits(group); }
    /// True when it hides the hero.
    bool CheckShowFilter(const Character& hero) const;
    void changeShowFilterUI() const;

    OrderedMap<ShowFilter, int> _showFilter;
    // Lists of materials put the cheapest first, and for enchanting those of the needed grade before all.
    bool _SortEnchant = false;
    bool _SortHonorVestitureCharacter = false;
    int _needCharacterGrade = 0;

private:
    static int AllBits(ShowFilter group) { return (1 << ShowFilterCount(group)) - 1; }
    void Describe(const Character& hero, bool isLeader, SortKey& key) const;
};
