#include "model/buff_table.h"

namespace {

thread_local std::uint64_t gStirs = 0;

template <class Kind>
const Decimal& SlotValue(const BuffEntry<Kind>& entry, int slot) {
    return slot == 2 ? entry._value2 : entry._value1;
}

// What entries of one key compete by. Of several stuns, the longest wins.
const Decimal& Strength(const BuffData& entry, int slot) { return SlotValue(entry, slot); }
const Decimal& Strength(const DeBuffData& entry, int slot) {
    return slot == 1 && entry._type == static_cast<int>(DeBuffKind::sturn) ? entry._remainTime : SlotValue(entry, slot);
}

bool Stacks(const BuffData&) { return false; }
bool Stacks(const DeBuffData& entry) { return IsDamageOverTime(entry.GetBuffType()); }

bool TakesEffect(const DeBuffData&, int) { return true; }
bool TakesEffect(const BuffData& entry, int slot) {
    const BuffKind kind = entry.GetBuffType();
    if (slot != 1 || (kind != BuffKind::dodge && kind != BuffKind::dodge_m)) return true;
    return entry._owner && RollDodge(*entry._owner, kind, entry._value1);
}

/// An entry that a query re-arms, or for which it rolls.
bool IsVolatile(const DeBuffData& entry) { return entry._isInterval; }
bool IsVolatile(const BuffData& entry) {
    const BuffKind kind = entry.GetBuffType();
    return entry._isInterval || kind == BuffKind::dodge || kind == BuffKind::dodge_m;
}

/// Whether the time left ranks an entry against the others of its key, so that counting down changes answers.
bool RanksByTime(const BuffData&) { return false; }
bool RanksByTime(const DeBuffData& entry) { return entry._type == static_cast<int>(DeBuffKind::sturn); }

bool IsSpentShield(const DeBuffData&) { return false; }
bool IsSpentShield(const BuffData& entry) {
    const BuffKind kind = entry.GetBuffType();
    return (kind == BuffKind::protection || kind == BuffKind::protection_count) && entry._value1 <= 0;
}

/// Reports the entries of one key that act now, and re-arms every one that is due. `stirred` is set when an entry was
/// re-armed or rolled for, that is, when asking again might not give the same answer.
template <class Entry, class Report>
void ForEachInForce(List<Entry>& entries, int slot, Report report, bool& stirred) {
    const auto act = [&](const Entry& entry) {
        if ((slot == 1 || slot == 2) && TakesEffect(entry, slot)) report(entry);
    };
    const auto keepStronger = [&](const Entry*& held, const Entry& entry) {
        if (!held || Strength(entry, slot) > Strength(*held, slot)) held = &entry;
    };

    const bool stacks = entries.Any([](const Entry& entry) { return Stacks(entry); });
    const Entry* strongest = nullptr;
    const Entry* strongestDue = nullptr;
    for (Entry& entry : entries) {
        if (entry.IsExpired()) continue;
        if (!stacks) keepStronger(strongest, entry);
        if (entry.IsWaiting()) continue;
        stirred |= IsVolatile(entry);
        if (entry._isInterval) entry._refInterval = entry._interval;
        stacks ? act(entry) : keepStronger(strongestDue, entry);
    }
    // An interval entry does not act while a stronger one waits for its turn.
    if (strongestDue && (!strongestDue->_isInterval || strongestDue == strongest)) act(*strongestDue);
}

void DrawDown(Decimal& stock, Decimal& demand) {
    if (stock <= 0 || demand <= 0) return;
    const Decimal taken = Min(stock, demand);
    stock -= taken;
    demand -= taken;
}

}  // namespace

std::uint64_t BuffStirs() { return gStirs; }

template <class Kind>
auto BuffTable<Kind>::Find(int key) -> Group* {
    if (!MayHold(key)) return nullptr;
    const auto found = std::ranges::find(_groups, key, &Group::key);
    return found == _groups.end() ? nullptr : &*found;
}

template <class Kind>
void BuffTable<Kind>::Add(int key, Entry entry) {
    ++_revision;
    NoteChange(key);
    _mayHaveEnded = true;
    const bool isVolatile = IsVolatile(entry);
    Group* group = Find(key);
    if (!group) {
        const auto place = std::ranges::find_if(_byKey, [&](int position) { return _groups[position].key > key; });
        _byKey.insert(place, _groups.Count());
        _groups.Add({key, {}});
        _kinds.set(BitOf(key));
        group = &_groups.back();
    }
    _holding.set(BitOf(key));
    group->entries.Add(entry);
    if (isVolatile && !std::exchange(group->isVolatile, true)) ++_volatileGroups;
}

template <class Kind>
void BuffTable<Kind>::NoteHolding() {
    _holding.reset();
    for (const Group& group : _groups) {
        if (!group.entries.empty()) _holding.set(BitOf(group.key));
    }
    _holdingUnknown = false;
}

template <class Kind>
void BuffTable<Kind>::Select(Group& group, List<int>* acted, int slot, BuffValues& result) {
    if (group.isVolatile) ++_volatileReads;
    bool stirred = false;
    ForEachInForce(
        group.entries, slot,
        [&](const Entry& entry) {
            result.values.Add(SlotValue(entry, slot));
            result.actionObject = entry._owner;
            if (acted) acted->Add(entry._fightFunctionId);
        },
        stirred);
    if (!stirred) return;
    ++gStirs;
    _idleCount.reset();
}

template <class Kind>
BuffValues BuffTable<Kind>::QueryKey(int key, List<int>* acted, int slot) {
    BuffValues result;
    _reads |= ReadBitOf(key);
    if (!HoldsNow(key)) return result;
    if (Group* group = Find(key)) Select(*group, acted, slot, result);
    return result;
}

template <class Kind>
BuffValues BuffTable<Kind>::QueryGroups(int kind, List<int>* acted, int slot) {
    BuffValues result;
    for (const int position : _byKey) {
        Group& group = _groups[position];
        const int offset = group.key - kind;
        if (offset >= 0 && offset < kImmunityOffset && offset % kBuffGroupStep == 0) Select(group, acted, slot, result);
    }
    return result;
}

template <class Kind>
int BuffTable<Kind>::CountActiveAsking() {
    // The steady groups are counted once for each revision. The volatile ones are asked every time, for what their
    // asking does, until a count in which none of their entries was due: asking again then does nothing and gives the
    // same count, until the table changes or counts down.
    bool stirred = false;
    const auto countIn = [&stirred](Group& group) {
        int count = 0;
        ForEachInForce(group.entries, 1, [&](const Entry&) { ++count; }, stirred);
        return count;
    };
    if (!_steadyCount || _steadyCount->first != _revision) {
        int steady = 0;
        for (Group& group : _groups) steady += group.isVolatile ? 0 : countIn(group);
        _steadyCount = {_revision, steady};
    }
    int count = _steadyCount->second;
    if (_volatileGroups == 0) return count;
    const IdleCount now{_revision, _countDowns, 0};
    if (_idleCount && _idleCount->revision == now.revision && _idleCount->countDowns == now.countDowns)
        return count + _idleCount->count;
    stirred = false;
    int volatileCount = 0;
    for (Group& group : _groups) volatileCount += group.isVolatile ? countIn(group) : 0;
    if (stirred) {
        ++gStirs;
        _idleCount.reset();
    } else {
        _idleCount = IdleCount{now.revision, now.countDowns, volatileCount};
    }
    return count + volatileCount;
}

template <class Kind>
Decimal BuffTable<Kind>::Consume(int key, Decimal value1, Decimal value2) {
    Group* group = Find(key);
    if (!group) return value1;
    ++_revision;
    NoteChange(key);
    _mayHaveEnded = true;
    for (Entry& entry : group->entries) {
        if (entry.IsExpired() || entry.IsWaiting()) continue;
        DrawDown(entry._value1, value1);
        DrawDown(entry._value2, value2);
    }
    return value1;
}

template <class Kind>
void BuffTable<Kind>::CountDown(Decimal seconds) {
    ++_countDowns;
    // Only the volatile groups, whose answers are never kept, read the time to their next turn.
    bool changed = false;
    for (Group& group : _groups) {
        bool groupChanged = false;
        for (Entry& entry : group.entries) {
            if (entry._isRemainTime) {
                const bool wasRunning = entry._remainTime.IsPositive();
                entry._remainTime -= seconds;
                groupChanged |= wasRunning != entry._remainTime.IsPositive() || RanksByTime(entry);
            }
            if (entry._isInterval) entry._refInterval -= seconds;
        }
        if (!groupChanged) continue;
        if (!std::exchange(changed, true)) ++_revision;
        NoteChange(group.key);
    }
    if (changed) _mayHaveEnded = true;
}

template <class Kind>
auto BuffTable<Kind>::TakeEnded() -> List<Entry> {
    List<Entry> ended;
    if (!std::exchange(_mayHaveEnded, false)) return ended;
    for (Group& group : _groups) {
        const int endedBefore = ended.Count();
        for (const Entry& entry : group.entries) {
            // A shield that runs out both ways at once ends twice, as it does on the server.
            if (entry.IsExpired()) ended.Add(entry);
            if (IsSpentShield(entry)) ended.Add(entry);
        }
        if (ended.Count() == endedBefore) continue;
        ++_revision;
        NoteChange(group.key);
        group.entries.RemoveIf([](const Entry& entry) { return entry.IsExpired() || IsSpentShield(entry); });
        _holdingUnknown = _holdingUnknown || group.entries.empty();
    }
    return ended;
}

template class BuffTable<BuffKind>;
template class BuffTable<DeBuffKind>;
