// Pulls of the gacha without going through its shop.

#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/heroes/acquisition_endpoints.h"
#include "net/web/web_connector.h"
#include "state/game_data.h"
#include "tools/drive/script.h"

namespace {

void WaitForAnswers(Driver& driver) {
    driver.WaitUntil([] { return WebConnector::GetClearState() ? "" : "a request is under way"; });
}

// A pull of a hero gacha at its current price, or for free, as the shop's confirmation sends it.
const DriveCommand kGachaPull("gacha-pull GACHAID [free]", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    WaitForAnswers(driver);
    SendRequest<WWWGetGachaList>();
    WaitForAnswers(driver);
    const auto group = GachaManager::Instance().GetGachaGroup(ParseInt(arguments[0]));
    if (!group) throw Error(Format("No hero gacha {0} is on sale", arguments[0]));
    int needItemId = 0, needItemCount = 0;
    group->GetCurrentNeedItem(needItemId, needItemCount);
    GameData::Instance()._isItemGacha = false;
    GameData::Instance()._isGotoGatcha = true;
    SendRequest<WWWGachaCharacter>([&](auto& input) {
        input._gachaId = group->_idx;
        input._isFree = arguments.Get(1) == "free";
        input._gachaChangeId = group->_changeId;
        input._needItemId = needItemId;
    });
});

}  // namespace
