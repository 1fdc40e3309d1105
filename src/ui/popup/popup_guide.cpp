/*
 * Ties a button to a guide by its id, marks the button while the guide's reward is untaken,
 * requests that reward, and fills the guide's page. PopupBase calls AdvertiseReward as it wires
 * the popup's buttons, and on a press it calls Show first and ClaimReward after.
 */
#include "ui/popup/popup_guide.h"

#include "app/account/guidance_endpoints.h"
#include "design/core/messages/design_guide.h"
#include "design/table_manager.h"
#include "state/currency.h"
#include "state/inventory.h"

namespace {

constexpr float kRewardButtonScale = 1.2f;

bool IsTextGuide(const DesignGuideData& guide) { return guide._type == DesignGuideData::GuideType::Text; }

}  // namespace

REGISTER_COMPONENT(AttachPopupGuide);

Shared<DesignGuideData> AttachPopupGuide::GetData() const { return Tables().getGuide(_id); }

Shared<Layout> AttachPopupGuide::FindLayout() const {
    const auto guide = GetData();
    if (!guide) return nullptr;
    // Text guides share the layout Popup/Popup_Guide, and any other guide names its own in
    // `_popup`.
    return FindAsset<Layout>("Popup/" + (IsTextGuide(*guide) ? "Popup_Guide" : guide->_popup));
}

void AttachPopupGuide::AdvertiseReward() {
    if (Inventory::Instance().IsRewardGuide(_id)) return;
    const bool isGold = GetData()->_rewardType == CurrencyId::kGold;
    GetNode().Get<Button>().SetNormalSprite(isGold ? "resourceicon-gold" : "resourceicon-gem");
    GetNode().SetScale(kRewardButtonScale);
    Instantiate("FxData/GuideReward", &GetNode());
}

void AttachPopupGuide::ClaimReward() {
    if (Inventory::Instance().IsRewardGuide(_id)) return;
    SendRequest<WWWGuideReward>([&](auto& input) { input._guideID = _id; });
    GetNode().Get<Button>().SetNormalSprite("infomark-01");
    GetNode().SetScale(1);
    // Takes away the effect that AdvertiseReward put there, along with any other child of the
    // button.
    GetNode().DestroyChildren();
}

void PopupGuide::InitPopup(const AttachPopupGuide& attach) {
    // Needs a row: without one FindLayout gives null, and Show returns before it gets here.
    if (const auto guide = attach.GetData(); IsTextGuide(*guide)) {
        SetText("Title", Tables().String(guide->_title));
        SetText("Msg", Tables().String(guide->_msg));
    }
    for (ScrollView* view : GetNode().GetAllInChildren<ScrollView>()) view->ResetPosition();
}
