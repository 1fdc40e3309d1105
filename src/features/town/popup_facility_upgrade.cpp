/*
 * Shows what the next level of a town facility brings and sends the upgrade, paid for with
 * resources or with a ticket. InitPopup stores the slot and the popup to return to, then
 * UpdateInformation picks a panel and ShowBenefit fills it, using PreviewSupply for profit
 * facilities. The facility's record is fetched anew from the inventory through Record instead of
 * being kept. Message starts both ways to upgrade, which end in the same request; the ticket way
 * first asks the player and adds the ticket's id.
 */
#include "design/core/battle/design_skill_function.h"
#include "design/core/items/design_item.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_production.h"
#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/popup_facility.h"
#include "features/town/town_economy.h"
#include "features/town/town_kinds.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

// The words are the slot, the facility of the popup to return to, and the item selected there. A
// facility of 0 means there is nothing to reopen.
REGISTER_POPUP_WITH(PopupFacilityUpgrade, [](PopupFacilityUpgrade& popup, const auto& words) {
    popup.InitPopup(static_cast<std::int16_t>(ParseInt(words.Get(0, "1"))), ParseInt(words.Get(1, "0")),
                    ParseInt(words.Get(2, "0")));
});

namespace {

using namespace TownKinds;

constexpr int kTextNoChange = 66104;
constexpr int kTextEnough = 66108;
constexpr int kTextTooFew = 66109;
constexpr int kTextAskFacilityTicket = 66111;
// The produce value at which a hero's own skill adds its full share. Skills tied to one facility
// reach that at 20, so the same share counts five times as much for them.
constexpr int kSkillPerProduce = 100;
constexpr int kSkillPerProduceForOne = 20;

// A level without a table row supplies 0.
int FirstSupply(const Shared<DesignFacilityLevelData>& level) { return level ? level->_supply.Get(0) : 0; }

int SupplyOf(const std::map<int, int>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

/// A function's share above 1, as a double.
double Above1(const Shared<DesignSkillFunctionData>& function) {
    // The 1 is taken off while the value is still a Decimal, so conversion to double happens once,
    // on the result. A value of 1.25 gives 0.25.
    return (function->getValue() - Decimal(1)).ToDouble();
}

/// The cards name the facility itself, as the upgrade effect does, not the look it wears.
std::string LevelName(const DesignFacilityData& design, int level) {
    return Format("{0} {1}", Format(Tables().String(Texts::kLevel), level), Tables().String(design._name));
}

}  // namespace

int PopupFacilityUpgrade::PreviewSupply(int facilityId, int themaSupply, int baseSupply, int nextFirstSupply,
                                        int currentFirstSupply) {
    const int base = baseSupply + nextFirstSupply - currentFirstSupply;
    double sum = 0.0;
    const auto town = TownEconomy::GetTown();
    // Without a calculated town the loop has no heroes, and the result is thema supply plus the
    // new base.
    for (const Shared<Character>& hero : town ? town->_character : List<Shared<Character>>{}) {
        if (!hero) continue;
        const double produce = hero->getProduce(true, true);
        for (const auto& function : Character::GetSkillExceptItem(hero, SkillKind::deploy_facility, 0))
            sum += Above1(function) * base * produce / kSkillPerProduce;
        // Skills that come from items add their share in full, whatever the hero's produce.
        for (const auto& function : Character::GetSkillByItem(hero, SkillKind::deploy_facility, 0))
            sum += Above1(function) * base;
        for (const auto& function :
             Character::GetSkillExceptItem(hero, SkillKind::deploy_facility_condition, facilityId))
            sum += Above1(function) * base * produce / kSkillPerProduceForOne;
        for (const auto& function : Character::GetSkillByItem(hero, SkillKind::deploy_facility_condition, facilityId))
            sum += Above1(function) * base;
    }
    // The fraction is dropped once, after all the heroes are summed. Two shares of 0.5 therefore
    // add 1, where cutting each one would add 0.
    return themaSupply + base + static_cast<int>(sum);
}

void PopupFacilityUpgrade::InitPopup(std::int16_t slot, int prevFacilityId, int prevSelectedItemId) {
    _slot = slot;
    _prevFacilityId = prevFacilityId;
    _prevSelectedItemId = prevSelectedItemId;
    // Stays null when there is no previous facility, which is how Message knows to close without
    // reopening anything.
    _prevFacilityData = prevFacilityId != 0 ? Tables().GetFacility(prevFacilityId) : nullptr;
    UpdateInformation();
    UpdateMoneyInfo();
}

Shared<Town> PopupFacilityUpgrade::Record() const { return Inventory::Instance().GetTownFacility(_slot); }

void PopupFacilityUpgrade::UpdateMoneyInfo() { SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold())); }

void PopupFacilityUpgrade::UpdateInformation() {
    // The economy is calculated here if no result exists yet, because ShowBenefit and
    // PreviewSupply read it.
    if (!TownEconomy::GetTown()) TownEconomy::Calculation();
    const auto facility = Record();
    const auto design = facility->GetDesignFacility();
    // Both panels start hidden, so the early returns below leave neither on screen.
    Hide("Normal");
    Hide("Production");
    if (!design) return;
    // At the highest level there is no next level to preview or pay for, so both ways to upgrade
    // are taken away and the method stops.
    if (facility->_level >= Tables().GetFacilityMaxLevel(facility->_facilityId)) {
        Hide("Upgrade");
        Show("MaxLevel");
        Util::SetDisableButton(Find("TicketUpgrade"));
        return;
    }
    Hide("MaxLevel");
    Node& panel = Show(design->_type == DesignFacilityData::kProfitType ? "Normal" : "Production");
    // Position 1 stands for the current level and position 2 for the next: at level 3 the cards
    // name levels 3 and 4. An existing card is reused, so another refresh does not stack a second
    // one in the holder.
    for (const int position : {1, 2}) {
        Node& holder = panel.Find(Format("IconPosition{0}", position));
        Node* card = holder.TryFind("icon");
        if (!card) {
            card = &Instantiate("Prefab/Object/Prefab_FacilityCard", &holder);
            card->SetName("icon");
        }
        // Both cards get the look of the current record, so only the level in the name sets them
        // apart.
        SetTownThema(*facility, card->Find<Sprite>("Icon"));
        View(*card).SetText("Name", LevelName(*design, facility->_level + position - 1));
    }
    ShowBenefit(panel, *facility, *design);
    const auto next = Tables().GetFacilityLevel(facility->_facilityId, facility->_level + 1);
    _checkConsumeScript = panel.Find<CheckConsumeFacilityUpgrade>("Resource/CheckConsume");
    if (next) _checkConsumeScript->init(next, this);
}

// Chooses among three forms: production facilities list the recipes of the next level, profit
// facilities compare supply with demand, and the rest get a "no change" text. The "Pub" and
// "ProductionFacilify" nodes are switched as a pair, so a refresh does not leave both visible.
void PopupFacilityUpgrade::ShowBenefit(Node& panel, const Town& facility, const DesignFacilityData& design) {
    const View benefit = panel.Find("UpgradeBenefit");
    if (IsProduction(design)) {
        Node& grid = benefit.GetNode().Find("ProductionFacilify/ItemPosition");
        grid.DestroyChildren();
        // One tooltip on the popup's own node serves all the item cards; GetOrAdd keeps a refresh
        // from adding another.
        auto* toolTip = &GetNode().GetOrAdd<ItemCardToolTip>();
        for (const auto& recipe : Tables().GetProduction(design._productionType, facility._level + 1)) {
            Node& holder = grid.AddChild(Format("{0}", recipe->_productionItem));
            auto item = DisplayItem(recipe->_productionItem, 1);
            item->_isCondition = true;
            ShowItemCard(holder, item, CardType::Item_Normal, toolTip);
        }
        grid.Get<Grid>().Reposition();
        benefit.Hide("Pub");
        benefit.Show("ProductionFacilify");
        return;
    }
    if (design._type == DesignFacilityData::kProfitType) {
        const auto town = TownEconomy::GetTown();
        FacilityReportTownPramOutPutData report;
        if (town) {
            if (const auto found = town->_facility.find(facility._facilityId); found != town->_facility.end())
                report = found->second;
        }
        // Demand is the same in both lines, as only supply is previewed. With demand 40, supply 30
        // reads as too few and a preview of 45 as enough; supply equal to demand is also enough.
        const int demand = report._demand;
        benefit.SetText("Now", Format(Tables().String(report._supply < demand ? kTextTooFew : kTextEnough), demand,
                                      report._supply));
        const int then =
            PreviewSupply(facility._facilityId, town ? SupplyOf(town->_facilityThemaSupply, facility._facilityId) : 0,
                          town ? SupplyOf(town->_facilityBaseSupply, facility._facilityId) : 0,
                          FirstSupply(Tables().GetFacilityLevel(facility._facilityId, facility._level + 1)),
                          FirstSupply(Tables().GetFacilityLevel(facility._facilityId, facility._level)));
        benefit.SetText("Then", Format(Tables().String(then < demand ? kTextTooFew : kTextEnough), demand, then));
        return;
    }
    benefit.SetText("Pub", Tables().String(kTextNoChange));
    benefit.Hide("ProductionFacilify");
    benefit.Show("Pub");
}

// Goes through the conditions in order: the configured id must be a number, it must belong to a
// facility ticket, and the inventory must hold one. A bad id is logged, another kind of item ends
// the call silently, and a missing ticket is told to the player. Only then does the question
// appear.
void AskFacilityTicket(Component& owner, std::function<void(int ticketId, Button& yes)> onYes) {
    const auto ticketId = TryParseInt(Tables().GameConfig("facilityTicket"));
    if (!ticketId) return Log::Error("Error CheckExistFacilityTicket");
    const auto ticket = Tables().GetDesignItem(*ticketId);
    if (!ticket || !Tables().IsFacilityTicket(ticket)) return;
    if (!Inventory::Instance().GetItemFromItemId(*ticketId)) return (void)MsgBox::Tell(Texts::kNoTicket);
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two_Item, kTextAskFacilityTicket,
                            owner.WhileAlive([id = *ticketId, onYes = std::move(onYes)](Node& box, Button& button) {
                                if (button.Name() == "Yes") onYes(id, button);
                                MsgBox::Instance().Close(box);
                            }),
                            *ticketId);
}

void PopupFacilityUpgrade::CheckExistFacilityTicket() {
    AskFacilityTicket(*this, [this](int ticketId, Button& yes) {
        // Must be stored before the next call, which reads the ticket id from this field.
        _upgradeTicketId = ticketId;
        GotoUpgradeTicket(yes);
    });
}

void PopupFacilityUpgrade::GotoUpgradeTicket(Button& btn) {
    const auto facility = Record();
    // An index of 0 is treated as no facility to upgrade, and nothing is sent. The "Upgrade"
    // button follows the same rule.
    if (facility->_idx == 0) return;
    const int ticketId = _upgradeTicketId;
    SendRequest<WWWUpgradeFacility>(
        [&](auto& input) {
            facility->CopyTo(input._data);
            input._useUpgradeTicketId = ticketId;
        },
        &btn);
}

// Closing first brings back the popup that matches the previous facility's type: counted
// production, alchemy or the general one. One that is already open is not opened again. The two
// upgrade buttons leave this popup open here.
void PopupFacilityUpgrade::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "No" || name == "Close") {
        if (_prevFacilityData) {
            const int type = _prevFacilityData->_type;
            if (type == kCountedProduction && !Popups().GetPopupScript<PopupFacility2>())
                Popups().Show<PopupFacility2>().InitPopup(_prevFacilityId, _slot, _prevSelectedItemId);
            else if (type == DesignFacilityData::kAlchemyType && !Popups().GetPopupScript<PopupAlchemy>())
                Popups().Show<PopupAlchemy>().InitPopup(_prevFacilityId);
            else if (type != kCountedProduction && type != DesignFacilityData::kAlchemyType &&
                     !Popups().GetPopupScript<PopupFacility>())
                Popups().Show<PopupFacility>().InitPopup(_prevFacilityId, _slot, _prevSelectedItemId);
        }
        return Close();
    }
    if (name == "Upgrade") {
        // Payment is checked on the client before the request; the ticket way skips this check
        // because it does not use the resource list.
        if (!_checkConsumeScript || !_checkConsumeScript->CanPay()) return ToastCenter(Texts::kCannotPay);
        const auto facility = Record();
        if (facility->_idx == 0) return;
        SendRequest<WWWUpgradeFacility>([&](auto& input) { facility->CopyTo(input._data); }, &btn);
        return;
    }
    if (name == "TicketUpgrade") CheckExistFacilityTicket();
}
