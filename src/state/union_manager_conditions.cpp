/*
 * Works out the numbers behind many union conditions from the inventory, the game data and the
 * records passed in. Counts of things held go out as fixed values, so repeating a check does not
 * add them up. Wins, deaths and guard post bonuses go out as amounts, so calling those checks
 * twice for one event counts it twice. UpdateState refreshes several of the held counts in one
 * pass.
 */
#include "state/union_manager.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "state/records/world.h"

void UnionManager::UpdateState() {
    constexpr int kHighLevel = 200;
    const Inventory& inventory = Inventory::Instance();
    // An empty inventory sends no zero counts. The monster check sits under the same test, so it
    // too waits until there is a hero.
    if (inventory.GetCharacterCount() > 0) {
        CheckHave_Myth_Character(inventory.GetCharacterGradeCount(Inventory::kMythGrade));
        CheckHave_OverLevel_Character(inventory.GetCharacterLevelCount(kHighLevel));
        CheckHave_Popular_Monster();
    }
    if (const std::int64_t gold = GameData::Instance().gold; gold > 0) CheckHave_Gold(gold);
    if (inventory.GetItemCount() > 0) CheckHave_Item_Count();
    CheckHonor_LevelUp();
    CheckIntimacy_Area();
}

bool UnionManager::SendFixIfDesigned(Condition condition, std::int64_t count) {
    // False covers two cases: no design row for the condition, or a count that
    // SendFixProgressCount held back.
    return Tables().GetDesignUnion(condition, 0) && SendFixProgressCount(condition, 0, count);
}

bool UnionManager::CheckHave_Myth_Character(int gradeCount) {
    return SendFixProgressCount(Condition::Have_Myth_Character, 0, gradeCount);
}

bool UnionManager::CheckHave_OverLevel_Character(int levelCount) {
    return SendFixIfDesigned(Condition::Have_OverLevel_Character, levelCount);
}

bool UnionManager::CheckHave_Gold(std::int64_t gold) { return SendFixIfDesigned(Condition::Have_Gold, gold); }

bool UnionManager::CheckHave_Popular_Monster() {
    const Inventory& inventory = Inventory::Instance();
    const int count = inventory._monsterList.CountIf(
        [&](const auto& monster) { return inventory.isPopularMonster(monster->_designId); });
    return SendFixProgressCount(Condition::Have_Popular_Monster, 0, count);
}

bool UnionManager::CheckHave_Item_Count() {
    const auto design = Tables().GetDesignUnion(Condition::Have_Item_Count, 0);
    if (!design) return false;
    // An established union needs no more counting, so the walk over the items is skipped.
    if (const auto held = GetUnion(design->_id); held && held->_isEstablished) return true;

    std::int64_t largest = 0;
    // Looks for the largest single stack, not the total: stacks of 30, 80 and 50 give 80. It can
    // stop once the need is met, because the value sent is capped there anyway.
    for (const auto& [idx, item] : Inventory::Instance()._itemList) {
        largest = std::max(largest, item->_count);
        if (largest >= design->_needValue) break;
    }
    return SendFixProgressCount(Condition::Have_Item_Count, 0, std::min<std::int64_t>(largest, design->_needValue));
}

bool UnionManager::CheckHonor_LevelUp() {
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    if (!honor) return false;
    // Sends the position in the honor table instead of the points. The result is true whenever a
    // rank was found, even if Propose drops the event.
    SendProgress(Condition::Honor_LevelUp, 0, honor->_index, true);
    return true;
}

bool UnionManager::CheckIntimacy_Area() {
    constexpr int kClosestIntimacy = 5;
    const auto& worlds = Inventory::Instance()._worldList;
    if (worlds.empty()) return false;
    const int count = worlds.CountIf([](const auto& world) {
        // The lookup takes the area along with its points, so the points alone do not tell whether
        // an area counts.
        return Tables().GetIntimacyID(world->_worldId, world->_intimacy) == kClosestIntimacy;
    });
    SendFixProgressCount(Condition::Intimacy_Area, 0, count);
    return true;
}

bool UnionManager::CheckPvp_WinCombo(bool isWin) {
    if (!isWin) return SendFixProgressCount(Condition::Pvp_WinCombo, 0, 0);
    // A win is an amount, so a held count of 4 is proposed as 5.
    SendProgress(Condition::Pvp_WinCombo, 0, 1, false);
    return true;
}

void UnionManager::CheckGuardPostCount() {
    constexpr int kCountedLevel = 10;
    // The area id doubles as the condition's target, which gives each area its own count. Posts of
    // levels 12, 10 and 9 in area 3 send 2 for target 3; an area without a post of level 10 or
    // more gets no entry and sends nothing.
    OrderedMap<int, int> countByWorld;
    for (const auto& [idx, post] : Inventory::Instance()._guardPostList) {
        if (post->_guardpostLevel >= kCountedLevel) ++countByWorld.GetOrAdd(post->_worldId);
    }
    for (const auto& [worldId, count] : countByWorld) SendFixProgressCount(Condition::Have_GuardPost, worldId, count);
}

// False means only that the post has no hero index of 1 or more; a hero whose job earns no bonus
// still gives true.
bool UnionManager::CheckGuardPostBonusCharacter(const GuardPost& guardPostData) {
    if (guardPostData._charIdx < 1) return false;
    const auto hero = Tables().GetDesignCharacter(guardPostData._charId);
    const auto post = guardPostData.GetDesignGuardPost();
    if (hero && post && post->isBonusJob(hero->_job))
        SendProgress(Condition::Have_GuardPost_BonusCharacter, guardPostData._worldId, 1, false);
    return true;
}

void UnionManager::CheckOtherWorldDiedCharacter(const List<Shared<WaitBattleTimeData>>& waitBattleTimeList,
                                                int worldId) {
    Inventory& inventory = Inventory::Instance();
    // Entries that are not the player's own heroes are left out. Of three own heroes listed, one
    // of them already waiting, two count as newly died.
    const int died = waitBattleTimeList.CountIf([&](const auto& wait) {
        return inventory.GetCharacterDataOnlyOwner(wait->_characterIdx) &&
               !inventory.GetWaitBattleTime(wait->_characterIdx);
    });
    SendProgress(Condition::Died_OtherWorld, worldId, died, false);
}
