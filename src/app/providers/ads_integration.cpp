/*
 * Offers a rewarded advert and tells the caller how it ended. Show walks the network order and
 * passes the callback to AdmobManager, which holds it in _delegate while the advert is up. The
 * advert's events set _showResult and lead, a short delay after closing, to AdsResult, which
 * reports the outcome and looks for the next advert. Initialize has to come first: until the unit
 * list is built, Show answers NoAdvert.
 */
#include "app/providers/ads_integration.h"

#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "app/sound/sound_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "platform/engine/engine.h"
#include "platform/widgets/widgets.h"

REGISTER_COMPONENT(AdmobUnitId);

namespace {

const std::string STR_APP_LOVIN = "AppLovin";
const std::string STR_ADMOB = "AdMob";
constexpr float kAdvertStepSeconds = 0.01f;

}  // namespace

AdsIntegration& AdsIntegration::Instance() { return PersistentComponent<AdsIntegration>(); }

void AdsIntegration::Initialize() {
    if (adMob) return;
    adMob = GetNode().Add<AdmobManager>();
    adMob->Initialize();
    Log::Normal("adMob.Initialize");
    Log::Normal("AdsIntegration.Initialize end");
}

bool AdsIntegration::Show(eType, const ADsMessage& del) {
    SoundManager::Instance()._isAdvertShowing = false;
    const bool isOnline = Util::IsNetworkOnline();
    if (isOnline) Analytics().LogRetention("ads_req");
    if (!isOnline || !adMob) {
        del(Outcome::NoAdvert);
        return false;
    }
    if (!InitOrderList()) _orderList = {STR_APP_LOVIN, STR_ADMOB};
    Log::Format("AdsIntegration.Show() 1 - {0}", _orderList.Count());
    for (const std::string& network : _orderList) {
        Log::Format("AdsIntegration.Show() 2 - {0}", network);
        // Only AdMob is served here: with the order "AppLovin,AdMob" the first name is passed over
        // and the second is tried.
        if (network != STR_ADMOB) continue;
        Log::Normal("AdsIntegration.Show() 7");
        // Chooses afresh, because ShowRewardVideo keeps an earlier choice even when that advert is
        // no longer loaded.
        adMob->IsReadyRewardVideo();
        const bool isShown = adMob->ShowRewardVideo(del);
        Log::Format("AdsIntegration.Show() 8 - {0}", int{isShown});
        if (isShown) return true;
    }
    del(Outcome::NoAdvert);
    return true;
}

bool AdsIntegration::InitOrderList() {
    // Once filled, by the config or by Show's default, the list is kept and the config is not read
    // again.
    if (!_orderList.empty()) return true;
    const std::string order = Global::Instance().GetGameConfig("ADS_ORDER");
    Log::Format("AdsIntegration.InitOrderList() 1 - {0}", order);
    if (order.empty()) return false;
    _orderList = Split(order, ',');
    Log::Format("AdsIntegration.InitOrderList() 2 - {0}", _orderList.Count());
    return true;
}

void AdmobManager::Initialize() { Delay(kAdvertStepSeconds, &AdmobManager::CreateRewardVideoList); }

void AdmobManager::CreateRewardVideoList() {
    Service<Adverts>().Initialize();
    Node& units = Instantiate("Admob/Prefab_AdmobUnitId_GLB", &GetNode());
    units.Destroy();
    for (const std::string& unitId : units.Get<AdmobUnitId>()._rewardAdListAos)
        CreateVideoObj(_rewardVideoList.emplace_back(unitId));
}

void AdmobManager::CreateVideoObj(AdmobRewardVideo& slot) {
    slot._rewardVideo = Service<Adverts>().Request(slot._adUnitId);
    slot._rewardVideo->onRewardEarned = WhileAlive([this] { _showResult = true; });
    slot._rewardVideo->onClosed = WhileAlive([this] { HandleRewardedAdClosed(); });
    slot._rewardVideo->onFailedToShow = WhileAlive([this] {
        _showResult = false;
        HandleRewardedAdClosed();
    });
}

bool AdmobManager::IsReadyRewardVideo() {
    _selectRewardVideo = nullptr;
    // With three units of which only the second is loaded, the first is requested anew, the second
    // is chosen and the third is left alone.
    for (AdmobRewardVideo& slot : _rewardVideoList) {
        if (slot._rewardVideo->IsLoaded()) {
            _selectRewardVideo = slot._rewardVideo;
            return true;
        }
        CreateVideoObj(slot);
    }
    return false;
}

bool AdmobManager::ShowRewardVideo(AdsIntegration::ADsMessage del) {
    if (!_selectRewardVideo && !IsReadyRewardVideo()) return false;
    if (!_selectRewardVideo->IsLoaded()) return false;
    // Taken only once the advert is known to be loaded; after a false return it is Show that calls
    // `del`, with NoAdvert.
    _delegate = std::move(del);
    SoundManager::Instance().PauseSound();
    SoundManager::Instance()._isAdvertShowing = true;
    Log::Normal("Admob show RewardVideo");
    _selectRewardVideo->Show();
    return true;
}

void AdmobManager::HandleRewardedAdClosed() {
    SoundManager::Instance()._isAdvertShowing = false;
    // The result is read a step after closing, so a reward event that arrives within that step
    // still counts.
    Delay(kAdvertStepSeconds, &AdmobManager::AdsResult);
}

void AdmobManager::AdsResult() {
    // Emptied before the call, so a second closing event finds no callback and reports nothing.
    const auto del = std::exchange(_delegate, nullptr);
    if (!del) return;
    const bool isEarned = _showResult;
    SoundManager::Instance().ResumeSound();
    del(isEarned ? AdsIntegration::Outcome::Earned : AdsIntegration::Outcome::NotEarned);
    Analytics().LogRetention(isEarned ? "ads_view_admob" : "ads_fail_admob");
    IsReadyRewardVideo();
    _showResult = false;
}
