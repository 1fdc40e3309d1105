#pragma once

#include "standin/account.h"

/// All accounts, one file each. A request's changes are kept by `Commit` or undone by `Rollback`.
class Accounts {
public:
    static Accounts& Instance() { return Service<Accounts>(); }
    explicit Accounts(std::string folder);

    /// What accounts made from now on begin as.
    void SetStart(const std::string& name);
    Account& Create();
    Account& Get(int userId);
    /// What belongs to the whole site rather than to one player, such as the guilds. Its parts are saved beside the
    /// accounts and undone with them when a request is refused.
    Account& Site();
    /// Null when none passes; the site is not an account.
    Account* Find(const std::function<bool(const Account&)>& test);
    /// The one that connected last.
    Account& Latest() { return Get(_latestUserId); }

    Account* FindByLogin(std::string_view userKey);
    /// Only by a login id that a social network gave: the others are as good as passwords.
    Account* FindBySocialLogin(std::string_view userKey);
    /// Why the account files that could not be read were not; empty when all were.
    const List<std::string>& Damaged() const { return _damaged; }
    static void AddLogin(Account& account, std::string_view userKey, bool isSocial = false);
    /// A new request key, which replaces the account's previous one.
    std::string OpenSession(const Account& account);
    Account& OfSession(std::string_view requestKey);
    bool IsSession(std::string_view requestKey) const { return _userByRequestKey.Contains(requestKey); }
    /// The request key of the login that came last; empty before any.
    const std::string& LatestSession() const { return _latestRequestKey; }
    /// Told each request key that a new session replaces, under the rules' lock.
    void WhenSessionEnds(std::function<void(const std::string& requestKey)> listener) {
        _onSessionEnd = std::move(listener);
    }

    void Commit();
    void Rollback();

private:
    static constexpr int kSiteId = 0;

    struct Entry {
        Shared<Account> account;
        std::string savedText;
        bool isTouched = false;
    };

    std::string _folder;
    std::string _start = "new";
    OrderedMap<int, Entry> _entries;
    OrderedMap<std::string, int> _userByRequestKey;
    std::function<void(const std::string&)> _onSessionEnd;
    List<std::string> _damaged;
    int _latestUserId = 0;
    std::string _latestRequestKey;
};
