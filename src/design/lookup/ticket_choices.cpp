/*
 * Builds the list of heroes, monsters or equipment that a choice ticket offers. In each function
 * the ticket's _useFunctionType picks the source: the plain kinds draw on the general ticket
 * lists, the "New" kinds on a group named by _useFunctionValue. A ticket of another kind gives an
 * empty list, so a caller may ask with a ticket that does not fit.
 */
#include "design/lookup/ticket_choices.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/core/items/design_monster_gacha_group.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"

namespace {

using Use = DesignItemData::functionType;
constexpr int kEquipment = 1;
// Caps the offer just for tickets that name no grade; one that names a grade is matched against
// that grade alone.
constexpr int kHighestTicketMonsterGrade = 8;

}  // namespace

List<Shared<DesignCharacterData>> TicketChoices::Heroes(const DesignItemData& ticket) {
    List<Shared<DesignCharacterData>> offered;
    if (ticket._useFunctionType == Use::chooseCharacter) {
        offered = TableOf<DesignCharacter>()._dicDesignCharacter.Values().Where(
            [](const auto& hero) { return hero->IsTicketDate(); });
    } else if (ticket._useFunctionType == Use::chooseCharacterNew) {
        for (const auto& member :
             FindOrNone(TableOf<DesignCharacterGachaGroup>()._dicDesignCharacterGachaGroup, ticket._useFunctionValue)) {
            // A group member whose hero row is missing is left out, so the list never holds null.
            if (const auto hero = Tables().GetDesignCharacter(member->_characterId)) offered.Add(hero);
        }
    }
    const int jobType = ticket._useFunctionCondition();
    offered = offered.Where([&](const auto& hero) {
        const auto job = Tables().GetDesignCharacterJob(hero->_job);
        // The job row carries the grade and type tested below, so a hero without one cannot be
        // offered.
        if (!job) return false;
        if (ticket._useFunctionValue >= 1 && job->_jobGrade != ticket._useFunctionValue) return false;
        // A condition of 0 lets every job type through.
        return jobType == 0 || job->_type == jobType;
    });
    offered.SortBy([](const auto& hero) { return hero->_order; });
    return offered;
}

List<Shared<DesignMonsterData>> TicketChoices::Monsters(const DesignItemData& ticket) {
    List<Shared<DesignMonsterData>> offered;
    if (ticket._useFunctionType == Use::chooseMonster) {
        offered = TableOf<DesignMonster>().GetMonsterListFromTicket();
    } else if (ticket._useFunctionType == Use::chooseMonsterNew) {
        // The group names the monsters; their grades need not match the group's number.
        for (const auto& member : Tables().getDesignMonsterGachaGroup(ticket._useFunctionValue)) {
            if (const auto monster = FindOrNone(TableOf<DesignMonster>()._dicDesignMonster, member->_monsterId)) {
                offered.Add(monster);
            }
        }
        // Returns before the grade test below, because for this kind _useFunctionValue is a group
        // number and not a grade.
        return offered;
    }
    return offered.Where([&](const auto& monster) {
        // A value of 5 keeps grade 5 alone; a value of 0 keeps the grades up to 8.
        return ticket._useFunctionValue < 1 ? monster->_grade <= kHighestTicketMonsterGrade
                                            : monster->_grade == ticket._useFunctionValue;
    });
}

List<Shared<DesignItemData>> TicketChoices::Equipment(const DesignItemData& ticket) {
    List<Shared<DesignItemData>> offered;
    if (ticket._useFunctionType == Use::chooseEquipItem) {
        offered = Tables().GetItemListFromTicket();
    } else if (ticket._useFunctionType == Use::chooseEquipItemNew) {
        for (const auto& member :
             FindOrNone(TableOf<DesignItemRewardGroup>()._dicWithGroup, ticket._useFunctionValue)) {
            if (const auto item = Tables().GetDesignItem(member->_itemId)) offered.Add(item);
        }
        // Groups can name items of other types, so the type is still tested. The grade is not,
        // since the value was used up as the group number.
        return offered.Where([](const auto& item) { return item->_type == kEquipment; });
    }
    return offered.Where([&](const auto& item) {
        // Unlike for monsters, a value below 1 sets no upper limit on the grade.
        return item->_type == kEquipment && (ticket._useFunctionValue < 1 || item->_grade == ticket._useFunctionValue);
    });
}
