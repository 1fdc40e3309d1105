#include "app/scene_base.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "features/modes/mode_endpoints.h"
#include "features/multi_world/popup_multi_world_shop.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_lists.h"
#include "features/shop/subscription_endpoints.h"
#include "features/skins/popup_skin_shop.h"
#include "foundation/util.h"
#include "net/chains/chains.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/loading.h"
#include "ui/messages/quick_notice.h"
#include "ui/popup/popup_manager.h"

namespace {

/// What the shop scenes share: the notices that waited for them, and the daily refresh a moment after entry.
class ShopSceneBase : public SceneBase {
public:
    void InitScene() override { InitSceneStart(); }
    void EnterScene() override {
        SoundManager::Instance().ResumeSound();
        OpenShop();
        GameData& account = GameData::Instance();
        for (const MissionQuickNoticeData& notice : account._missionQuickNoticeData)
            QuickNotice::AddMission(notice._missionID, notice._isGroup);
        account._missionQuickNoticeData.clear();
        Delay(0.1f, &ShopSceneBase::CheckLoginEvent);
        EnterSceneEnd();
    }

protected:
    virtual void OpenShop() = 0;

private:
    void CheckLoginEvent() {
        const DateTime now = Util::GetCurrentTime();
        if (Inventory::Instance().CheckGetMonthly(now))
            SendRequest<WWWGetMonthly>([](auto& input) { input._isReqChangeScene = true; });
        if (GameData::Instance().CheckGetDimentionCube(now)) SendRequest<WWWGetDimensionCube>();
        if (GameData::Instance().CheckGetDimentionEventCube(now)) SendRequest<WWWGetDimensionEventCube>();
    }
};

/// The main shop, which opens only once its banners are in, so that its promotion finds them; the way to the gacha
/// shop loads nothing.
class ShopScene : public ShopSceneBase {
public:
    void InitScene() override {
        ShopSceneBase::InitScene();
        if (GameData::Instance()._isGotoGatcha) return InitSceneEnd();
        StartRoutine(ShopLoad());
    }
    /// The director enters the scene a frame after its load, mostly before the banners are in: the entry then waits for
    /// the end of the set-up.
    void EnterScene() override {
        if (!_isSetUp) {
            _isEntryDue = true;
            return;
        }
        ShopSceneBase::EnterScene();
    }
    bool IsSetUp() const override { return _isSetUp; }

private:
    /// Waits for the banners, however long a failed chain waits for its retry.
    Routine ShopLoad() {
        if (!_Loader) _Loader = WWWLoader::Start<WWWShopLoader>();
        while (_Loader) co_await EndOfFrame();
        Loading::AddLoadingStep();
        InitSceneEnd();
    }
    void InitSceneEnd() {
        _isSetUp = true;
        if (std::exchange(_isEntryDue, false))
            SceneDirector::Instance().EnterSetUpScene([this] { ShopSceneBase::EnterScene(); });
    }
    void OpenShop() override {
        if (GameData::Instance()._isGotoGatcha) return GotoGatcha();
        GotoShop();
    }
    void GotoShop() {
        GameData& account = GameData::Instance();
        Popups().Show<PopupShop>().InitPopup(account._initShopTab);
        account._initShopTab = ShopTab::TabPromotion;
    }
    void GotoGatcha() { Popups().Show(PopupType::ShopGatcha); }

    Handle<Node> _Loader;
    bool _isSetUp = false;
    /// The director has entered the scene before its set-up had ended.
    bool _isEntryDue = false;
};

class ShopSkinScene : public ShopSceneBase {
    void OpenShop() override { Popups().Show<PopupSkinShop>().InitPopup(); }
};

class ShopAgitScene : public ShopSceneBase {
    void OpenShop() override { Popups().Show<PopupShopAgit>().InitPopup(); }
};

class ShopSpecialScene : public ShopSceneBase {
    void OpenShop() override { Popups().Show<PopupShopSpecial>().InitPopup(PopupShopSpecial::Tab::Tab1); }
};

class ShopMultiWorldScene : public ShopSceneBase {
    void OpenShop() override { Popups().Show<PopupMultiWorldShop>().InitPopup(); }
};

}  // namespace

REGISTER_SCENE("Shop", ShopScene);
REGISTER_SCENE("ShopAgit", ShopAgitScene);
REGISTER_SCENE("ShopSpecial", ShopSpecialScene);
REGISTER_SCENE("ShopSkin", ShopSkinScene);
REGISTER_SCENE("ShopMultiWorld", ShopMultiWorldScene);
