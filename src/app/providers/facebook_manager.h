#pragma once

#include "app/login/login_manager.h"
#include "platform/services/providers.h"

/// The game's one contact with Facebook: sign-in, the friends who play, invitations and app events.
class FacebookManager : public Component {
public:
    struct Friend {
        std::string _userKey;
        std::string _nickname;
        /// Enciphered.
        std::string _imageUrl;
        /// Whether the fields below have been filled from the game server.
        bool _isLoadServerData = false;
        /// -1 without a game account.
        int _userId = -1;
        std::string _userName;
        int _honorPoint = 0;
        DateTime _lastLogoutTime;
        int _rankPoint = 0;
        int _titleId = 0;
        std::int64_t _incomeEachTurn = 0;
    };

    static constexpr float REFRESH_FRIEND_TIME = 1200;

    static FacebookManager& Instance();
    static bool IsLogin() { return !Service<SocialNetwork>().Token().empty(); }
    static std::string UserId() { return Service<SocialNetwork>().UserId(); }
    bool HasToken() const;

    void InitFacebook(std::function<void()> del = {});
    /// A second call takes the first one's place.
    void Login(LoginManager::LoginDelegate del);
    /// Tells the player, unless `immediate`.
    void Logout(bool immediate);

    void RefreshFriendList(std::function<void(bool isSuccess)> del);
    void AddFriend(const Shared<Friend>& appFriend);
    /// Copies what the game server knows of a friend.
    void SetServerData(const GetFriendsInfoData& row);
    int GetAppFriendCount() const { return _appFriends.Count(); }
    List<Shared<Friend>> GetAppFriendList() const { return _appFriends.Values(); }
    Shared<Friend> GetAppFriend(std::string_view userid) const { return _appFriends.Get(userid); }
    Shared<Friend> GetAppFriendFromIndex(int index) const { return GetAppFriendList().Get(index); }
    void RequestFriendInvite();
    static std::string GetProfileImage(std::string_view id);

    /// Dropped before the initialisation.
    void LogAppEvent(std::string_view name, const List<EventParameter>& parameters) const;
    void LogItem(double price, const std::string& signature) const;

    std::string nickname;
    /// Enciphered.
    std::string profileImageUrl;
    /// Seconds until the friends may be loaded again.
    float _refreshFriendsInfoTime = 0;

private:
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void InitializeNetwork();
    void OnInitComplete();
    void RequestProfile();
    void RequestFriendsForLogin();
    void EndLogin(bool isSuccess);

    bool _isInitFacebook = false;
    std::function<void()> _initDelegate;
    LoginManager::LoginDelegate _delegate;
    OrderedMap<std::string, Shared<Friend>> _appFriends;
};
