#include "foundation/util.h"
#include "platform/runtime/crypto.h"
#include "standin/handler.h"

namespace {

using enum WWWState;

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

const Handler kGetSession("getSession/blah", [](const WWWParamInput&, WWWParamOutput&) {});

const Handler kConnectPlayer("connect/", [](const ConnectParamInput& in, ConnectParamOutPut& out) {
    Require(!in._userKey.empty(), "There is no login id");
    Accounts& accounts = Accounts::Instance();
    Account* known = accounts.FindByLogin(in._userKey);
    Account& account = known ? *known : accounts.Create();
    if (!known) {
        Accounts::AddLogin(account, in._userKey);
        account._profile._isGuest = in._loginType == LoginType::Guest;
    }
    out = account._profile;
    out._result = STATE_SUCCESS;
    out._ServerInfo.GameDB_ShardNumber = 1;
    out._bCreated = !known;
    out._requestKey = accounts.OpenSession(account);
    account._profile._lastLogoutTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
});

const Handler kChangeName("content/account/changeName/", [](Account& account, const ChangeNameParamInput& in,
                                                            ChangeNameParamOutput& out) {
    constexpr int kLongestName = 10;
    const int length = CharacterCount(in._userName);
    Require(length > 1 && length <= kLongestName, "Bad length", STATE_USERNAME_IMPOSSIBLE_LENGTH);
    const auto hasName = [&](const Account& other) { return other._profile._userName == in._userName; };
    Require(!Accounts::Instance().Find(hasName), "Taken", STATE_USERNAME_EXIST);
    out._userName = account._profile._userName = in._userName;
});

const Handler kSetPassword("content/account/AccountMoveInput/",
                           [](Account& account, const AccountMoveInputParamInput& in, WWWParamOutput&) {
                               Require(in._prevWord == account._profile._userInfo._word, "Wrong password");
                               account._profile._userInfo._word = in._userInfo._word;
                           });

const Handler kMoveAccount("content/account/AccountMove/", [](const AccountMoveParamInput& in,
                                                              AccountMoveParamOutput& out) {
    Account* account = Accounts::Instance().Find([&](const Account& candidate) {
        const UserInfoPramOutPutData& info = candidate._profile._userInfo;
        return info._userCode == in._userInfo._userCode && !info._word.empty() && info._word == in._userInfo._word;
    });
    Require(account != nullptr, "Wrong code or password", STATE_NOT_HAVE_PERMISSION);
    out._baseKey = NewUuid();
    Accounts::AddLogin(*account, out._baseKey);
});

const Handler kLinkAccount("content/account/intergration/", [](Account& account, const IntergrationParamInput& in,
                                                               IntergrationParamOutput& out) {
    Require(!in._intergrationKey.empty(), "There is no login id");
    Account* owner = Accounts::Instance().FindByLogin(in._intergrationKey);
    if (!owner) {
        Accounts::AddLogin(account, in._intergrationKey);
        account._profile._isGuest = false;
        return;
    }
    out._result = owner == &account ? STATE_ALREADY_PLATFORM_INTERGRATION_SELF : STATE_ALREADY_PLATFORM_INTERGRATION;
    out._baseKey = NewUuid();
    Accounts::AddLogin(*owner, out._baseKey);
});

const Handler kResetAccount("content/account/resetAccount/",
                            [](Account& account, const WWWParamInput&, WWWParamOutput&) {
                                account._logins.clear();
                                account._profile._userName.clear();
                                account._profile._userInfo._word.clear();
                            });

}  // namespace
