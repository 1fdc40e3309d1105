#include "features/friends/comp_friend.h"

#include "foundation/message_helper.h"
#include "net/content/data_container.h"
#include "net/content/down_load_texture.h"
#include "platform/graphics/image.h"
#include "platform/runtime/files.h"
#include "platform/services/host.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"

namespace {
namespace comp_friend {

constexpr const char* kPhotoAddress = "https://pictures.example/4411/picture/";

/// A row of the social network's tab, and a friend's photo that is already in memory, so nothing is fetched.
class SocialNetworkRow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Host::Instance().Facts().dataFolder = _folder.Path();
        DataContainer::Instance().AddWebImage(kPhotoAddress, _photo);
        _row = &Instantiate("Prefab/Object/Prefab_FriendsSet", &Engine::Instance().SceneRoot());
    }

    static FacebookManager::Friend Friend(bool isLoadServerData, int userId, bool hasPhoto = true) {
        FacebookManager::Friend shown;
        shown._userKey = "4411";
        shown._nickname = "Isolde Marsh";
        shown._imageUrl = hasPhoto ? Crypto::AES::EncryptToBase64(kPhotoAddress) : "";
        shown._isLoadServerData = isLoadServerData;
        shown._userId = userId;
        shown._userName = "Isolde";
        return shown;
    }

    Texture& Photo(const char* part) const { return _row->Find<Texture>(Format("{0}/PhotoPosition/Photo", part)); }

    TemporaryFolder _folder;
    Shared<Image> _photo = MakeShared<Image>(1, 1, "RGBA");
    Handle<Node> _row;
};

// The photo address is deciphered and the photo shown on the part of the row that the friend's game data calls for,
// and never kept on the device; the row that the recycled list empties lets its photo go.
TEST_F(SocialNetworkRow, ShowsTheDecipheredPhotoWhereTheRowAsksForItAndForgetsItOnReset) {
    struct Case {
        const char* name;
        FacebookManager::Friend shown;
        bool onFacebook, onNoGameData;
    };
    for (const Case& test : {Case{"a player", Friend(true, 77), true, false},
                             Case{"a friend without an account", Friend(true, -1), true, true},
                             Case{"game data still coming", Friend(false, -1), true, false},
                             Case{"no photo", Friend(true, -1, false), false, false}}) {
        SCOPED_TRACE(test.name);
        Photo("Facebook").SetImage(nullptr);
        Photo("NoGameData").SetImage(nullptr);
        CompFriend& row = _row->GetOrAdd<CompFriend>();
        row.InitData(test.shown);
        RunSeconds(1);
        EXPECT_EQ(Photo("Facebook").GetImage() == _photo, test.onFacebook);
        EXPECT_EQ(Photo("NoGameData").GetImage() == _photo, test.onNoGameData);
        EXPECT_FALSE(FileExists(DownLoadTexture::GetFullFileUrl(kPhotoAddress)));
    }

    CompFriend& row = _row->GetOrAdd<CompFriend>();
    row.InitData(Friend(true, 77));
    RunSeconds(1);
    ASSERT_EQ(Photo("Facebook").GetImage(), _photo);
    row.Reset();
    EXPECT_EQ(Photo("Facebook").GetImage(), nullptr);
    EXPECT_EQ(_row->Name(), "Empty");
}

// The friends window makes its rows after it has wired its own buttons, so the director wires each row: a press on
// one of a row's buttons does the row's work and moves a waiting tutorial step on once.
TEST_F(SocialNetworkRow, AButtonOfARowMovesAWaitingTutorialStepOnOnce) {
    Node& row = Instantiate("Prefab/Object/Prefab_FriendsSet", &Engine::Instance().SceneRoot());
    row.Add<CompFriend>().InitData(CompFriend::Tab::TabFriendsList, LeaderInfo{});
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    row.Find<Button>("Friends/Btn/ListBtn/LeaderView").Click();
    EXPECT_TRUE(step.MovedOnOnce());
}

}  // namespace comp_friend
}  // namespace
