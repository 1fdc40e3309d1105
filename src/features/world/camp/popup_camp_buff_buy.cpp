/*
 * Lists the skills on sale for a camp base and sends the purchase of the one picked. Opening fixes
 * the time and the camp before any row is made, because prices are worked out from both. Each row
 * is named after its buff id, which is how a tapped button is traced back to its buff. The bought
 * or buyable state is set apart from the rows, so it can be refreshed without rebuilding the list.
 */
#include "features/world/camp/popup_camp_buff_buy.h"

#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_buff.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/world/camp/camp_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextCannotPayForBuff = 4570;
constexpr int kTextTooLateForBuffs = 4600;
constexpr int kMinutesLeftForBuffs = 10;

}  // namespace

REGISTER_POPUP(PopupCampBuffBuy);

void PopupCampBuffBuy::InitPopup(int worldID) {
    _checkTime = Util::GetCurrentTime();
    _worldCamp = Inventory::Instance().GetWorldCamp(worldID);
    auto buffs = TableManager::Get<DesignWorldCampBuff>()._dic.Values();
    buffs.Sort([](const auto& a, const auto& b) { return a->_order < b->_order; });
    for (const auto& buff : buffs) AddRow(*buff);
    Find<Grid>("List/ScrollView/Grid").Reposition();
    Find<ScrollView>("List/ScrollView").ResetPosition();
    UpdateState();
}

void PopupCampBuffBuy::AddRow(const DesignWorldCampBuffData& buff) {
    const auto skill = buff.getDesignSkill();
    // A buff without a skill gets no row and no entry in `_objList`, so `UpdateState` never meets
    // it.
    if (!skill) return;
    Node& node = Instantiate(Find("BuffBuyItem"), &Find("List/ScrollView/Grid"));
    // `SelectBuff` parses this name back into the id, so it must stay a plain number and the "Use"
    // button must stay a direct child of the row.
    node.SetName(std::to_string(buff._id));
    _objList.Set(buff._id, &node);
    const View row = node;
    ShowSkillCard(node.Find("Skill"), skill, CardType::Skill_Normal,
                  &BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 2));
    row.SetText("SkillName", Tables().String(skill->_name));
    row.SetText("Price/Label", std::to_string(PriceOf(buff)));
    // An item type below 1 has no currency to draw; the price label is already set by then.
    if (buff._needItemType < 1) return;
    const DesignItemData& currency = *Tables().GetDesignItem(buff._needItemType);
    row.SetSprite("Price/Icon", currency._roundFolder + currency._roundAtlas, currency._roundImage);
}

int PopupCampBuffBuy::PriceOf(const DesignWorldCampBuffData& buff) const {
    return buff.GetPrice(_worldCamp->getDesignData()->_lifeTime, _worldCamp->_endTime - _checkTime);
}

void PopupCampBuffBuy::UpdateState() {
    // Looked up afresh, since the inventory may hold another object for this area by now. If the
    // camp is gone, the old one and the rows stay as they are.
    const auto camp = Inventory::Instance().GetWorldCamp(_worldCamp->_worldId);
    if (!camp) return;
    _worldCamp = camp;
    for (const auto& [buffId, row] : _objList) {
        View(*row).Show("Used", camp->_skillIds.Contains(buffId));
        View(*row).Show("Use", !camp->_skillIds.Contains(buffId));
    }
}

void PopupCampBuffBuy::Message(Button& button) {
    if (button.Name() == "Use") SelectBuff(button);
    if (button.Name() == "Close") Close();
}

void PopupCampBuffBuy::SelectBuff(Button& button) {
    // Measured from the opening time, as the prices are: 9 minutes left at opening is refused,
    // exactly 10 is accepted.
    if (_worldCamp->_endTime - _checkTime < TimeSpan::FromMinutes(kMinutesLeftForBuffs)) {
        return ToastCenter(Format(Tables().String(kTextTooLateForBuffs), kMinutesLeftForBuffs));
    }
    const DesignWorldCampBuffData& buff = *Tables().GetCampBuff(ParseInt(button.GetNode().Parent()->Name()));
    // A price of 0 skips the count, so a free buff needs no currency in the inventory. When the
    // player is short, only event cash leads to an offer of the shop; other currencies get a
    // toast.
    if (const int price = PriceOf(buff); price > 0 && Inventory::Instance().GetItemCount(buff._needItemType) < price) {
        if (buff._needItemType != CurrencyId::kEventCash) return ToastTop(kTextCannotPayForBuff);
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    SendRequest<WWWBuyCampBaseBattleSkill>(
        [&](auto& input) {
            input._campIdx = _worldCamp->_campIdx;
            input._worldId = _worldCamp->_worldId;
            input._campId = _worldCamp->_campId;
            input._campBuffId = buff._id;
            // The request carries the moment from which the shown price was worked out.
            input._checkTime = _checkTime;
        },
        &button);
}
