/*
 * Serves the account's heroes and monsters: listing, locking, buying storage, selling and
 * enchanting. The handlers at the end of each half tie a request path to a function, and most of
 * those functions read or change the account's own lists directly. Selling and enchanting both
 * give up monsters through one helper, which refuses locked ones. Costs come from the design
 * tables or from the storage price list, and the answers carry the balances or item changes that
 * result.
 */
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/get_industry_controller.h"
#include "model/monster.h"
#include "protocol/monsters/monster_records.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"
#include "state/storage_extension.h"

namespace {

// Works for any design row with the two parallel need lists, here those of monster levels and of
// skills. A type of 0 or less marks an unused slot and is skipped.
template <class Row>
void TakeNeededItems(Account& account, const Row& row) {
    for (int i = 0; i < row._needItemTypeList.Count(); ++i) {
        if (row._needItemTypeList[i] > 0) account.Take(row._needItemTypeList[i], row._needItemValueList[i]);
    }
}

// The flag is a reference into the account's own record, so the chained assignment changes the
// roster and the answer together.
void SetRosterLock(bool& isLock, const LockParamInput& in, LockParamOutput& out) {
    using Kind = LockParamInput::eType;
    RequireKind(in._type, {Kind::eLock, Kind::eUnLock});
    out._Idx = in._Idx;
    out._isLock = isLock = in._type == Kind::eLock;
}

// The counter is a reference to the profile field, so raising it here is what extends the storage.
// The price is looked up by the number bought so far: with 2 bought, the third extension is priced
// from 2 and the answer says 3. No price means that no further step exists.
void ExtendRoster(Account& account, const std::string& configKey, std::int16_t& bought, ExtendStorageParamOutput& out) {
    const std::optional<int> price = ExtensionPrice(configKey, bought);
    Require(price.has_value(), "Fully extended");
    account.Take(CurrencyId::kCash, *price);
    out._extendStorageCount = ++bought;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
}

/// Answers its design id.
int ReleaseOwnedMonster(Account& account, std::int64_t idx) {
    // A copy and not a reference, because the record is erased before its design id is returned.
    const Account::Beast monster = account.GetMonster(idx);
    Require(!monster._isLock, "Locked");
    account._monsters.RemoveIf([&](const auto& each) { return each._idx == idx; });
    return monster._monsterId;
}

// Each material monster raises the base by one level and each level has its own cost. Two
// materials on a level 3 base pay the rows of levels 4 and 5.
void EnchantWithMonsters(Account& account, std::int64_t baseIdx, const List<std::int64_t>& materials,
                         EnchantMonsterParamOutput& out) {
    for (const std::int64_t material : materials) {
        ReleaseOwnedMonster(account, material);
        // Fetched again for each material, since removing a monster can shift the list and leave
        // an earlier reference pointing at the wrong record.
        Account::Beast& base = account.GetMonster(baseIdx);
        // The level goes up first, so the row found is that of the level being reached. No row
        // means that the base was already at the top.
        const auto next = Tables().GetMonsterEnchant(base._monsterId, ++base._enchantLevel);
        Require(static_cast<bool>(next), "At the last level");
        TakeNeededItems(account, *next);
    }
    out._gold = account.Count(CurrencyId::kGold);
    out._currency = account._profile._currency;
}

void GetHeroes(Account& account, const WWWParamInput&, GetCharacterParamOutput& out) {
    out._listData = account._heroes;
}

void LockHero(Account& account, const LockParamInput& in, LockParamOutput& out) {
    SetRosterLock(account.GetHero(in._Idx)._isLock, in, out);
}

void ExtendHeroes(Account& account, const WWWParamInput&, ExtendStorageParamOutput& out) {
    ExtendRoster(account, "INVENTORY_EXTEND", account._profile._characterStorageMax, out);
}

const Handler kGetCharacter("content/character/getCharacter/", &GetHeroes);
const Handler kLockCharacter("content/character/lockCharacter/", &LockHero);
const Handler kExtendCharacterStorage("content/character/extendCharacterStorage/", &ExtendHeroes);

void GetMonsters(Account& account, const WWWParamInput&, GetMonsterParamOutput& out) {
    out._listData = account._monsters;
}

void GetPopularMonsters(Account&, const WWWParamInput&, GetPopularMonsterParamOutput& out) {
    // The same three design ids for every account. Only the week number is computed, from the
    // configured change time and day.
    out._listData = {103, 108, 112};
    out._woy = Util::getweekofyear(Tables().GameConfigInt("MONSTER_POPULARCHANGETIME"),
                                   Tables().GameConfigInt("MONSTER_POPULARCHANGEDAY"));
}

void GetPerfectCatches(Account& account, const WWWParamInput&, GetCatchMonsterPerfectParamOutput& out) {
    out._perfectList = account.Part<PerfectCatches>()._monsterIds;
}

void LockMonster(Account& account, const LockParamInput& in, LockParamOutput& out) {
    SetRosterLock(account.GetMonster(in._Idx)._isLock, in, out);
}

/// Monsters sell for the fourth extra currency, each at its price raised by the town's monster-sale industries, as
/// the sale's confirmation prices them.
void SellMonsters(Account& account, const SellMonsterParamInput& in, SellMonsterParamOutput& out) {
    constexpr int kSaleCurrency = 204;
    const auto& industries = account.Part<Township>()._industries;
    std::int32_t price = 0;  // summed in 32 bits, as the client sums it
    for (const std::int64_t idx : in._listData) {
        // Releasing removes the monster and returns its design id, which is all that the price
        // needs. An idx listed twice is no longer in the roster the second time.
        const auto design = TableManager::Get<DesignMonster>().GetMonster(ReleaseOwnedMonster(account, idx));
        // The industries' raise is applied and converted to a whole number for each monster, not
        // once for the total, so any rounding happens per monster.
        price += ToInt32(GetIndustryController::CalcIndustryValue(industries, design->_salePrice,
                                                                  IndustryFunctionType::Monster_Sell));
    }
    account.Give(kSaleCurrency, price);
    out._listData = in._listData;
    out._itemList = account.Changes();
}

void ExtendMonsters(Account& account, const WWWParamInput&, ExtendStorageParamOutput& out) {
    ExtendRoster(account, "MONSTERINVENTORY_EXTEND", account._profile._monsterStorageMax, out);
}

void EnchantMonsterOnce(Account& account, const EnchantMonsterParamInput& in, EnchantMonsterParamOutput& out) {
    // A single enchant is a list of one material, so both requests follow the same rules and
    // costs.
    EnchantWithMonsters(account, in._baseIdx, {in._materialIdx}, out);
}

void EnchantMonsterAll(Account& account, const EnchantMonsterAllParamInput& in, EnchantMonsterParamOutput& out) {
    EnchantWithMonsters(account, in._baseIdx, in._materialIdxList, out);
}

void EnchantMonsterSkill(Account& account, const EnchantMonsterSkillParamInput& in,
                         EnchantMonsterSkillParamOutput& out) {
    Account::Beast& beast = account.GetMonster(in._index);
    // Pointers to the beast's own level fields, so the increment below changes the roster. Slots
    // count from 1, so slot 1 is the first entry.
    const List<std::uint8_t*> levels{&beast._skill1EnchantLevel, &beast._skill2EnchantLevel, &beast._skill3EnchantLevel,
                                     &beast._skill4EnchantLevel, &beast._skill5EnchantLevel};
    // The request names the level it expects to reach: a skill at 3 must ask for 4.
    Require(++*levels[in._skillSlot - 1] == in._skillLevel, "Not the next level");
    // Looked up after the increment, so the row is that of the new level, and its cost is the one
    // paid.
    const auto skill = beast.ToMonster()->getDesignSkill(in._skillSlot, false);
    Require(static_cast<bool>(skill), "At the last level");
    // A ticket replaces the whole material cost: either one ticket is taken or the row's items,
    // not both.
    in._useSkillTicketId > 0 ? account.Take(in._useSkillTicketId, 1) : TakeNeededItems(account, *skill);
    out._skillId = skill->_index;
    out._itemList = account.Changes();
}

const Handler kGetMonster("content/monster/getMonster/", &GetMonsters);
const Handler kGetPopularMonster("content/monster/getPopularMonster/", &GetPopularMonsters);
const Handler kGetCatchMonsterPerfect("content/monster/getCatchMonsterPerfect/", &GetPerfectCatches);
const Handler kLockMonster("content/monster/lockMonster/", &LockMonster);
const Handler kSellMonster("content/monster/sellMonster/", &SellMonsters);
const Handler kExtendMonsterStorage("content/monster/extendMonsterStorage/", &ExtendMonsters);
const Handler kEnchantMonster("content/monster/enchantMonster/", &EnchantMonsterOnce);
const Handler kEnchantMonsterAll("content/monster/enchantMonsterAll/", &EnchantMonsterAll);
const Handler kEnchantMonsterSkill("content/monster/enchantMonsterSkill/", &EnchantMonsterSkill);

}  // namespace
