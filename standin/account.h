#pragma once

#include "model/item.h"
#include "protocol/account/account_records.h"
#include "state/records/character_record.h"
#include "state/records/monster_record.h"
#include "state/records/world.h"

/// Ends a handler with a result other than success. Whatever it had changed is undone.
class Refusal : public Error {
public:
    explicit Refusal(WWWState result, const std::string& why = "refused") : Error(why), _result(result) {}
    WWWState Result() const { return _result; }
    /// The answer goes out with the fields that the handler had written before it refused, as the server's refusals
    /// of some paths do; otherwise it carries the result alone.
    void KeepAnswer() { _keepsAnswer = true; }
    bool KeepsAnswer() const { return _keepsAnswer; }
    /// Written by the handler's frame for a refusal that keeps its answer.
    std::string _answer;

private:
    WWWState _result;
    bool _keepsAnswer = false;
};

inline void Require(bool condition, const std::string& why, WWWState result = WWWState::STATE_ERROR) {
    if (!condition) throw Refusal(result, why);
}

/// A kind that a request names, such as a way to pay, is whatever number the client sent: only those that the handler
/// serves are taken.
template <class Kind>
    requires std::is_enum_v<Kind>
void RequireKind(Kind kind, std::initializer_list<Kind> served) {
    Require(std::find(served.begin(), served.end(), kind) != served.end(),
            Format("No such {0} as {1}", TypeName(typeid(Kind)), static_cast<std::int64_t>(kind)));
}

/// The design row that a request names, which the tables may not have.
template <class Row>
const Row& RequireRow(const Shared<Row>& row, std::string_view what) {
    Require(row != nullptr, Format("There is no {0} of that id", what));
    return *row;
}

/// One saved player. What only one feature needs is a `Part`, declared in that feature's own file.
class Account : public Record {
public:
    using Hero = GetCharacterPramOutPutData;
    using Beast = GetMonsterPramOutPutData;
    using Area = GetWorldPramOutPutData;

    int UserId() const { return _profile._userId; }
    bool IsVeteran() const { return _start == "veteran"; }
    /// A server index that nothing else has.
    std::int64_t NewIndex() { return UserId() * kIndexesPerAccount + ++_lastIndex; }

    /// The account's record of class `T`, saved with it.
    template <class T>
    T& Part() {
        const std::string name = TypeName(typeid(T));
        Shared<Record>& part = _openParts.GetOrAdd(name);
        if (!part) part = MakeShared<T>(FromJson<T>(_parts.Get(name, "{}")));
        return static_cast<T&>(*part);
    }
    std::string Save();

    // These refuse what the account does not have. A reference lasts until its list grows.
    Hero& GetHero(std::int64_t idx);
    Beast& GetMonster(std::int64_t idx);
    Shared<Item> GetItem(std::int64_t idx) const;
    Area& GetArea(int worldId);

    Hero& AddHero(int characterId, int grade = 1, int level = 1);
    Beast& AddMonster(int monsterId);
    Area& AddArea(int worldId, std::uint8_t state);

    /// Of a currency or an item, by its design id. Cash and event cash count, and are spent, together.
    std::int64_t Count(int itemId) const;
    void Give(int itemId, std::int64_t count);
    /// Refuses when there is not enough.
    void Take(int itemId, std::int64_t count);
    void TakeItem(std::int64_t idx, std::int64_t count);
    /// Puts one piece of equipment in the bag as it is, with its level and magic.
    Shared<Item> GivePiece(const Item& piece);
    /// The new totals of all that this request gave and took, as `Inventory::changeItemListData` reads them.
    const List<Shared<Item>>& Changes() const { return _changes; }
    void ForgetChanges() { _changes.clear(); }

    /// The named account that this one began as.
    std::string _start;
    /// Hashes of the login ids that lead here.
    List<std::string> _logins;
    /// Those of them that a social network gave, by which other players may find this one among their friends.
    List<std::string> _socialLogins;
    /// What the connect answer says.
    ConnectParamOutPut _profile;
    List<Hero> _heroes;
    List<Beast> _monsters;
    List<Shared<Item>> _items;
    List<Area> _areas;
    RECORD(Record, _start, _logins, _socialLogins, _profile, _heroes, _monsters, _items, _areas, _lastIndex,
           _otherPoints, _parts)

private:
    static constexpr std::int64_t kIndexesPerAccount = 1'000'000;

    std::int64_t Balance(int currencyId) const;
    void SetBalance(int currencyId, std::int64_t total);
    void NoteChange(const Item& total);

    std::int64_t _lastIndex = 0;
    /// The currencies for which the profile has no field.
    OrderedMap<int, std::int64_t> _otherPoints;
    OrderedMap<std::string, std::string> _parts;
    OrderedMap<std::string, Shared<Record>> _openParts;
    List<Shared<Item>> _changes;
};

/// Declared at namespace scope: a feature's share of a starting account, added after its heroes, items and areas.
struct AccountSeed {
    explicit AccountSeed(void (*seed)(Account&));
};

/// Declared at namespace scope: brings an account that was saved by an older stand-in up to date as it loads.
struct AccountUpgrade {
    explicit AccountUpgrade(void (*upgrade)(Account&));
    static void Apply(Account& account);
};

/// Fills an empty account as the one that its `_start` names: "new" or "veteran".
void SeedAccount(Account& account);
