#pragma once

#include <array>
#include <bit>
#include <bitset>

#include "model/buff_kind.h"
#include "model/millionths.h"
#include "model/ratio.h"
#include "platform/runtime/runtime.h"

class BattleObject;

/// Keys a multiple of this apart are groups of one kind. Entries of one group compete; the groups act side by side.
constexpr int kBuffGroupStep = static_cast<int>(BuffKind::OVERLAPPED);
/// An entry under this plus a key makes its holder immune to that key of the opposite table.
constexpr int kImmunityOffset = static_cast<int>(BuffKind::immnue);

/// One buff or debuff on a fighter.
///
/// In a table the two times are as of `_since` on the table's clock, and are brought up to date only where something
/// reads them; what the entry is doing now is kept in `_ended` and `_waiting`. An entry out of `Groups()` or
/// `TakeEnded()` is up to date, and one written or added through `Groups()` is taken as it stands.
template <class Kind>
struct BuffEntry {
    Kind GetBuffType() const { return static_cast<Kind>(_type % kBuffGroupStep); }

    /// The caster. A battle takes the entries of its fighters with it when it goes.
    BattleObject* _owner = nullptr;
    int _skillId = 0;
    std::uint8_t _skillLevel = 0;
    int _fightFunctionId = 0;
    int _type = 0;
    bool _isRemainTime = false;
    Decimal _remainTime;
    bool _isInterval = false;
    Decimal _interval;
    /// The time until the entry is next due.
    Decimal _refInterval;
    Decimal _value1;
    Decimal _value2;

    // Kept by the table.
    Decimal _since;
    /// It has run out.
    bool _ended = false;
    /// Its interval has not yet come round.
    bool _waiting = false;
    /// At or before the time, in millionths on the clock, at which either of the two will next change.
    std::int64_t _eventAt = 0;
};

using BuffData = BuffEntry<BuffKind>;
using DeBuffData = BuffEntry<DeBuffKind>;

/// The answer to a query: the values in force, in the order reported. The list takes the memory of an answer that is
/// gone, so that the queries of a battle's ticks mostly allocate nothing.
struct BuffValues {
    BuffValues() = default;
    BuffValues(const BuffValues&) = default;
    BuffValues(BuffValues&&) = default;
    BuffValues& operator=(const BuffValues&) = default;
    BuffValues& operator=(BuffValues&&) = default;
    ~BuffValues() {
        if (values.data() != nullptr) GiveBack();
    }

    void Add(const Decimal& value);

    Decimal Sum() const { return SumOf(std::identity()); }
    /// Negative values are left out.
    Decimal SumOfPositive() const {
        return SumOf([](Decimal value) { return Max(0, value); });
    }
    /// Each value loses its fraction first.
    Decimal SumOfWhole() const {
        return SumOf([](Decimal value) { return Truncate(value); });
    }
    /// What the values add as multipliers: 11000 and 12000 give 3000.
    Decimal SumOfExcess() const {
        return SumOf([](Decimal value) { return Max(0, value - kWhole); });
    }

    template <class Term>
    Decimal SumOf(Term term) const {
        Decimal sum;
        for (const Decimal& value : values) sum += term(value);
        return sum;
    }

    List<Decimal> values;
    /// The caster of the last entry reported.
    BattleObject* actionObject = nullptr;

private:
    void GiveBack();
};

/// A step of the tables' clocks, in whole millionths where it is one, worked out once for all the tables that take it.
struct ClockStep {
    explicit ClockStep(Decimal seconds) : seconds(seconds), millionths(InMillionths(seconds)) {}

    Decimal seconds;
    std::optional<std::int64_t> millionths;
};

/// How many queries and counts on this thread have re-armed an entry or rolled for one. While it stands still, asking
/// again gives the same answers.
std::uint64_t BuffStirs();

/// Draws the battle's number for the caster of a dodge buff, and marks the caster when it is below `chance`.
bool RollDodge(BattleObject& owner, BuffKind kind, Decimal chance);

/// The buffs or the debuffs in force on one unit, by key.
///
/// A query is not a pure read: it re-arms every interval entry that is due, and rolls dodges. Adding, caching or
/// skipping one changes the battle.
template <class Kind>
class BuffTable {
public:
    using Entry = BuffEntry<Kind>;

    struct Group {
        int key = 0;
        List<Entry> entries;
        /// Holds an entry whose query re-arms it or rolls for it, so that the group's answer is not a function of
        /// the table alone.
        bool isVolatile = false;
    };

    /// In the order in which the keys first came; an emptied group keeps its place. The entries' times are up to date.
    /// Whatever is written through them counts as a change of every kind.
    List<Group>& Groups();
    /// Ends at once every entry of the group of `key`, or of every group for key 0; a change of those kinds alone.
    void EndEntries(int key);
    void Add(int key, Entry entry);
    void Clear() {
        const std::uint32_t revision = _revision;
        const std::uint32_t countDowns = _countDowns;
        *this = {};
        _allChangedAt = _revision = revision + 1;
        _countDowns = countDowns;
    }

    /// Changes whenever an answer of a query that reads no volatile group may change.
    std::uint32_t Revision() const { return _revision; }

    /// The kinds that the queries have asked for since the last `TakeReads`, hashed into the bits of a word. A count
    /// reads every kind.
    std::uint64_t TakeReads() { return std::exchange(_reads, 0); }
    void NoteReads(std::uint64_t reads) { _reads |= reads; }
    /// Whether no answer to a query of the kinds of `reads` can have changed since the table was at `revision`.
    bool UnchangedSince(std::uint32_t revision, std::uint64_t reads) const {
        if (revision == _revision) return true;
        if (_allChangedAt > revision) return false;
        for (; reads != 0; reads &= reads - 1) {
            if (_changedAt[std::countr_zero(reads)] > revision) return false;
        }
        return true;
    }
    /// How many volatile groups the queries have read so far, with those that a stat kept from them stands for.
    std::uint32_t VolatileReads() const { return _volatileReads; }
    void NoteVolatileRead() { ++_volatileReads; }
    /// Changes whenever an entry ends or comes to its turn as the clock moves on. A query that re-arms nothing and
    /// rolls for nothing gives the same answer again until the revision or this changes.
    std::uint32_t CountDowns() const { return _countDowns; }

    /// Exactly one key. `slot` picks `_value1` or `_value2`; `acted`, if given, gets the fight function of each value.
    BuffValues QueryKey(int key, List<int>* acted, int slot);
    /// Every group of a kind, in key order.
    BuffValues Query(Kind kind, List<int>* acted, int slot) {
        _reads |= ReadBitOf(static_cast<int>(kind));
        return InForceNow(static_cast<int>(kind)) ? QueryGroups(static_cast<int>(kind), acted, slot) : BuffValues{};
    }
    /// Whether `Query` would find anything to ask; it notes the reads as the query does.
    bool MayAnswer(Kind kind) {
        _reads |= ReadBitOf(static_cast<int>(kind));
        return InForceNow(static_cast<int>(kind));
    }
    int CountActive() {
        _reads = ~std::uint64_t{0};
        // Mostly the steady groups have been counted at this revision, and there is no volatile group to ask or the
        // last count of them stirred nothing and nothing has come to its turn since.
        if (_steadyCount && _steadyCount->first == _revision) {
            if (_volatileGroups == 0) return _steadyCount->second;
            if (IsIdle()) return _steadyCount->second + _idleCount->count;
        }
        return CountActiveAsking();
    }

    /// Uses up the values of one key's live entries, and answers what is left of `value1`.
    Decimal Consume(int key, Decimal value1, Decimal value2);
    /// Moves the table's clock on. Only a count-down that brings an entry to its end or its turn looks at the entries.
    void CountDown(const ClockStep& step) {
        Settle();
        if (_clockInMillionths && step.millionths) {
            _millionths += *step.millionths;
            _clockScale = std::max(_clockScale, step.seconds.Scale());
            if (_millionths >= _nextEvent) NoteEvents();
            return;
        }
        CountDownInDecimals(step.seconds);
    }
    void CountDown(Decimal seconds) { CountDown(ClockStep(seconds)); }
    /// Removes the entries that have run out, and answers them. The answer lasts until the next one, which takes its
    /// memory.
    const List<Entry>& TakeEnded() {
        _ended.clear();
        return std::exchange(_mayHaveEnded, false) ? TakeEndedEntries() : _ended;
    }

private:
    static std::size_t BitOf(int key) { return static_cast<unsigned>(key) % kBuffGroupStep; }
    /// The read bit of each kind, and after them of each immunity. The kinds below 56, among them those of every stat
    /// but the attributes, have a bit each; the sums of attack and defence of an attribute share one with those of the
    /// attributes five apart, the other kinds share two, and the immunities the last. Two kinds that share a bit only
    /// cost a stat that reads one of them a needless renewal when the other changes.
    static constexpr auto kReadIndex = [] {
        std::array<std::uint8_t, 2 * kBuffGroupStep> index{};
        const auto isAttributeSum = [](int kind) { return (kind > 100 && kind <= 120) || (kind > 200 && kind <= 220); };
        for (int kind = 0; kind < kBuffGroupStep; ++kind) {
            index[kind] = kind < 56 ? kind : isAttributeSum(kind) ? 56 + (kind - 1) % 5 : 61 + kind % 2;
            index[kBuffGroupStep + kind] = 63;
        }
        return index;
    }();
    static int ReadIndexOf(int key) { return kReadIndex[BitOf(key) + (key >= kImmunityOffset ? kBuffGroupStep : 0)]; }
    static std::uint64_t ReadBitOf(int key) { return std::uint64_t{1} << ReadIndexOf(key); }
    /// A change to the groups of `key`'s kind.
    void NoteChange(int key) { _changedAt[ReadIndexOf(key)] = _revision; }
    bool MayHold(int key) const { return _kinds[BitOf(key)]; }
    /// Whether a group of the key's kind holds an entry in force: one that has not ended and is not waiting for its
    /// turn. Asking groups without one finds nothing, re-arms nothing and rolls for nothing; it still counts as a read
    /// of the volatile ones, whose entries come to their turn without a change of revision.
    bool InForceNow(int key) {
        if (_inForceUnknown) NoteInForce();
        if (_inForce[BitOf(key)]) return true;
        if (_volatileKinds[BitOf(key)]) ++_volatileReads;
        return false;
    }
    void NoteInForce();
    Group* Find(int key);
    /// Brings every entry up to date for writing, and takes the entries in again at the next use.
    void OpenForWriting();
    /// Takes in the entries written through `Groups()`.
    void Settle() {
        if (_unsettled) SettleWritten();
    }
    void SettleWritten();
    /// What the entry's times say now.
    /// The seconds counted down, as their sum in decimals would be.
    Decimal Clock() const;
    Decimal RemainNow(const Entry& entry) const;
    void BringUpToDate(Entry& entry) const;
    /// Works out `_ended`, `_waiting` and `_eventAt` from the times.
    void Mark(Entry& entry);
    void NoteEvents();
    void CountDownInDecimals(Decimal seconds);
    /// Reports the entries of one group that act now, and re-arms every one that is due. `stirred` is set when an
    /// entry was re-armed or rolled for, that is, when asking again might not give the same answer.
    template <class Report>
    void ForEachInForce(List<Entry>& entries, int slot, Report report, bool& stirred);
    BuffValues QueryGroups(int kind, List<int>* acted, int slot);
    int CountActiveAsking();
    const List<Entry>& TakeEndedEntries();
    void Select(Group& group, List<int>* acted, int slot, BuffValues& result);

    List<Group> _groups;
    /// The positions of `_groups` by rising key.
    List<int> _byKey;
    /// Nearly every query is for a kind that the unit has never had.
    std::bitset<kBuffGroupStep> _kinds;
    /// The kinds with an entry in force, unless `_inForceUnknown`. It is worked out again only after an entry has
    /// left force (ended, re-armed or removed) or the entries have been written through `Groups()`.
    std::bitset<kBuffGroupStep> _inForce;
    bool _inForceUnknown = false;
    /// The kinds with a volatile group.
    std::bitset<kBuffGroupStep> _volatileKinds;
    std::uint32_t _revision = 0;
    /// The revision at which each read bit's kinds last changed, and at which everything did.
    std::array<std::uint32_t, 64> _changedAt{};
    std::uint32_t _allChangedAt = 0;
    std::uint64_t _reads = 0;
    /// Since the last `TakeEnded`, something may have run out.
    bool _mayHaveEnded = false;
    /// The last answer of `TakeEnded`.
    List<Entry> _ended;
    std::uint32_t _volatileReads = 0;
    int _volatileGroups = 0;
    /// The entries in force in the groups that are not volatile, by revision.
    std::optional<std::pair<std::uint32_t, int>> _steadyCount;
    /// The entries in force in the volatile groups, as of a count that stirred none of them.
    struct IdleCount {
        std::uint32_t revision;
        std::uint32_t countDowns;
        int count;
    };
    std::optional<IdleCount> _idleCount;
    bool IsIdle() const {
        return _idleCount && _idleCount->revision == _revision && _idleCount->countDowns == _countDowns;
    }
    /// Count-downs that ended an entry or brought one to its turn.
    std::uint32_t _countDowns = 0;
    /// The seconds counted down: in millionths, at the largest scale of the counts, while every count-down has been
    /// whole millionths, and then in decimals.
    std::int64_t _millionths = 0;
    int _clockScale = 0;
    bool _clockInMillionths = true;
    Decimal _clock;
    /// At or before the first time, in millionths on the clock, at which an entry runs out or comes to its turn.
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    std::int64_t _nextEvent = kNever;
    /// Entries may have been written through `Groups()`.
    bool _unsettled = false;
};

extern template class BuffTable<BuffKind>;
extern template class BuffTable<DeBuffKind>;
