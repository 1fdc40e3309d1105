#include "features/guild/guild_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/world/menu/side_global_menu.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "support/game/screens.h"

namespace {

class GuildMarks : public ScreenTest {
protected:
    /// The guild-boss reward mark on the foot menu of that scene, entered while a reward waits.
    static const Node& RewardMarkIn(const char* scene) {
        GameData& account = GameData::Instance();
        account._guildId = 5;
        account._isNewBossReward = true;
        account._otherWorldID = account._otherWorldCityID = 1;
        Engine::Instance().LoadScene(scene);
        RunFrames(3);
        const auto* menu = Engine::Instance().SceneRoot().TryGetInChildren<SideGlobalMenu>();
        EXPECT_TRUE(menu) << scene;
        return menu->Find("Background/Menus/Guild/NewBoss");
    }

    template <class Endpoint, class Output>
    static void Answer(Output& output, const std::function<void(Endpoint&)>& ask = {}) {
        output._result = WWWState::STATE_SUCCESS;
        auto& www = WebConnector::Instance().Add<Endpoint>();
        if (ask) ask(www);
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(output))}));
        www.Dispose();
    }
};

TEST_F(GuildMarks, RepliesRedrawTheMenuOfWhicheverSceneIsCurrent) {
    for (const char* scene : {"OtherWorld", "DimensionFragment", "Library"}) {
        const Node& mark = RewardMarkIn(scene);
        ASSERT_TRUE(mark.IsActive()) << scene;
        WWWParamOutput left;
        Answer<WWWLeaveGuildMember>(left);
        EXPECT_FALSE(mark.IsActive()) << scene;
    }
    // The boss state redraws the side worlds' menus, not the library's.
    for (const auto& [scene, isRedrawn] : {std::pair{"DimensionFragment", true}, {"Library", false}}) {
        const Node& mark = RewardMarkIn(scene);
        GetGuildNewBossStateParamOutput state;
        state._isNewBossReward = false;
        Answer<WWWGetGuildNewBossState>(state);
        EXPECT_EQ(mark.IsActive(), !isRedrawn) << scene;
    }
}

TEST_F(GuildMarks, OnlyAnAnswerAboutThePlayersOwnGuildGivesHisPosition) {
    // A senior of guild 5 who looks at guild 8 from a lord's profile is no one there; the rank that the world menu's
    // raid mark reads stays his own.
    struct Case {
        int asked;
        std::uint8_t answered, kept;
    };
    for (const Case& each : {Case{8, 0, 5}, Case{5, 1, 1}}) {
        GameData& account = GameData::Instance();
        account._guildId = 5;
        account._guildPosition = 5;
        GetGuildInfoParamOutput info;
        info._position = each.answered;
        Answer<WWWGetGuildInfo>(info, [&](WWWGetGuildInfo& www) { www._inputParam._guildId = each.asked; });
        EXPECT_EQ(account._guildPosition, each.kept) << each.asked;
    }
}

}  // namespace
