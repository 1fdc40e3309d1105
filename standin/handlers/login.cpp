/*
 * Answers the requests that tie a client to an account: connecting by login key, changing the
 * name, setting a transfer password, moving to another device, linking a platform login and
 * resetting. A login key leads to an account through FindByLogin, so moving and linking work by
 * adding keys to accounts rather than by copying account data. The transfer password lives in the
 * account as a salted hash, while the profile that goes out to the client holds just a mask. Wrong
 * guesses are counted per transfer code, outside the accounts. The commands in between set up the
 * latest account by hand.
 */
#include "foundation/user_name.h"
#include "foundation/util.h"
#include "platform/runtime/crypto.h"
#include "standin/handler.h"

namespace {

using enum WWWState;

/// What the connect answer says of a transfer password that is set: the password itself is kept only as a hash.
constexpr std::string_view kPasswordIsSet = "********";
// Neither the rounds nor the hash length is stored beside a hash, so changing either one makes the
// passwords already kept stop matching.
constexpr int kHashRounds = 100'000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kTransferWordLength = 8;
/// Wrong passwords for one transfer code, after which it is refused for a while whatever it is sent with.
constexpr int kGuessesAllowed = 5;
constexpr int kLockOutMinutes = 15;

void RequireLoginType(LoginType type) {
    RequireKind(type, {LoginType::Guest, LoginType::Facebook, LoginType::GooglePlay, LoginType::GameCenter,
                       LoginType::AppleSign});
}

/// A transfer password as a salted hash.
struct TransferWord : Record {
    // Kept as hex text, 32 characters for the 16 bytes, and that text itself goes into the hash,
    // not the bytes it spells.
    std::string _salt;
    // Empty while no transfer password is set; IsTransferWord then accepts nothing.
    std::string _hash;
    RECORD(Record, _salt, _hash)
};

std::string HashOf(std::string_view word, std::string_view salt) {
    return ToHex(Pbkdf2Sha256(word, salt, kHashRounds, kHashBytes));
}

// Capital letters and digits alone, exactly eight: "AB12CD34" passes, while "ab12cd34" and
// "AB12CD3" do not.
bool IsWellFormed(std::string_view word) {
    return word.size() == kTransferWordLength &&
           std::ranges::all_of(word, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// A new salt is drawn at each call, so setting the same password twice gives two different hashes.
// The caller checks the form of the word first; the upgrade below passes old words as they are.
void SetTransferWord(Account& account, std::string_view word) {
    TransferWord& kept = account.Part<TransferWord>();
    kept._salt = ToHex(SecureRandomBytes(kSaltBytes));
    kept._hash = HashOf(word, kept._salt);
    account._profile._userInfo._word = kPasswordIsSet;
}

bool IsTransferWord(Account& account, std::string_view word) {
    const TransferWord& kept = account.Part<TransferWord>();
    // The two cheap tests come first, so the slow hash runs only when there is both a stored hash
    // and a word to compare.
    return !kept._hash.empty() && !word.empty() && IsSameSecret(HashOf(word, kept._salt), kept._hash);
}

// Files of older stand-ins kept the password as it was typed.
const AccountUpgrade kHashClearPassword([](Account& account) {
    // A copy, because SetTransferWord overwrites this very field with the mask.
    const std::string word = account._profile._userInfo._word;
    // Without the test against the mask, a second run would hash the mask and lose the real
    // password.
    if (!word.empty() && word != kPasswordIsSet) SetTransferWord(account, word);
});

struct Guesses {
    int wrong = 0;
    DateTime lockedUntil;
};

/// Kept apart from the accounts, since a refusal undoes what it changed there.
OrderedMap<std::string, Guesses>& WrongGuesses() {
    static OrderedMap<std::string, Guesses> guesses;
    return guesses;
}

bool IsLockedOut(const std::string& code) {
    const Guesses* guesses = WrongGuesses().Find(code);
    return guesses && guesses->lockedUntil > Util::GetCurrentTime();
}

// The first four wrong guesses only raise the count. The fifth sets it back to 0 and locks the
// code for 15 minutes, so five new guesses are open once the lock has run out.
void NoteWrongGuess(const std::string& code) {
    Guesses& guesses = WrongGuesses().GetOrAdd(code);
    if (++guesses.wrong < kGuessesAllowed) return;
    guesses.wrong = 0;
    guesses.lockedUntil = Util::GetCurrentTime().AddMinutes(kLockOutMinutes);
}

const StandInCommand kStartAs("account", [](const StandInCommand::Words& words) {
    Accounts::Instance().SetStart(words[0]);
    return std::string();
});

const StandInCommand kGive("give", [](const StandInCommand::Words& words) {
    Accounts::Instance().Latest().Give(ParseInt(words[0]), ParseLong(words[1]));
    return std::string();
});

const StandInCommand kSpend("spend", [](const StandInCommand::Words& words) {
    Accounts::Instance().Latest().Take(ParseInt(words[0]), ParseLong(words[1]));
    return std::string();
});

const StandInCommand kUserCode("user-code", [](const StandInCommand::Words& words) {
    Accounts::Instance().Latest()._profile._userInfo._userCode = words[0];
    return std::string();
});

const Handler kGetSession("getSession/blah", [](const WWWParamInput&, WWWParamOutput&) {}, "GET");

// A known key opens its account and an unknown one creates an account, which keeps the key for the
// next connect.
const Handler kConnectPlayer("connect/", [](const ConnectParamInput& in, ConnectParamOutPut& out) {
    Require(!in._userKey.empty(), "There is no login id");
    RequireLoginType(in._loginType);
    Accounts& accounts = Accounts::Instance();
    Account* known = accounts.FindByLogin(in._userKey);
    // The login may be that of a player whose file is damaged, who would otherwise start again from nothing.
    Require(
        known || accounts.Damaged().empty(),
        "A login that is not known may belong to an account that cannot be read: " + Join(accounts.Damaged(), "; "));
    Account& account = known ? *known : accounts.Create();
    if (!known) {
        Accounts::AddLogin(account, in._userKey, in._loginType == LoginType::Facebook);
        account._profile._isGuest = in._loginType == LoginType::Guest;
    }
    // The whole profile is copied first; the fields set below would be overwritten if they came
    // before it.
    out = account._profile;
    out._result = STATE_SUCCESS;
    out._ServerInfo.GameDB_ShardNumber = 1;
    out._bCreated = !known;
    out._requestKey = accounts.OpenSession(account);
    // Set after the copy into the answer, so the client still receives the time stored before this
    // connect.
    account._profile._lastLogoutTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
});

const Handler kChangeName("content/account/changeName/", [](Account& account, const ChangeNameParamInput& in,
                                                            ChangeNameParamOutput& out) {
    // The rules of the client's name popup, which a request need not have passed through.
    switch (UserName::Check(in._userName)) {
    case UserName::Fault::None: break;
    case UserName::Fault::ProhibitedWord: throw Refusal(STATE_USERNAME_PROHIBITION, "A prohibited word");
    case UserName::Fault::Length: throw Refusal(STATE_USERNAME_IMPOSSIBLE_LENGTH, "Bad length");
    case UserName::Fault::Characters: throw Refusal(STATE_USERNAME_IMPOSSIBLE, "Characters that a name may not have");
    }
    // The search does not leave out the caller, so a player's own present name counts as taken
    // too.
    const auto hasName = [&](const Account& other) { return other._profile._userName == in._userName; };
    Require(!Accounts::Instance().Find(hasName), "Taken", STATE_USERNAME_EXIST);
    out._userName = account._profile._userName = in._userName;
});

const Handler kSetPassword("content/account/AccountMoveInput/",
                           [](Account& account, const AccountMoveInputParamInput& in, WWWParamOutput&) {
                               // The session proves the owner; the client knows the password it replaces only
                               // until its next login, and after that only that one is set.
                               const std::string& shown = account._profile._userInfo._word;
                               // While no password is set the shown word is empty, so a first
                               // password goes through with an empty previous word.
                               Require(in._prevWord == shown || IsTransferWord(account, in._prevWord),
                                       "Wrong password");
                               Require(IsWellFormed(in._userInfo._word), "Not a transfer password");
                               SetTransferWord(account, in._userInfo._word);
                           });

const Handler kMoveAccount("content/account/AccountMove/",
                           [](const AccountMoveParamInput& in, AccountMoveParamOutput& out) {
                               const std::string& code = in._userInfo._userCode;
                               Require(!IsLockedOut(code), "Too many wrong passwords", STATE_NOT_HAVE_PERMISSION);
                               Account* account = Accounts::Instance().Find([&](const Account& candidate) {
                                   // Without the test for an empty code, an empty request would
                                   // match an account that has no code yet.
                                   return !code.empty() && candidate._profile._userInfo._userCode == code;
                               });
                               // An unknown code and a wrong password count alike and get the same
                               // answer, which does not tell the sender which of them was wrong.
                               if (!account || !IsTransferWord(*account, in._userInfo._word)) {
                                   NoteWrongGuess(code);
                                   throw Refusal(STATE_NOT_HAVE_PERMISSION, "Wrong code or password");
                               }
                               WrongGuesses().Remove(code);
                               // The account keeps its old logins; the new key is one more, with
                               // which the client can connect to it.
                               out._baseKey = NewUuid();
                               Accounts::AddLogin(*account, out._baseKey);
                           });

const Handler kLinkAccount("content/account/intergration/", [](Account& account, const IntergrationParamInput& in,
                                                               IntergrationParamOutput& out) {
    Require(!in._intergrationKey.empty(), "There is no login id");
    RequireLoginType(in._intergrationType);
    Account* owner = Accounts::Instance().FindByLogin(in._intergrationKey);
    // A key that nobody holds is bound to this account, which stops being a guest.
    if (!owner) {
        Accounts::AddLogin(account, in._intergrationKey, in._intergrationType == LoginType::Facebook);
        account._profile._isGuest = false;
        return;
    }
    // The key has an owner already, so nothing is linked. The state tells whether that owner is
    // the caller, and the answer carries a new login key for the owner's account.
    out._result = owner == &account ? STATE_ALREADY_PLATFORM_INTERGRATION_SELF : STATE_ALREADY_PLATFORM_INTERGRATION;
    out._baseKey = NewUuid();
    Accounts::AddLogin(*owner, out._baseKey);
});

const Handler kResetAccount("content/account/resetAccount/",
                            [](Account& account, const WWWParamInput&, WWWParamOutput&) {
                                // The account is not deleted but cut loose: with no logins left,
                                // connecting with an old key no longer finds it, and its name is
                                // free for others.
                                account._logins.clear();
                                account._socialLogins.clear();
                                account._profile._userName.clear();
                                account._profile._userInfo._word.clear();
                                // Emptying the hash also ends moving by transfer code, since an
                                // empty hash matches no password.
                                account.Part<TransferWord>() = {};
                            });

}  // namespace
