/*
 * Keeps the timed buffs and debuffs of one unit and answers which of their values act now. Entries
 * are not touched as time passes: the table moves its own clock, each entry remembers the clock
 * reading its times belong to, and the earliest coming event decides when entries are looked at
 * again. Queries pick the acting entries of a group, restart due intervals and roll dodges, so
 * they change state. Every change raises the revision first and then stamps the kind with it,
 * which lets callers keep answers. Entries written from outside are taken in by Settle before the
 * next use.
 */
#include "model/buff_table.h"

namespace {

// One count per thread for all tables of both kinds, so a stir in any of them moves it.
thread_local std::uint64_t gStirs = 0;
/// The memory of answers that are gone.
thread_local List<List<Decimal>> gSpareValues;

template <class Kind>
const Decimal& SlotValue(const BuffEntry<Kind>& entry, int slot) {
    // Any slot but 2 reads the first value here; ForEachInForce reports nothing for slots other
    // than 1 and 2.
    return slot == 2 ? entry._value2 : entry._value1;
}

bool Stacks(const BuffData&) { return false; }
bool Stacks(const DeBuffData& entry) { return IsDamageOverTime(entry.GetBuffType()); }

bool TakesEffect(const DeBuffData&, int) { return true; }
bool TakesEffect(const BuffData& entry, int slot) {
    const BuffKind kind = entry.GetBuffType();
    // Only a query of the first value rolls a dodge; asking for the second value reports the entry
    // without a roll.
    if (slot != 1 || (kind != BuffKind::dodge && kind != BuffKind::dodge_m)) return true;
    // A dodge without a caster does not take effect, and no number is drawn for it.
    return entry._owner && RollDodge(*entry._owner, kind, entry._value1);
}

/// An entry that a query re-arms, or for which it rolls.
bool IsVolatile(const DeBuffData& entry) { return entry._isInterval; }
bool IsVolatile(const BuffData& entry) {
    const BuffKind kind = entry.GetBuffType();
    return entry._isInterval || kind == BuffKind::dodge || kind == BuffKind::dodge_m;
}

/// Whether the time left ranks an entry against the others of its key.
bool RanksByTime(const BuffData&, int) { return false; }
bool RanksByTime(const DeBuffData& entry, int slot) {
    return slot == 1 && entry._type == static_cast<int>(DeBuffKind::sturn);
}

/// Beyond this many millionths (some 30 years) an entry is looked at again only once the clock is that far on.
constexpr std::int64_t kFarAhead = std::int64_t{1} << 60;

/// `seconds` (positive) in whole millionths, rounded down.
std::int64_t MillionthsDown(const Decimal& seconds) {
    // Rounding down can only make the table look too early, in which case Mark sets a new time.
    // Rounding up could leave an entry in force past its end.
    if (const auto exact = InMillionths(seconds)) return *exact;
    // The cap keeps the product below, and the sum with the clock in Mark, from overflowing.
    if (seconds >= Decimal(kFarAhead / kMillionth)) return kFarAhead;
    return ToInt64(seconds * kMillionth);
}

bool IsSpentShield(const DeBuffData&) { return false; }
// A shield is spent once its first value is used up, whatever time it has left; the second value
// is not looked at.
bool IsSpentShield(const BuffData& entry) {
    const BuffKind kind = entry.GetBuffType();
    return (kind == BuffKind::protection || kind == BuffKind::protection_count) && entry._value1 <= 0;
}

// A stock of 30 against a demand of 50 leaves 0 and 20. If either is zero or negative, both stay
// as they are.
void DrawDown(Decimal& stock, Decimal& demand) {
    if (stock <= 0 || demand <= 0) return;
    const Decimal taken = Min(stock, demand);
    stock -= taken;
    demand -= taken;
}

}  // namespace

std::uint64_t BuffStirs() { return gStirs; }

void BuffValues::GiveBack() {
    // Clearing keeps the list's memory, which is what the spare store is for.
    values.clear();
    gSpareValues.Add(std::move(values));
}

void BuffValues::Add(const Decimal& value) {
    // Only a list that has no memory yet takes a spare one.
    if (values.data() == nullptr && !gSpareValues.empty()) {
        values = std::move(gSpareValues.back());
        gSpareValues.pop_back();
    }
    values.Add(value);
}

template <class Kind>
Decimal BuffTable<Kind>::Clock() const {
    if (!_clockInMillionths) return _clock;
    static constexpr std::array<std::int64_t, kMillionthPlaces + 1> kPlacesBelow{1'000'000, 100'000, 10'000, 1'000,
                                                                                 100,       10,      1};
    // The scale is the largest of the steps so far, so the division loses no digits: 1500000 at
    // scale 1 is divided by 100000 and gives 15, read as 1.5.
    const std::int64_t whole = _millionths / kPlacesBelow[_clockScale];
    return Decimal::FromParts(static_cast<std::uint64_t>(whole < 0 ? -whole : whole), _clockScale, whole < 0);
}

// Works out the time left without writing to the entry, so entries can be compared while a group
// is being walked.
template <class Kind>
Decimal BuffTable<Kind>::RemainNow(const Entry& entry) const {
    if (!entry._isRemainTime) return entry._remainTime;
    const Decimal now = Clock();
    return entry._since == now ? entry._remainTime : entry._remainTime - (now - entry._since);
}

template <class Kind>
void BuffTable<Kind>::BringUpToDate(Entry& entry) const {
    const Decimal now = Clock();
    if (entry._since == now) return;
    // With 4 seconds left as of 10, a clock at 12.5 leaves 1.5. The times and _since have to move
    // together, or the same stretch would be taken off twice.
    const Decimal elapsed = now - entry._since;
    if (entry._isRemainTime) entry._remainTime -= elapsed;
    if (entry._isInterval) entry._refInterval -= elapsed;
    entry._since = now;
}

// Reads the times as of now but leaves them and _since alone. At clock 10, with 4 seconds left and
// 1.5 until its turn, an entry gets the event time 11500000.
template <class Kind>
void BuffTable<Kind>::Mark(Entry& entry) {
    const Decimal now = Clock();
    const bool changes = entry._since != now;
    const Decimal elapsed = changes ? now - entry._since : Decimal();
    const Decimal remain = changes && entry._isRemainTime ? entry._remainTime - elapsed : entry._remainTime;
    entry._ended = entry._isRemainTime && !remain.IsPositive();
    entry._eventAt = kNever;
    if (entry._isRemainTime && !entry._ended) entry._eventAt = _millionths + MillionthsDown(remain);
    entry._waiting = false;
    if (entry._isInterval) {
        const Decimal turn = changes ? entry._refInterval - elapsed : entry._refInterval;
        entry._waiting = turn.IsPositive();
        if (entry._waiting) entry._eventAt = std::min(entry._eventAt, _millionths + MillionthsDown(turn));
    }
    // This can only bring the next event forward; NoteEvents and SettleWritten set it back to
    // kNever before they go through all entries.
    _nextEvent = std::min(_nextEvent, entry._eventAt);
}

template <class Kind>
void BuffTable<Kind>::NoteEvents() {
    // Only the volatile groups, whose answers are never kept, read whether an entry waits for its turn, so a turn
    // that comes round changes no revision.
    _nextEvent = kNever;
    bool ended = false;
    bool turned = false;
    for (Group& group : _groups) {
        bool groupEnded = false;
        for (Entry& entry : group.entries) {
            // Once the clock runs in decimals _millionths stands still, so every entry is marked
            // at each count-down.
            if (_clockInMillionths && entry._eventAt > _millionths) {
                _nextEvent = std::min(_nextEvent, entry._eventAt);
                continue;
            }
            const bool wasEnded = entry._ended;
            const bool wasWaiting = entry._waiting;
            Mark(entry);
            groupEnded |= wasEnded != entry._ended;
            turned |= wasWaiting != entry._waiting;
        }
        if (!groupEnded) continue;
        // One pass raises the revision at most once, and does so before NoteChange stamps it on
        // the first group.
        if (!std::exchange(ended, true)) ++_revision;
        NoteChange(group.key);
    }
    if (ended) _mayHaveEnded = true;
    if (ended || turned) {
        ++_countDowns;
        _inForceUnknown = true;
    }
}

template <class Kind>
void BuffTable<Kind>::CountDownInDecimals(Decimal seconds) {
    if (_clockInMillionths) {
        // Clock() has to be read before the flag is cleared, since it answers _clock afterwards.
        // The switch lasts until the table is cleared.
        _clock = Clock();
        _clockInMillionths = false;
    }
    _clock += seconds;
    NoteEvents();
}

template <class Kind>
void BuffTable<Kind>::SettleWritten() {
    _unsettled = false;
    _nextEvent = kNever;
    const Decimal now = Clock();
    for (Group& group : _groups) {
        for (Entry& entry : group.entries) {
            // OpenForWriting has already brought the old entries up to date, so all times count
            // from now and nothing is taken off again.
            entry._since = now;
            Mark(entry);
        }
    }
}

template <class Kind>
void BuffTable<Kind>::OpenForWriting() {
    // Entries written earlier must be taken in first, or the step below would take time off them
    // from a stale _since.
    Settle();
    for (Group& group : _groups) {
        for (Entry& entry : group.entries) BringUpToDate(entry);
    }
    _unsettled = true;
    ++_revision;
    _mayHaveEnded = true;
    _inForceUnknown = true;
}

// Write through the list before the next call on the table: once that call has settled the
// entries, later writes through the same reference go unnoticed.
template <class Kind>
auto BuffTable<Kind>::Groups() -> List<Group>& {
    OpenForWriting();
    _allChangedAt = _revision;
    return _groups;
}

template <class Kind>
void BuffTable<Kind>::EndEntries(int key) {
    OpenForWriting();
    for (Group& group : _groups) {
        if (key != 0 && group.key != key) continue;
        // Only the kinds ended here are stamped, so answers kept for other kinds remain usable.
        NoteChange(group.key);
        for (Entry& entry : group.entries) {
            // Mark ends only entries with a time limit, so one without a limit is given one. The
            // entries stay in their groups until TakeEnded removes them.
            entry._isRemainTime = true;
            entry._remainTime = 0;
        }
    }
}

template <class Kind>
template <class Report>
void BuffTable<Kind>::ForEachInForce(List<Entry>& entries, int slot, Report report, bool& stirred) {
    const auto act = [&](const Entry& entry) {
        if ((slot == 1 || slot == 2) && TakesEffect(entry, slot)) report(entry);
    };
    // Of several stuns, the longest wins; other entries compete by their value.
    const auto stronger = [&](const Entry& entry, const Entry& held) {
        return RanksByTime(entry, slot) ? RemainNow(entry) > RemainNow(held)
                                        : SlotValue(entry, slot) > SlotValue(held, slot);
    };
    const auto keepStronger = [&](const Entry*& held, const Entry& entry) {
        // On a tie the entry that came first stays.
        if (!held || stronger(entry, *held)) held = &entry;
    };

    // A single stacking entry makes the whole list stack.
    const bool stacks = entries.Any([](const Entry& entry) { return Stacks(entry); });
    const Entry* strongest = nullptr;
    const Entry* strongestDue = nullptr;
    for (Entry& entry : entries) {
        if (entry._ended) continue;
        // Waiting entries compete here as well. If one of 30 waits and an interval entry of 20 is
        // due, the 20 does not act, though its interval restarts; a 20 without an interval would
        // act.
        if (!stacks) keepStronger(strongest, entry);
        if (entry._waiting) continue;
        stirred |= IsVolatile(entry);
        if (entry._isInterval) {
            // The entry's times must be current before the restart, or time already past would be
            // taken off the new interval.
            BringUpToDate(entry);
            entry._refInterval = entry._interval;
            Mark(entry);
            _inForceUnknown = _inForceUnknown || entry._waiting;
        }
        stacks ? act(entry) : keepStronger(strongestDue, entry);
    }
    // An interval entry does not act while a stronger one waits for its turn.
    if (strongestDue && (!strongestDue->_isInterval || strongestDue == strongest)) act(*strongestDue);
}

template <class Kind>
auto BuffTable<Kind>::Find(int key) -> Group* {
    // Keys 1000 apart share a bit, so a set bit only means that the search is worth making.
    if (!MayHold(key)) return nullptr;
    const auto found = std::ranges::find(_groups, key, &Group::key);
    return found == _groups.end() ? nullptr : &*found;
}

template <class Kind>
void BuffTable<Kind>::Add(int key, Entry entry) {
    Settle();
    entry._since = Clock();
    Mark(entry);
    ++_revision;
    NoteChange(key);
    _mayHaveEnded = true;
    const bool isVolatile = IsVolatile(entry);
    Group* group = Find(key);
    if (!group) {
        const auto place = std::ranges::find_if(_byKey, [&](int position) { return _groups[position].key > key; });
        // The count before the new group is added is the position it will get.
        _byKey.insert(place, _groups.Count());
        _groups.Add({key, {}});
        _kinds.set(BitOf(key));
        group = &_groups.back();
    }
    if (!entry._ended && !entry._waiting) _inForce.set(BitOf(key));
    group->entries.Add(entry);
    if (!isVolatile) return;
    _volatileKinds.set(BitOf(key));
    // A group is counted once, however many volatile entries it receives.
    if (!std::exchange(group->isVolatile, true)) ++_volatileGroups;
}

template <class Kind>
void BuffTable<Kind>::NoteInForce() {
    Settle();
    _inForce.reset();
    for (const Group& group : _groups) {
        const bool inForce = group.entries.Any([](const Entry& entry) { return !entry._ended && !entry._waiting; });
        // Several groups can share the bit, so a group without an entry in force must not clear
        // it.
        if (inForce) _inForce.set(BitOf(group.key));
    }
    _inForceUnknown = false;
}

template <class Kind>
void BuffTable<Kind>::Select(Group& group, List<int>* acted, int slot, BuffValues& result) {
    if (group.isVolatile) ++_volatileReads;
    bool stirred = false;
    ForEachInForce(
        group.entries, slot,
        [&](const Entry& entry) {
            result.Add(SlotValue(entry, slot));
            result.actionObject = entry._owner;
            if (acted) acted->Add(entry._fightFunctionId);
        },
        stirred);
    if (!stirred) return;
    ++gStirs;
    // A restarted entry may now be waiting, so the count kept for the volatile groups no longer
    // holds.
    _idleCount.reset();
}

template <class Kind>
BuffValues BuffTable<Kind>::QueryKey(int key, List<int>* acted, int slot) {
    BuffValues result;
    // Noted before the early return: an answer of nothing also depends on this kind and must be
    // renewed when it changes.
    _reads |= ReadBitOf(key);
    if (!InForceNow(key)) return result;
    Settle();
    if (Group* group = Find(key)) Select(*group, acted, slot, result);
    return result;
}

template <class Kind>
BuffValues BuffTable<Kind>::QueryGroups(int kind, List<int>* acted, int slot) {
    Settle();
    BuffValues result;
    for (const int position : _byKey) {
        Group& group = _groups[position];
        const int offset = group.key - kind;
        // For kind 3 the keys 3, 1003 and so on up to 19003 pass; 20003 is the immunity and does
        // not.
        if (offset >= 0 && offset < kImmunityOffset && offset % kBuffGroupStep == 0) Select(group, acted, slot, result);
    }
    return result;
}

template <class Kind>
int BuffTable<Kind>::CountActiveAsking() {
    // A count of values, not of kinds: each key adds as many as its query reports, so a debuff key that gives every
    // candidate counts each of them, though the skill conditions that read the count speak of kinds of buff.
    // The steady groups are counted once for each revision. The volatile ones are asked every time, for what their
    // asking does, until a count in which none of their entries was due: asking again then does nothing and gives the
    // same count, until the table changes or an entry ends or comes to its turn.
    Settle();
    bool stirred = false;
    const auto countIn = [this, &stirred](Group& group) {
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
    if (IsIdle()) return count + _idleCount->count;
    stirred = false;
    int volatileCount = 0;
    for (Group& group : _groups) volatileCount += group.isVolatile ? countIn(group) : 0;
    if (stirred) {
        ++gStirs;
        _idleCount.reset();
    } else {
        // A dodge in force stirs every count, so this is reached only when no such entry and no
        // due interval was met.
        _idleCount = IdleCount{_revision, _countDowns, volatileCount};
    }
    return count + volatileCount;
}

// Entries are used up in the order they were added: shields of 30 and 40 against 50 end at 0 and
// 20, and the answer is 0. What is left of value2 is not reported.
template <class Kind>
Decimal BuffTable<Kind>::Consume(int key, Decimal value1, Decimal value2) {
    Group* group = Find(key);
    if (!group) return value1;
    Settle();
    ++_revision;
    NoteChange(key);
    _mayHaveEnded = true;
    for (Entry& entry : group->entries) {
        if (entry._ended || entry._waiting) continue;
        DrawDown(entry._value1, value1);
        DrawDown(entry._value2, value2);
    }
    return value1;
}

template <class Kind>
auto BuffTable<Kind>::TakeEndedEntries() -> const List<Entry>& {
    Settle();
    for (Group& group : _groups) {
        const int endedBefore = _ended.Count();
        for (Entry& entry : group.entries) {
            // The copies handed out must carry current times, so this comes before they are taken.
            if (entry._ended || IsSpentShield(entry)) BringUpToDate(entry);
            // A shield that runs out both ways at once ends twice, as it does on the server.
            if (entry._ended) _ended.Add(entry);
            if (IsSpentShield(entry)) _ended.Add(entry);
        }
        // A group that lost nothing keeps its stamp, so answers kept from it stay good.
        if (_ended.Count() == endedBefore) continue;
        ++_revision;
        NoteChange(group.key);
        group.entries.RemoveIf([](const Entry& entry) { return entry._ended || IsSpentShield(entry); });
        _inForceUnknown = true;
    }
    return _ended;
}

// The member templates are defined only in this file, so a table of another kind needs its own
// line here and its own overloads of the helpers above.
template class BuffTable<BuffKind>;
template class BuffTable<DeBuffKind>;
