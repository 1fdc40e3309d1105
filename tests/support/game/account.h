#pragma once

#include "app/account/account_hooks.h"
#include "features/heroes/roster_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/monsters/monster_endpoints.h"
#include "features/titles/title_endpoints.h"
#include "features/union/union_endpoints.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/online.h"

/// Online as the veteran, with the rosters, missions, titles and unions held.
class VeteranTest : public OnlineTest {
protected:
    VeteranTest() {
        InstallAccountHooks();
        LogIn();
        GameData::Instance()._userId = 1;
        GameData::Instance().honorPoint = 8000;
        SendRequest<WWWGetCharacter>();
        SendRequest<WWWGetMonster>();
        SendRequest<WWWGetMission>();
        SendRequest<WWWGetTitle>();
        SendRequest<WWWGetUnion>();
        Settle();
        Run(1);
        TakePosts();
    }

    /// Sends a request, and waits for its answer and for the throttle.
    template <class T, class Fill>
    void Exchange(Fill fill) {
        SendRequest<T>(fill);
        Settle();
        Run(0.5f);
    }
};
