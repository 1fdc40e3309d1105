#pragma once

#include "platform/engine/component.h"

class AdmobManager;
class RewardedAdvert;

/// Shows a rewarded advert from the first network in the server's order that has one.
class AdsIntegration : public Component {
public:
    /// The screens send the number with their reward requests.
    enum class eType {
        shop_cash,
        shop_ap,
        shop_gold,
        dungeon_event,
        generalstore_refresh_all,
        pub_refresh_1hour,
        monster_catch,
        world_intimacy,
        expedition,
        dungeon_nagotiate,
        max
    };
    enum class Outcome { NotEarned, Earned, NoAdvert };
    using ADsMessage = std::function<void(Outcome isShow)>;

    static AdsIntegration& Instance();

    void Initialize();
    /// Calls `del` exactly once. False when no network was even tried.
    bool Show(eType type, const ADsMessage& del);
    bool InitOrderList();
    bool IsEnableAd(const std::string& name) const { return _orderList.Contains(name); }

private:
    Handle<AdmobManager> adMob;
    List<std::string> _orderList;
};

/// Keeps one advert loading or loaded for each configured unit.
class AdmobManager : public Component {
public:
    void Initialize();
    /// Chooses the first loaded advert, and asks anew for each one before it.
    bool IsReadyRewardVideo();
    /// Shows the chosen advert, choosing one first when none is. False, with no call of `del`, when it is not loaded.
    bool ShowRewardVideo(AdsIntegration::ADsMessage del);

private:
    struct AdmobRewardVideo {
        std::string _adUnitId;
        Shared<RewardedAdvert> _rewardVideo;
    };

    void CreateRewardVideoList();
    void CreateVideoObj(AdmobRewardVideo& slot);
    void HandleRewardedAdClosed();
    void AdsResult();

    AdsIntegration::ADsMessage _delegate;
    List<AdmobRewardVideo> _rewardVideoList;
    Shared<RewardedAdvert> _selectRewardVideo;
    bool _showResult = false;
};

/// Carries the advert units on the layout "Admob/Prefab_AdmobUnitId_GLB".
class AdmobUnitId : public Component {
public:
    List<std::string> _rewardAdListAos;
    STORED(Component, _rewardAdListAos)
};
