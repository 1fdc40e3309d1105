/*
 * Keeps one player's heroes, monsters, areas, items and currencies. Give and Take choose by design
 * id between a balance and the item list, and both routes end in NoteChange, which gathers the new
 * totals for the answer. Lookups and spending refuse by throwing through Require, so the code
 * after them can rely on what was asked for being there.
 */
#include "standin/account.h"

#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster_condition.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/currency.h"

namespace {

// Give makes a separate item of each piece of this type; other types stack.
constexpr int kEquipmentType = 1;

// Give and Take treat an id outside these ranges as an item design.
bool IsCurrency(int itemId) { return (itemId >= 1 && itemId <= CurrencyId::kCash) || CurrencyId::IsExtra(itemId); }

bool IsCash(int itemId) { return itemId == CurrencyId::kEventCash || itemId == CurrencyId::kCash; }

template <class T, class Key>
T& RequireIn(List<T>& list, Key T::* field, Key key, std::string_view what) {
    const int index = list.FindIndex([&](const T& entry) { return entry.*field == key; });
    Require(index >= 0, Format("There is no {0} {1}", what, key));
    return list[index];
}

}  // namespace

std::string Account::Save() {
    // Open parts are not among the saved fields, so they are written back into `_parts` first;
    // otherwise their changes would be missing from the text.
    for (const auto& [name, part] : _openParts) _parts.Set(name, ToJson(*part));
    return ToJson(*this);
}

Account::Hero& Account::GetHero(std::int64_t idx) { return RequireIn(_heroes, &Hero::_idx, idx, "hero"); }

Account::Beast& Account::GetMonster(std::int64_t idx) { return RequireIn(_monsters, &Beast::_idx, idx, "monster"); }

Account::Area& Account::GetArea(int worldId) { return RequireIn(_areas, &Area::_worldId, worldId, "area"); }

// The shared pointer keeps the item alive for the caller even after its stack has left the bag.
Shared<Item> Account::GetItem(std::int64_t idx) const {
    const auto found = _items.Find([&](const Shared<Item>& item) { return item->_idx == idx; });
    Require(found != nullptr, Format("There is no item {0}", idx));
    return found;
}

Account::Hero& Account::AddHero(int characterId, int grade, int level) {
    Hero& hero = _heroes.emplace_back();
    hero._idx = NewIndex();
    hero._characterId = characterId;
    hero._grade = grade;
    hero._level = level;
    return hero;
}

Account::Beast& Account::AddMonster(int monsterId) {
    Beast& monster = _monsters.emplace_back();
    monster._idx = NewIndex();
    monster._monsterId = monsterId;
    monster._firstmetTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    // Each monster goes through one of the cycles of condition, taken in turn.
    const auto& cycles = TableManager::Get<DesignMonsterCondition>()._rows;
    // With three rows, index 1000001 gives row 2 and index 1000002 gives row 0. Heroes, areas and
    // items draw on the same counter, so successive monsters may skip a cycle.
    if (!cycles.empty()) monster._conditionId = cycles[monster._idx % cycles.Count()]->_index;
    return monster;
}

Account::Area& Account::AddArea(int worldId, std::uint8_t state) {
    Area& area = _areas.emplace_back();
    area._idx = NewIndex();
    area._worldId = worldId;
    area._state = state;
    return area;
}

std::int64_t Account::Count(int itemId) const {
    if (IsCash(itemId)) return Balance(CurrencyId::kCash) + Balance(CurrencyId::kEventCash);
    if (IsCurrency(itemId)) return Balance(itemId);
    std::int64_t count = 0;
    for (const auto& item : _items) count += item->_designId == itemId ? item->_count : 0;
    return count;
}

void Account::Give(int itemId, std::int64_t count) {
    if (count < 1) return;
    if (IsCurrency(itemId)) return SetBalance(itemId, Balance(itemId) + count);
    const auto design = Tables().GetDesignItem(itemId);
    Require(design != nullptr, Format("There is no item design {0}", itemId));
    const bool stacks = design->_type != kEquipmentType;
    // A stacking item takes one pass, which adds the whole count; three pieces of equipment take
    // three passes, each making an item with its own index.
    for (std::int64_t piece = 0; piece < (stacks ? 1 : count); ++piece) {
        auto item = _items.Find([&](const Shared<Item>& held) { return stacks && held->_designId == itemId; });
        if (!item) {
            item = _items.emplace_back(MakeShared<Item>());
            item->_idx = NewIndex();
            item->_designId = itemId;
        }
        item->_count += stacks ? count : 1;
        NoteChange(*item);
    }
}

void Account::Take(int itemId, std::int64_t count) {
    // Checked before anything is subtracted, so a refusal here leaves balances and stacks as they
    // were.
    Require(count >= 0 && Count(itemId) >= count, Format("There are not {0} of item {1}", count, itemId));
    if (IsCash(itemId)) {
        // Event cash goes first: with 30 of it and 100 cash, taking 50 leaves 0 and 80.
        const std::int64_t fromEvent = std::min(count, Balance(CurrencyId::kEventCash));
        SetBalance(CurrencyId::kEventCash, Balance(CurrencyId::kEventCash) - fromEvent);
        return SetBalance(CurrencyId::kCash, Balance(CurrencyId::kCash) - (count - fromEvent));
    }
    if (IsCurrency(itemId)) return SetBalance(itemId, Balance(itemId) - count);
    // TakeItem drops a stack that reaches 0, so the loop runs over the result of Where and not
    // over `_items`. From stacks of 3 and 5, taking 4 removes the first and leaves 4 in the
    // second.
    for (const auto& item : _items.Where([&](const Shared<Item>& held) { return held->_designId == itemId; })) {
        const std::int64_t taken = std::min(count, item->_count);
        if (taken > 0) TakeItem(item->_idx, taken);
        count -= taken;
    }
}

Shared<Item> Account::GivePiece(const Item& piece) {
    auto item = _items.emplace_back(piece.Copy());
    // The copy needs an index of its own, since GetItem and TakeItem tell items apart by nothing
    // else.
    item->_idx = NewIndex();
    item->_count = 1;
    item->_isCondition = false;
    NoteChange(*item);
    return item;
}

void Account::TakeItem(std::int64_t idx, std::int64_t count) {
    const auto item = GetItem(idx);
    Require(count >= 0 && item->_count >= count, Format("There are not {0} in the stack {1}", count, idx));
    item->_count -= count;
    // Noted before the removal, so that a used-up stack is still reported, with a total of 0.
    NoteChange(*item);
    if (item->_count == 0) _items.Remove(item);
}

std::int64_t Account::Balance(int currencyId) const {
    if (CurrencyId::IsExtra(currencyId)) return _profile._currency.Get(currencyId - CurrencyId::kFirstExtra);
    switch (currencyId) {
    case CurrencyId::kGold: return _profile._gold;
    case CurrencyId::kEventCash: return _profile._eventCash;
    case CurrencyId::kCash: return _profile._cash;
    case CurrencyId::kActionPoint: return _profile._actionPoint;
    case CurrencyId::kPvpActionPoint: return _profile._pvpActionPoint;
    case CurrencyId::kExploreActionPoint: return _profile._exploreActionPoint;
    default: return _otherPoints.Get(currencyId);
    }
}

void Account::SetBalance(int currencyId, std::int64_t total) {
    switch (currencyId) {
    case CurrencyId::kGold: _profile._gold = total; break;
    case CurrencyId::kEventCash: _profile._eventCash = ToInt32(total); break;
    case CurrencyId::kCash: _profile._cash = ToInt32(total); break;
    case CurrencyId::kActionPoint: _profile._actionPoint = ToInt32(total); break;
    case CurrencyId::kPvpActionPoint: _profile._pvpActionPoint = static_cast<std::int16_t>(total); break;
    case CurrencyId::kExploreActionPoint: _profile._exploreActionPoint = ToInt32(total); break;
    default:
        if (CurrencyId::IsExtra(currencyId)) {
            _profile._currency[currencyId - CurrencyId::kFirstExtra] = total;
        } else {
            _otherPoints.Set(currencyId, total);
        }
    }
    // A currency has no stack in the bag, so its total is reported as an item with just the design
    // id and the count filled in.
    Item entry;
    entry._designId = currencyId;
    entry._count = total;
    NoteChange(entry);
}

void Account::NoteChange(const Item& total) {
    // The newest total replaces the older one: 100 gold, given 20 and then 30, leaves a single
    // entry of 150. The design id is compared as well because currency entries are given no index
    // of their own.
    _changes.RemoveIf(
        [&](const Shared<Item>& old) { return old->_idx == total._idx && old->_designId == total._designId; });
    _changes.Add(total.Copy());
}
