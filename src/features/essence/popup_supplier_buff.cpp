/*
 * Lets the player pick the defenders' battle skill for an essence and buy shield time for it. Both
 * popups take the essence in `InitPopup` and build their choices by giving nodes numeric names, a
 * skill id in one and an offer's index in the other. `Message` later climbs from the pressed
 * button to such a name to learn what was chosen. Before a request goes out, the area is looked up
 * afresh by the essence's `_idx`, because the essence may no longer be there. A purchase also
 * passes through a confirmation, with `_slot` carrying the chosen offer across it.
 */
#include "features/essence/popup_supplier_buff.h"

#include "design/core/battle/design_skill.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_texts.h"
#include "features/essence/essence_views.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "platform/runtime/text.h"
#include "platform/widgets/grid.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextShopHours = 102532;
constexpr int kTextShopMinutes = 102533;
constexpr int kTextShopEnding = 102534;
constexpr int kTextPastTheEnd = 102518;
constexpr int kMostOffers = 5;
/// A shield may not reach within this margin of the essence's end.
constexpr int kShieldEndMarginMinutes = 5;

// Handed to `TellEssenceGone` and `TellEssenceChanged` when `Save` finds that it cannot send its
// request.
const List<PopupType> kBuffScreens = {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierBuff,
                                      PopupType::SupplierManage};

}  // namespace

REGISTER_POPUP_WITH(PopupSupplierBuff,
                    [](PopupSupplierBuff& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });
REGISTER_POPUP_WITH(PopupSupplierShieldShop,
                    [](PopupSupplierShieldShop& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });

// Builds one card for each skill of the design that has a level 1 entry in the tables, then marks
// the skill the owner has now. Without a design the grid stays empty and no skill is chosen.
void PopupSupplierBuff::InitPopup(Shared<Essence> essence) {
    _essence = std::move(essence);
    if (!_essence) return CloseNow();
    const auto design = _essence->GetDesignEssenceProduction();
    Node& grid = Find("Grid");
    grid.DestroyChildren();
    _list.Clear();
    // `_list` and `_curId` are reset together with the grid, so that `UpdateInformation` does not
    // try to unmark a card of the previous build.
    _curId = 0;
    for (const int skillId : design ? design->_buffSkillList : List<int>{}) {
        const auto skill = Tables().GetLevel1Skill(skillId);
        if (!skill) continue;
        Node& holder = grid.AddChild(Format("{0}", skillId));
        SkillCard& card = ShowSkillCard(holder, skill, CardType::Skill_Normal);
        card.GetNode().SetName(Format("{0}", skillId));
        _list.Set(skillId, Handle<Node>(&card.GetNode()));
    }
    grid.Get<Grid>().Reposition();
    UpdateInformation(_essence->_owner._defSkill);
}

// Moves the mark from the old card to the new one. The old card must be unmarked before `_curId`
// is overwritten, since that id is the only way back to it. An id of 0, or one without a live
// card, leaves nothing chosen.
void PopupSupplierBuff::UpdateInformation(int skillId) {
    if (const auto* card = _list.Find(_curId); _curId > 0 && card && *card) (*card)->Get<SkillCard>().Select(false);
    _curId = skillId;
    const auto* card = _list.Find(skillId);
    if (skillId == 0 || !card || !*card) {
        _curId = 0;
        return;
    }
    (*card)->Get<SkillCard>().Select(true);
    if (const auto skill = Tables().GetLevel1Skill(skillId)) SetText("Desc", skill->FunctionDescription());
}

void PopupSupplierBuff::Save(Button& button) {
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return TellEssenceGone(kBuffScreens);
    // Nothing is chosen when the owner's skill is 0 or not among the cards and the player has
    // tapped none; no request is sent then.
    if (_curId == 0) return TellEssenceChanged(area->_idx, area->_worldId, kBuffScreens);
    SendRequest<WWWChangeEssenceSkill>(
        [&](auto& input) {
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            input._essenceId = _essence->_essenceId;
            input._defSkill = _curId;
        },
        &button);
}

void PopupSupplierBuff::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (!_essence) return;
    if (name == "OK") return Save(button);
    // A skill card's button lies below the node that is named after the skill.
    for (const Node* node = &button.GetNode(); node; node = node->Parent()) {
        // The name must be a number and also a key of `_list`, so a numeric name that belongs to
        // something else is passed over and the climb goes on.
        if (const auto id = TryParseInt(node->Name()); id && _list.Contains(*id)) return UpdateInformation(*id);
    }
}

// Pairs the two configured lists by position and cuts both to the same length. Six durations and
// four prices give four offers; seven of each give five.
std::pair<List<std::string>, List<std::string>> PopupSupplierShieldShop::OfferLists() {
    List<std::string> times = Split(Tables().GameConfig("ESSENSPRODUCTION_SHIELDITEMTIME"), ',', EmptyPieces::Drop);
    List<std::string> costs = Split(Tables().GameConfig("ESSENSPRODUCTION_SHIELDITEMPRICE"), ',', EmptyPieces::Drop);
    // An offer needs both its duration and its price.
    const int count = std::min({kMostOffers, times.Count(), costs.Count()});
    times.resize(count);
    costs.resize(count);
    return {std::move(times), std::move(costs)};
}

void PopupSupplierShieldShop::InitPopup(Shared<Essence> essence) {
    _essence = std::move(essence);
    if (!_essence) return CloseNow();
    std::tie(_strTimeList, _strCostList) = OfferLists();
    Grid& grid = Find<Grid>("Grid");
    grid.Show(_strTimeList.Count(), Find("Offer"), [&](Node& cell, int index) {
        // The cell's name is the index into both lists, which `Message` reads back as the slot.
        cell.SetName(Format("{0}", index));
        const View offer(cell);
        offer.SetText("Price", _strCostList[index]);
        offer.SetText("Time", Format(Tables().String(Texts::kMinutesShort), _strTimeList[index]));
    });
    UpdateInformation(_essence);
}

// Shows the remaining shield time in its largest whole unit: 25 hours 40 minutes shows 25 hours,
// 59 minutes 30 seconds shows 59 minutes, and anything from zero up to a minute shows the ending
// text. A null essence keeps the one already held.
void PopupSupplierShieldShop::UpdateInformation(Shared<Essence> essence) {
    if (essence) _essence = std::move(essence);
    const TimeSpan left = _essence->_protectionTime - Util::GetCurrentTime();
    std::string text;
    if (left.TotalMilliseconds() < 0) {
        text = Tables().String(EssenceTexts::kNoShield);
    } else if (left.TotalHours() >= 1) {
        text = Format(Tables().String(kTextShopHours), static_cast<int>(left.TotalHours()));
    } else if (left.TotalMinutes() >= 1) {
        // `Minutes()` equals the whole time left here, because an hour or more was taken by the
        // branch above.
        text = Format(Tables().String(kTextShopMinutes), left.Minutes());
    } else {
        text = Tables().String(kTextShopEnding);
    }
    SetText("RemainTime", text);
}

// Checks an offer in the order of slot, funds and shield limit, and only then asks for
// confirmation. The range check matters because `Message` passes on whatever number it finds in a
// node's name.
void PopupSupplierShieldShop::PressOffer(int slot) {
    if (slot < 0 || slot >= _strCostList.Count()) return;
    _slot = slot;
    const int price = ParseInt(_strCostList[slot]);
    const GameData& account = GameData::Instance();
    // Both balances count towards the price, and the sum is made in 64 bits so that two large
    // balances cannot overflow an int.
    if (static_cast<std::int64_t>(account._cash()) + account._eventCash() < price)
        return ToastTop(Texts::kCannotPayThat);
    const int minutes = ParseInt(_strTimeList[slot]);
    // With a shield that ends at 10:00, an offer of 60 minutes is tested as 11:05. An essence
    // ending at 11:05 is refused, one ending at 11:06 is accepted.
    if (_essence->_protectionTime + TimeSpan::FromMinutes(minutes + kShieldEndMarginMinutes) >= _essence->_limitTime)
        return ToastTop(kTextPastTheEnd);
    PopupBuySell& confirm =
        Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::SupplierShieldShop, price, CurrencyId::kEventCash);
    // The answer comes after this method has returned, so the slot waits in `_slot` and `Buy`
    // decides by the name of the button pressed.
    confirm._callBack = WhileAlive([this](const std::string& name) { Buy(name); });
}

void PopupSupplierShieldShop::Buy(const std::string& buttonName) {
    if (buttonName != "Ok") return;
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return;
    // The request carries the slot alone, neither price nor minutes, so the index must keep its
    // position in the configured lists.
    SendRequest<WWWBuyEssenceShieldTime>([&](auto& input) {
        input._worldIdx = area->_idx;
        input._worldId = area->_worldId;
        input._essenceId = _essence->_essenceId;
        input._slot = _slot;
    });
}

void PopupSupplierShieldShop::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (!_essence) return;
    for (const Node* node = &button.GetNode(); node; node = node->Parent()) {
        if (const auto slot = TryParseInt(node->Name())) return PressOffer(*slot);
    }
}
