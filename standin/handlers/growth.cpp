// How heroes grow: levels, grades, enchants, skills and honour titles.

#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_enchant.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "protocol/heroes/growth_records.h"
#include "protocol/heroes/roster_records.h"
#include "standin/handler.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/hero_parts.h"
#include "state/currency.h"

namespace {

// Changes the account's heroes at the client's request and decides whether a hero or monster is
// free to be used. Places that keep them busy register a predicate through Workplace; IsAtWork
// asks those predicates, and IdleHero and SpendableHero build on it. A typical growth handler
// looks the hero up, compares the client's view with the stored state, finds the design row of the
// next step, takes its cost and then writes the hero. Material heroes must pass SpendableHero
// before RemoveHero, which checks nothing itself.
List<Workplace::Keeps>& Workplaces() {
    // A local static is built on first use, so a Workplace constructed while the program starts
    // can register whatever order the source files are initialised in.
    static List<Workplace::Keeps> places;
    return places;
}

}  // namespace

// Constructing the object is the whole registration. The predicate stays in the list for the life
// of the program.
Workplace::Workplace(Keeps keeps) { Workplaces().Add(keeps); }

// One yes from any workplace is enough. An index of 0 or below stands for nobody and is not at
// work, so callers can pass an empty slot without asking first.
bool IsAtWork(Account& account, std::int64_t idx, bool isMonster) {
    return idx > 0 && Workplaces().Any([&](const Workplace::Keeps keeps) { return keeps(account, idx, isMonster); });
}

// For filling a place that may already hold the same hero or monster: isHere lets it stay, where
// the plain test would report it as busy with its own place.
void RequireFreeOrHere(Account& account, std::int64_t idx, bool isMonster, bool isHere) {
    if (isMonster) {
        account.GetMonster(idx);
    } else {
        account.GetHero(idx);
    }
    Require(isHere || !IsAtWork(account, idx, isMonster), isMonster ? "The monster is at work" : "The hero is at work");
}

// The reference points into the account's heroes, so it must not be used once that hero has been
// removed.
Account::Hero& IdleHero(Account& account, std::int64_t heroIdx) {
    Account::Hero& hero = account.GetHero(heroIdx);
    Require(!IsAtWork(account, heroIdx), "The hero is at work");
    return hero;
}

// The strictest of the lookups: idle, not locked, and not the hero that is to gain from it.
// spentOn names that hero; CombineHeroes leaves it out, as its result does not exist yet.
Account::Hero& SpendableHero(Account& account, std::int64_t heroIdx, std::int64_t spentOn) {
    Require(heroIdx != spentOn, "A hero cannot be spent on itself");
    Account::Hero& hero = IdleHero(account, heroIdx);
    Require(!hero._isLock, "The hero is locked");
    return hero;
}

// An index that no hero has changes nothing. References into the hero list should not be used
// after this call.
void RemoveHero(Account& account, std::int64_t heroIdx) {
    account._heroes.RemoveIf([&](const Account::Hero& hero) { return hero._idx == heroIdx; });
}

namespace {

/// The hero that the client names, as the client last saw it. A hero at work grows as any other: only a hero spent
/// must be idle, as the game refuses to sell or combine one at work and lets the rest be.
Account::Hero& NamedHero(Account& account, std::int64_t idx, int characterId, int level, int grade) {
    Account::Hero& hero = account.GetHero(idx);
    // A request made from an outdated view is refused here. A repeated upgrade request, for
    // example, still names the old level and so is not paid for twice.
    Require(hero._characterId == characterId && hero._level == level && hero._grade == grade, "The hero has changed");
    return hero;
}

void UpgradeHero(Account& account, const UpgradeCharacterParamInput& in, UpgradeCharacterParamOutput& out) {
    Account::Hero& hero = NamedHero(account, in._idx, in._characterId, in._level, in._grade);
    Require(in._upgradeCount >= 1 && in._upgradeCount <= 10, "Between one level and ten");
    const auto character = hero.ToCharacter();
    // Tests the level to be reached, not the present one: at level 28 of 30 a request for two
    // passes and one for three is refused.
    Require(in._level + in._upgradeCount <= character->getMaxLevel(), "Beyond the grade's last level");
    const int jobGrade = character->getDesignCharacterJob()->_jobGrade;
    std::int64_t price = 0;
    // Each level has its own price, listed under the level reached. From level 5 with a count of
    // 3, the prices of levels 6, 7 and 8 are added up.
    for (int level = in._level + 1; level <= in._level + in._upgradeCount; ++level)
        price += Tables().GetUpgradePrice(jobGrade, level);
    // The gold is taken in one sum before the level rises, so a hero whose price cannot be paid
    // stays as it was.
    account.Take(CurrencyId::kGold, price);
    hero._level += in._upgradeCount;
    out._idx = hero._idx;
    out._characterId = hero._characterId;
    out._level = hero._level;
    out._grade = hero._grade;
    StampPurse(account, out);
}

void PromoteHero(Account& account, const PromotionCharacterParamInput& in, PromotionCharacterParamOutput& out) {
    Account::Hero& hero = NamedHero(account, in._idx, in._characterId, in._level, in._grade);
    Require(in._targetGrade > in._grade, "No higher grade");
    const int promotionType = Tables().GetDesignCharacter(hero._characterId)->_promotionType;
    // A promotion over several grades pays for each grade on the way: from 2 to 4 it takes the
    // items of the rows for 3 and for 4.
    for (int grade = in._grade + 1; grade <= in._targetGrade; ++grade) {
        const auto row = Tables().GetGradePromotion(promotionType, grade);
        Require(static_cast<bool>(row), "No promotion to that grade");
        for (const auto& [item, count] : {std::pair{row->_item1, row->_itemCount1},
                                          {row->_item2, row->_itemCount2},
                                          {row->_item3, row->_itemCount3},
                                          {row->_item4, row->_itemCount4},
                                          {row->_item5, row->_itemCount5},
                                          {row->_item6, row->_itemCount6}}) {
            // A row need not use all six places; one without an item or a count costs nothing.
            if (item >= 1 && count >= 1) account.Take(item, count);
        }
    }
    hero._grade = in._targetGrade;
    out._idx = hero._idx;
    out._characterId = hero._characterId;
    out._level = hero._level;
    out._grade = hero._grade;
    StampPurse(account, out);
    out._listData = account.Changes();
}

void EnchantHero(Account& account, const EnchantCharacterParamInput& in, EnchantCharacterParamOutput& out) {
    Account::Hero& base = account.GetHero(in._baseIdx);
    // The row describes the step to the next level, so its absence means that the hero has reached
    // the end.
    const auto row = Tables().GetCharacterEnchant(base._characterId, base._enchantLevel + 1);
    Require(static_cast<bool>(row), "At the last enchant level");
    TakeListedItems(account, *row);
    // An index below 1 means that no copy is offered, and the step then costs the listed items
    // alone.
    if (in._materialIdx >= 1) {
        const Account::Hero& material = SpendableHero(account, in._materialIdx, in._baseIdx);
        Require(material._characterId == base._characterId, "Only a copy of the hero can be spent");
        // The grade required comes from the row of the level to be reached, so it can differ from
        // level to level.
        Require(material._grade >= row->_needCharacterGrade, "The copy's grade is too low");
    }
    // Raised before the copy is removed. base and material both point into the list that
    // RemoveHero edits, so neither is read afterwards.
    ++account.GetHero(in._baseIdx)._enchantLevel;
    if (in._materialIdx >= 1) RemoveHero(account, in._materialIdx);
    out._itemList = account.Changes();
}

// Gives a pointer to the hero's own field, through which the caller can change the level. Slots
// count from 1, so slot 3 is entry 2 of the array.
std::uint8_t* HeroSkillLevelOf(Account::Hero& hero, int slot) {
    const std::array levels{&hero._skill1EnchantLevel, &hero._skill2EnchantLevel, &hero._skill3EnchantLevel,
                            &hero._skill4EnchantLevel, &hero._skill5EnchantLevel};
    Require(slot >= 1 && slot <= 5, "No such skill slot");
    return levels[slot - 1];
}

void EnchantHeroSkill(Account& account, const EnchantCharacterSkillParamInput& in,
                      EnchantCharacterSkillParamOutput& out) {
    Account::Hero& hero = account.GetHero(in._index);
    // A reference to the stored level, so the assignment further down is what changes the hero.
    std::uint8_t& level = *HeroSkillLevelOf(hero, in._skillSlot);
    Require(in._skillLevel == level + 1, "Not the next level");
    const auto character = hero.ToCharacter();
    Require(in._skillSlot <= character->getMaxSkillSlot(), "The grade has not opened that slot");
    // The new level is first tried on the character made from the hero, so that getDesignSkill
    // finds the row of the level to be reached. If there is none, the request is refused before
    // the hero or the bag has changed.
    character->setSkillEnchantLevel(in._skillSlot, in._skillLevel);
    const auto skill = character->getDesignSkill(in._skillSlot, false);
    Require(static_cast<bool>(skill), "At the last level");
    in._useSkillTicketId > 0 ? account.Take(in._useSkillTicketId, 1) : TakeListedItems(account, *skill);
    level = static_cast<std::uint8_t>(in._skillLevel);
    out._skillId = skill->_index;
    out._itemList = account.Changes();
}

void AttachHeroSpecialSkill(Account& account, const AttachSpecialSkillParamInput& in,
                            AttachSpecialSkillParamOutput& out) {
    Account::Hero& hero = account.GetHero(in._index);
    // The client names the skill it believes it is replacing, so a repeated or outdated request
    // does not pay for a second change.
    Require(hero._specialSkillId == in._attackSkillIdPrev, "The special skill has changed");
    // Without a skill of the player's choice the hero learns its own base skill's line.
    const int skillId =
        in._fixSkillId > 0 ? in._fixSkillId : Tables().GetDesignCharacter(hero._characterId)->_baseSkill;
    const auto skill = Tables().GetSkill(skillId, 1);
    Require(static_cast<bool>(skill), "No such skill");
    TakeListedItems(account, *skill);
    hero._specialSkillId = skillId;
    // A new skill starts from the beginning; levels gained on the former one are not carried over.
    // The stored level counts the enchants, so 0 belongs to row 1 of the skill.
    hero._specialSkillLevel = 0;
    out._attachSkillId = skillId;
    out._attachSkillLevel = 0;
    out._itemList = account.Changes();
}

void EnchantHeroSpecialSkill(Account& account, const EnchantSpecialSkillParamInput& in,
                             EnchantSpecialSkillParamOutput& out) {
    Account::Hero& hero = account.GetHero(in._index);
    Require(hero._specialSkillId > 0, "No special skill");
    Require(in._attachSkillLevelPrev == hero._specialSkillLevel, "Not the hero's level");
    // The stored level starts at 0 while the rows start at 1, so the present row is the level plus
    // 1 and the next one the level plus 2. A hero at stored level 3 uses row 4 and pays for row 5.
    const auto next = Tables().GetSkill(hero._specialSkillId, hero._specialSkillLevel + 2);
    Require(static_cast<bool>(next), "At the last level");
    TakeListedItems(account, *next);
    ++hero._specialSkillLevel;
    out._attachSkillId = hero._specialSkillId;
    out._attachSkillLevel = hero._specialSkillLevel;
    out._itemList = account.Changes();
}

void RaiseHonour(Account& account, const HonorVestitureParamInput& in, HonorVestitureParamOutput& out) {
    Account::Hero& hero = account.GetHero(in._characterIdx);
    // Checked before the cast and before the number serves as an index into the titles below.
    Require(in._world >= 0 && in._world < static_cast<int>(WorldID::Size), "No such world");
    const auto world = static_cast<WorldID>(in._world);
    const auto character = hero.ToCharacter();
    // The title must still be the one that the client saw, so a request sent twice does not raise
    // it twice.
    Require(character->GetHonorVestitureLevel(world) == in._beforeLevel, "Not the hero's title");
    const auto type = Tables().GetDesignCharacter(hero._characterId)->_honorVestitureType;
    const auto row = Tables().GetDesignHonorVestiture(world, type, static_cast<std::uint8_t>(in._beforeLevel + 1));
    Require(static_cast<bool>(row), "At the last title");
    TakeListedItems(account, *row);
    // Called for its checks alone: the hero must be idle, unlocked and not the one that gains the
    // title. It is removed further down.
    if (in._materialCharacterIdx > 0) SpendableHero(account, in._materialCharacterIdx, in._characterIdx);
    if (in._materialMonsterIdx > 0) Require(!account.GetMonster(in._materialMonsterIdx)._isLock, "Locked");
    character->SetHonorVestitureLevel(world, static_cast<std::uint8_t>(in._beforeLevel + 1));
    // Puts the separate fields in the order of the worlds, so that the world's number picks the
    // field: world 2 writes _honorVestiture2.
    const std::array titles{&hero._honorVestiture0, &hero._honorVestiture1, &hero._honorVestiture2,
                            &hero._honorVestiture3, &hero._honorVestiture4, &hero._honorVestiture5};
    *titles[in._world] = static_cast<std::uint8_t>(in._beforeLevel + 1);
    // Comes after the title is written, because hero points into the list that is edited here.
    if (in._materialCharacterIdx > 0) RemoveHero(account, in._materialCharacterIdx);
    if (in._materialMonsterIdx > 0)
        account._monsters.RemoveIf([&](const auto& each) { return each._idx == in._materialMonsterIdx; });
    out._afterLevel = static_cast<std::uint8_t>(in._beforeLevel + 1);
    out._itemList = account.Changes();
}

void SellHeroes(Account& account, const SellCharacterParamInput& in, SellCharacterParamOutput& out) {
    Require(!in._idxList.empty() && in._idxList.Count() <= 6, "Between one hero and six");
    for (const std::int64_t idx : in._idxList) {
        Require(in._idxList.CountIf([&](std::int64_t each) { return each == idx; }) == 1, "A hero named twice");
        // The character is made from the hero before the hero is removed, and the sale price is
        // worked out from it.
        const auto hero = SpendableHero(account, idx).ToCharacter();
        const auto job = hero->getDesignCharacterJob();
        const auto recruit = Tables().GetCharacterRecruit(job->_type, job->_jobGrade, hero->_grade);
        // The price depends on the job's type, its grade and the hero's own grade. A hero without
        // such a row, or whose row names no item, is sold for nothing.
        if (recruit && recruit->_saleItemType > 0) account.Give(recruit->_saleItemType, recruit->_saleItemValue);
        RemoveHero(account, idx);
    }
    out._idxList = in._idxList;
    out._itemList = account.Changes();
}

/// The other players of the sample favour the first heroes of the design table, in every content alike.
void RecommendHeroes(Account&, const GetCharRecommendParamInput& in, GetCharRecommendParamOutput& out) {
    Require(in._type >= 1 && in._type <= 4, "No such content");
    // The same four heroes come back for each content type; the type is checked but does not alter
    // the ranking.
    for (const auto& [id, count] : {std::pair{1, 41}, {2, 57}, {3, 23}, {7, 12}}) {
        CharRecommendData& row = out._ranking.emplace_back();
        row._charId = id;
        // Varies the numbers a little from monster to monster. Monster 13 adds 3, which gives 44,
        // 60, 26 and 15.
        row._count = count + in._monsterId % 5;
    }
}

// A hero of that design, grade and level joins the account that connected last; the client hears of it at its next
// login.
const StandInCommand kAddHeroCommand("add-hero", [](const StandInCommand::Words& words) {
    // Words left out count as 1: "add-hero 5" adds hero 5 at grade 1 and level 1, and the bare
    // command adds hero 1.
    const auto number = [&](int i, int fallback) { return words.HasIndex(i) ? ParseInt(words[i]) : fallback; };
    Account& account = Accounts::Instance().Latest();
    // Answers with the index of the new hero, by which later requests can name it.
    return std::to_string(account.AddHero(number(0, 1), number(1, 1), number(2, 1))._idx);
});

/// `add-monster ID [COUNT]`: so many monsters of that design join the latest account, as catches do.
const StandInCommand kAddMonsterCommand("add-monster", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const int monsterId = ParseInt(words[0]);
    // Checked before the loop, so an unknown design adds nothing.
    Require(TableManager::Get<DesignMonster>().GetMonster(monsterId) != nullptr,
            Format("There is no monster {0}", monsterId));
    // One monster when no count is given; a count of 0 or less adds none.
    const int count = words.HasIndex(1) ? ParseInt(words[1]) : 1;
    for (int added = 0; added < count; ++added) account.AddMonster(monsterId);
    return std::string();
});

// Constructing these objects ties each path to its function; the request and reply types come from
// the function's own parameters.
const Handler kHeroUpgrade("content/character/upgradeCharacter/", &UpgradeHero);
const Handler kHeroPromotion("content/character/promotionCharacter/", &PromoteHero);
const Handler kHeroEnchant("content/character/enchantCharacter/", &EnchantHero);
const Handler kHeroSkillEnchant("content/character/enchantCharacterSkill/", &EnchantHeroSkill);
const Handler kHeroSpecialSkill("content/character/attachSpecialSkill/", &AttachHeroSpecialSkill);
const Handler kHeroSpecialSkillEnchant("content/character/enchantSpecialSkill/", &EnchantHeroSpecialSkill);
const Handler kHeroRecommend("content/rank/getCharRecommend/", &RecommendHeroes);
const Handler kHeroSale("content/character/sellCharacter/", &SellHeroes);
const Handler kHeroHonour("content/character/honorVestiture/", &RaiseHonour);

}  // namespace
