/*
 * Drops the heroes that the chosen job type or the popup's button groups hide, then ranks the rest
 * by a sort key that Describe fills. The popup's choices are bit masks in _showFilter, which
 * CheckShowFilter reads and ClearShowFilter sets back to all. Lists of materials set flags that
 * replace the usual ranking while the order is grade.
 */
#include "ui/cards/lists/character_list_sort.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "model/character.h"
#include "state/game_data.h"

SortSetBase::Objects CharacterListSort::SortAndFilter(Objects heroes) const {
    heroes.RemoveIf([&](const Shared<BaseObject>& object) {
        const auto& hero = static_cast<const Character&>(*object);
        return (GetFilter() != listFilter::All && hero.getDesignCharacterJob()->_type != _Filter) ||
               CheckShowFilter(hero);
    });
    const auto leader = GameData::Instance().GetMyLeaderObject().As<Character>();
    SortKey::Sort(heroes, [&](const BaseObject& hero, SortKey& key) {
        Describe(static_cast<const Character&>(hero), leader && hero._idx == leader->_idx, key);
    });
    return heroes;
}

void CharacterListSort::Describe(const Character& hero, bool isLeader, SortKey& key) const {
    using enum listSort;
    // In a descending direction the leader comes before all.
    const auto by = [&](listSort order) {
        const int value = order == grade   ? hero._grade
                          : order == level ? hero._level
                                           : hero.getDesignCharacterJob()->_jobGrade;
        key.First(isLeader && !IsAscending(order)).By(value, IsAscending(order));
    };
    // Under level or job, a list of materials is ranked like any other.
    if (GetOrder() == grade && (_SortEnchant || _SortHonorVestitureCharacter)) {
        key.First(_SortEnchant && hero._grade >= _needCharacterGrade).Reversed();
        by(grade);
        key.HighFirst(hero._enchantLevel).HighFirst(hero.GetSumHonorVestitureLevel());
        by(level);
        return;
    }
    key.First(hero._isNew);
    by(GetOrder());
    // Ties fall to the design's own order, then to the orders not chosen: for level that gives
    // level, _order, grade, job.
    key.LowFirst(hero.getDesignData()->_order);
    for (const listSort order : {grade, job, level}) {
        if (order != GetOrder()) by(order);
    }
}

void CharacterListSort::ClearShowFilter() {
    for (const ShowFilter group : {ShowFilter::Battle, ShowFilter::JobGrade}) _showFilter.Set(group, AllBits(group));
    changeShowFilterUI();
}

bool CharacterListSort::CheckShowFilter(const Character& hero) const {
    using enum ShowFilter;
    if (IsAllShowFilter(Battle) && IsAllShowFilter(JobGrade)) return false;
    // A bit outside the group counts as not chosen, so such a hero is hidden once the group is
    // narrowed.
    const auto hides = [&](ShowFilter group, int bit) {
        const bool isChosen = bit >= 0 && bit < ShowFilterCount(group) && (_showFilter.Get(group) >> bit & 1) != 0;
        return !IsAllShowFilter(group) && !isChosen;
    };
    const auto job = hero.getDesignCharacterJob();
    const bool isFighter = job->_type == static_cast<int>(listFilter::Battle);
    // Job grade 4 gives bit 5 - 4 = 1, so with mask 2 it stays, while grade 3, bit 2, is hidden.
    // Heroes who are no fighters skip the fight type test.
    return hides(JobGrade, ShowFilterCount(JobGrade) - job->_jobGrade) ||
           (isFighter && hides(Battle, hero.getFightType()));
}

void CharacterListSort::changeShowFilterUI() const {
    Highlight("FilterBtn", !IsAllShowFilter(ShowFilter::Battle) || !IsAllShowFilter(ShowFilter::JobGrade));
}
