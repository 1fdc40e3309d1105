/*
 * Runs the Facebook session and keeps the list of friends who play. Login goes through sign-in,
 * profile and friend list in turn, each answer starting the next step, and a failure in any of
 * them ends in EndLogin with LOGIN_FAIL. The friend list is replaced as a whole by
 * RefreshFriendList, after which SetServerData fills in what the game server knows. App events are
 * sent only after OnInitComplete has run.
 */
#include "app/providers/facebook_manager.h"

#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/message_helper.h"
#include "foundation/texts.h"
#include "platform/engine/engine.h"
#include "platform/services/host.h"
#include "ui/messages/msg_box.h"

namespace {

constexpr float kFacebookStepSeconds = 0.1f;
constexpr int kTextInvitation = 53612;

SocialNetwork& Network() { return Service<SocialNetwork>(); }

std::string EncipheredPicture(std::string_view id) {
    const std::string address = FacebookManager::GetProfileImage(id);
    return address.empty() ? "" : Crypto::AES::EncryptToBase64(address);
}

std::string TextOf(JsonValue value) { return value.IsNull() ? "" : value.AsString(); }

/// Runs `read` on an answer that is no error and is well formed.
bool ReadAnswer(const std::string& error, const std::string& json, const std::function<void(JsonValue)>& read) {
    // A reported error is thrown so that it shares one way out with malformed JSON and with an
    // Error raised by `read`. The document is gone once `read` returns, so `read` has to copy what
    // it keeps.
    try {
        if (!error.empty()) throw Error(error);
        read(JsonDocument(json).Root());
        return true;
    } catch (const Error& failure) {
        Log::Format("Facebook: {0}", failure.what());
        return false;
    }
}

}  // namespace

FacebookManager& FacebookManager::Instance() { return PersistentComponent<FacebookManager>(); }

bool FacebookManager::HasToken() const {
    // This particular text counts as having no token, so Login then goes through the sign-in again
    // although IsLogin is true.
    return Host::Instance().Facts().IsMobile() && IsLogin() && Network().Token() != "NOT_USED_ON_IOS_FACEBOOK";
}

void FacebookManager::InitFacebook(std::function<void()> del) {
    _initDelegate = std::move(del);
    // An initialised network still goes through OnInitComplete, so `del` is called later and never
    // from inside this call.
    Network().IsInitialized() ? Delay(kFacebookStepSeconds, &FacebookManager::OnInitComplete) : InitializeNetwork();
}

void FacebookManager::InitializeNetwork() {
    // Hiding the game sets the time scale to 0; showing it sets 1, whatever the scale was before.
    Network().Initialize(WhileAlive([this] { OnInitComplete(); }),
                         [](bool isGameShown) { Time().scale = isGameShown ? 1 : 0; });
}

void FacebookManager::OnInitComplete() {
    _isInitFacebook = true;
    Network().ActivateApp();
    Network().FetchDeferredAppLink();
    if (_initDelegate) Delay(2 * kFacebookStepSeconds, _initDelegate);
}

void FacebookManager::OnPause(bool isPaused) {
    // Before the first initialisation has finished, a return to the game does nothing here, so it
    // cannot start a second one alongside.
    if (!isPaused && _isInitFacebook) Network().IsInitialized() ? Network().ActivateApp() : InitializeNetwork();
}

// Counts down from 1200 seconds and stops at 0. RefreshFriendList does not look at the value, so a
// caller that wants the limit has to check it.
void FacebookManager::OnUpdate() { _refreshFriendsInfoTime = std::max(0.0f, _refreshFriendsInfoTime - Time().delta); }

void FacebookManager::Login(LoginManager::LoginDelegate del) {
    _delegate = std::move(del);
    if (HasToken()) return Delay(kFacebookStepSeconds, &FacebookManager::RequestProfile);
    Network().LogIn({"public_profile", "email", "user_friends"},
                    WhileAlive([this](const std::string& error, const std::string&) {
                        // An answer without an error is not enough; without a token the login
                        // counts as failed.
                        error.empty() && IsLogin() ? Delay(kFacebookStepSeconds, &FacebookManager::RequestProfile)
                                                   : EndLogin(false);
                    }));
}

void FacebookManager::RequestProfile() {
    Network().Get("me", WhileAlive([this](const std::string& error, const std::string& json) {
                      if (!ReadAnswer(error, json, [this](JsonValue profile) { nickname = TextOf(profile["name"]); }))
                          return EndLogin(false);
                      profileImageUrl = EncipheredPicture(UserId());
                      Delay(kFacebookStepSeconds, &FacebookManager::RequestFriendsForLogin);
                  }));
}

void FacebookManager::RequestFriendsForLogin() {
    RefreshFriendList([this](bool isSuccess) { EndLogin(isSuccess); });
}

void FacebookManager::EndLogin(bool isSuccess) {
    using enum LoginManager::LOGIN_STATE;
    Delay(kFacebookStepSeconds, [this, isSuccess] {
        // The delegate is emptied before it is called, so it is told once, and a Login started
        // from inside it keeps its own delegate.
        if (const auto del = std::exchange(_delegate, nullptr))
            del(LoginType::Facebook, isSuccess ? LOGIN_SUCCESS : LOGIN_FAIL);
    });
}

void FacebookManager::Logout(bool immediate) {
    Network().LogOut();
    if (!immediate) Delay(kFacebookStepSeconds, [] { MsgBox::Tell(Texts::kSignedOut); });
}

void FacebookManager::RefreshFriendList(std::function<void(bool)> del) {
    const auto readFriends = [this](JsonValue answer) {
        // Built apart and moved in at the end, so an answer that fails halfway leaves the old list
        // whole. The new entries start with _userId -1 and without server data, even for friends
        // known before.
        OrderedMap<std::string, Shared<Friend>> friends;
        const JsonValue data = answer["data"];
        for (int i = 0; data.IsArray() && i < data.Count(); ++i) {
            const std::string id = TextOf(data[i]["id"]);
            friends.TryAdd(id, MakeShared<Friend>(id, TextOf(data[i]["name"]), EncipheredPicture(id)));
        }
        _appFriends = std::move(friends);
    };
    Network().Get("/me/friends?limit=500", WhileAlive([=, this](const std::string& error, const std::string& json) {
                      // Set before the answer is read, so a failed attempt also starts the wait.
                      _refreshFriendsInfoTime = REFRESH_FRIEND_TIME;
                      del(ReadAnswer(error, json, readFriends));
                  }));
}

void FacebookManager::AddFriend(const Shared<Friend>& appFriend) {
    // A friend whose key is already listed is not replaced, and the object passed in is then left
    // unmarked.
    if (_appFriends.TryAdd(appFriend->_userKey, appFriend)) appFriend->_isLoadServerData = true;
}

void FacebookManager::SetServerData(const GetFriendsInfoData& row) {
    // Rows are matched by Facebook id, and one without a listed friend is ignored. The shared
    // object is changed in place, so whoever holds it sees the new values.
    const Shared<Friend> appFriend = GetAppFriend(row._id);
    if (!appFriend) return;
    appFriend->_isLoadServerData = true;
    appFriend->_userId = row._userId;
    appFriend->_userName = row._userName;
    appFriend->_honorPoint = row._honorPoint;
    appFriend->_lastLogoutTime = DateTime::FromEpochMilliseconds(row._lastLogoutTime);
    appFriend->_rankPoint = row._rankPoint;
    appFriend->_titleId = row._titleId;
    appFriend->_incomeEachTurn = row._incomeEachTurn;
}

void FacebookManager::RequestFriendInvite() {
    Network().Invite(
        Tables().String(kTextInvitation), "app_non_users", [](const std::string& error, const std::string& json) {
            ReadAnswer(error, json, [](JsonValue answer) { Log::Format("Invited {0}", answer["to"].ToJson()); });
        });
}

std::string FacebookManager::GetProfileImage(std::string_view id) {
    // Only builds the address, with no request: id "123" gives the graph address followed by
    // "123/picture/".
    return Host::Instance().Facts().IsMobile() ? Network().GraphAddress() + Format("{0}/picture/", PercentEncode(id))
                                               : "";
}

void FacebookManager::LogAppEvent(std::string_view name, const List<EventParameter>& parameters) const {
    if (_isInitFacebook) Network().LogEvent(name, parameters);
}

void FacebookManager::LogItem(double price, const std::string& signature) const {
    // The price is cut to float precision, about seven significant digits, before it becomes text.
    LogAppEvent("fb_mobile_spent_credits",
                {{"_valueToSum", ToString(static_cast<float>(price))}, {"purchased_item", signature}});
}
