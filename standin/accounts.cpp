/*
 * Keeps the accounts in memory, with a JSON file for each, and lets a request's work be kept or
 * undone as a whole. Get marks an entry as touched; Commit then writes the touched entries whose
 * text has changed, while Rollback parses them again from the text last saved. Login ids are
 * stored as hashes, and a request key leads from a session to its account.
 */
#include "standin/accounts.h"

#include "platform/runtime/crypto.h"
#include "platform/runtime/files.h"

namespace {

Shared<Account> ParseAccount(const std::string& text) { return MakeShared<Account>(FromJson<Account>(text)); }

std::string LoginHash(std::string_view userKey) { return ToHex(Sha256(userKey)); }

}  // namespace

Accounts::Accounts(std::string folder) : _folder(std::move(folder)) {
    for (const std::string& path : ListFiles(_folder, ".json")) {
        try {
            std::string text = ReadFile(path);
            const auto account = ParseAccount(text);
            // The upgrade is judged against the account written out anew, not against the file's
            // text, so a mere difference in layout does not count as a change.
            const std::string before = account->Save();
            AccountUpgrade::Apply(*account);
            std::string saved = account->Save();
            if (saved != before) WriteFile(path, saved);
            _entries.Add(account->UserId(), {account, saved == before ? std::move(text) : std::move(saved)});
        } catch (const std::exception& error) {
            _damaged.Add(Format("{0}: {1}", path, error.what()));
            WriteLog(LogLevel::Error, "Stand-in: an account cannot be read, " + _damaged.back());
        }
    }
}

void Accounts::SetStart(const std::string& name) {
    if (name != "new" && name != "veteran") throw Error("The starting accounts are new and veteran, not " + name);
    _start = name;
}

Account& Accounts::Create() {
    // Ids start at 1, since 0 is the site. With 1 and 3 loaded and an unreadable 2.json, the next
    // is 4.
    int userId = 1;
    // A file that could not be read keeps its place, so that it is not overwritten.
    while (_entries.Contains(userId) || FileExists(Format("{0}/{1}.json", _folder, userId))) ++userId;
    Account& account = *_entries.Add(userId, {MakeShared<Account>(), "", true}).account;
    account._start = _start;
    // Set before seeding, because NewIndex builds on it: the first index of account 2 is 2000001.
    account._profile._userId = userId;
    SeedAccount(account);
    return account;
}

Account& Accounts::Get(int userId) {
    Entry* entry = _entries.Find(userId);
    Require(entry != nullptr, Format("There is no account {0}", userId));
    entry->isTouched = true;
    return *entry->account;
}

Account& Accounts::Site() {
    if (!_entries.Contains(kSiteId)) _entries.Add(kSiteId, {MakeShared<Account>(), "", true});
    return Get(kSiteId);
}

Account* Accounts::Find(const std::function<bool(const Account&)>& test) {
    for (const auto& [userId, entry] : _entries) {
        // The test reads the entry directly and only the match goes through Get, so a search does
        // not mark every account as touched.
        if (userId != kSiteId && test(*entry.account)) return &Get(userId);
    }
    return nullptr;
}

Account* Accounts::FindByLogin(std::string_view userKey) {
    return Find([hash = LoginHash(userKey)](const Account& account) { return account._logins.Contains(hash); });
}

Account* Accounts::FindBySocialLogin(std::string_view userKey) {
    return Find([hash = LoginHash(userKey)](const Account& account) { return account._socialLogins.Contains(hash); });
}

void Accounts::AddLogin(Account& account, std::string_view userKey, bool isSocial) {
    account._logins.Add(LoginHash(userKey));
    if (isSocial) account._socialLogins.Add(LoginHash(userKey));
}

std::string Accounts::OpenSession(const Account& account) {
    _latestUserId = account.UserId();
    for (const std::string& key : _userByRequestKey.Keys()) {
        if (_userByRequestKey.At(key) != account.UserId()) continue;
        // The old key is removed before the listener hears of it, so IsSession already denies it
        // by then.
        _userByRequestKey.Remove(key);
        if (_onSessionEnd) _onSessionEnd(key);
    }
    const std::string requestKey = NewUuid();
    _userByRequestKey.Add(requestKey, account.UserId());
    _latestRequestKey = requestKey;
    return requestKey;
}

Account& Accounts::OfSession(std::string_view requestKey) {
    Require(_userByRequestKey.Contains(requestKey), "Unknown request key", WWWState::STATE_INVALID_REQUEST_KEY);
    return Get(_userByRequestKey.At(requestKey));
}

void Accounts::Commit() {
    for (auto& [userId, entry] : _entries) {
        if (!entry.isTouched) continue;
        entry.account->ForgetChanges();
        std::string text = entry.account->Save();
        if (text != entry.savedText) WriteFile(Format("{0}/{1}.json", _folder, userId), text);
        // Reached only once the file is written: if WriteFile throws, the entry stays touched and
        // keeps the older text for Rollback.
        entry.savedText = std::move(text);
        entry.isTouched = false;
    }
}

void Accounts::Rollback() {
    // An entry without saved text was made since the last Commit and has no state to return to, so
    // it is dropped before the others are parsed.
    _entries.RemoveIf([](const Entry& entry) { return entry.savedText.empty(); });
    for (auto& [userId, entry] : _entries) {
        // A new object takes the old one's place, so a reference that Get returned earlier must
        // not be used after this.
        if (std::exchange(entry.isTouched, false)) entry.account = ParseAccount(entry.savedText);
    }
}
