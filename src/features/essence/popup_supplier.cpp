/*
 * Shows one essence that the player owns: its deposit, timers, defenders, hide switches, producer
 * and fuel. InitPopup draws everything once from _essence, and OnUpdate then renews the timers
 * about once a second. The skill, hide and fuel updates first call Reload, which swaps in the
 * inventory's current record and checks that the essence is still the player's; otherwise
 * TellChanged takes over. Button presses go through Message, which opens another popup or sends a
 * request for the area that holds the essence.
 */
#include "features/essence/popup_supplier.h"

#include "app/scene_director.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_texts.h"
#include "features/essence/essence_views.h"
#include "features/essence/popup_supplier_buff.h"
#include "features/essence/popup_supplier_character.h"
#include "features/essence/popup_supplier_defense_party.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/essence_production.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/monster_card.h"
#include "ui/cards/skill_card.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/design_icons.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextDeposit = 102105;
constexpr int kTextGauge = 66108;
constexpr int kTextHiddenCount = 102505;
constexpr int kTextHideSlotsFull = 102652;
constexpr int kTextNoMoreHideSlots = 102658;
// A fixed ceiling that holds even if the design lists more prices.
constexpr int kMostHideSlots = 5;

bool IsPlayers(const Essence& essence) { return essence._owner._userId == GameData::Instance()._userId; }

/// A hero's slot unless it is plainly a monster: a grade, or no design at all, makes it a hero's.
bool IsHeroSlot(const EssenceDefencer& defender) { return defender._charGrade != 0 || defender._charId < 1; }

/// The place of the defence grid that holds a pressed node, or 0 for a node outside it.
int DefenceSlotOf(const Node& pressed, const Node& grid) {
    // Climbs from the pressed node until its parent is the grid; the node reached is named after
    // its place. Pressing Defence/3/HideBtn/On climbs over HideBtn to 3 and gives 3. A name that
    // is no number gives 0, like a node outside the grid.
    for (const Node* node = &pressed; node && node->Parent(); node = node->Parent()) {
        if (node->Parent() == &grid) return TryParseInt(node->Name()).value_or(0);
    }
    return 0;
}

}  // namespace

REGISTER_POPUP_WITH(PopupSupplier,
                    [](PopupSupplier& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });

std::string EssenceLifeText(TimeSpan left) {
    const TimeWording wording = EssenceLifeWording(left);
    return Format(EssenceTexts::Of(wording.textId), wording.value);
}

// _essence counts what has been taken, so the deposit is what remains: 250 taken of 1000 leaves
// 750 and a share of 0.75. A maximum of 0 gives a share of 0 instead of a division by zero.
std::string EssenceDepositText(const Essence& essence) {
    const std::int64_t left = essence._maxEssence - essence._essence;
    const float share = essence._maxEssence > 0 ? static_cast<float>(left) / essence._maxEssence : 0.0f;
    return Format(EssenceTexts::Of(kTextDeposit), left, share);
}

std::string EssenceGaugeText(const Essence& essence) {
    return Format(EssenceTexts::Of(kTextGauge), essence._maxEssence - essence._essence, essence._maxEssence);
}

void PopupSupplier::InitPopup(Shared<Essence> essence, Shared<Essence> before, Shared<World> area) {
    _essence = std::move(essence);
    // Leaving here or at the missing design keeps _initialize false, so OnUpdate does not touch
    // labels that were never filled.
    if (!_essence) return;
    const auto design = _essence->GetDesignEssenceProduction();
    if (!design) return;
    // Has to exist before UpdateSkill runs, which fetches this tool tip from the popup's node for
    // the skill card.
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    UpdateIcon(*design, Find("IconPosition"));
    SetText("Level", Format(EssenceTexts::Of(Texts::kLevelShort), design->_level));
    SetText("Name", EssenceTexts::Of(design->_name));
    SetText("Desc", EssenceTexts::Of(design->_shareDescription));
    UpdateInformation();

    const std::int64_t left = _essence->_maxEssence - _essence->_essence;
    const float share = _essence->_maxEssence > 0 ? static_cast<float>(left) / _essence->_maxEssence : 0.0f;
    SetText("Deposit", EssenceDepositText(*_essence));
    SetValue("Gauge", share);
    SetText("Gauge/Label", EssenceGaugeText(*_essence));

    UpdateSkill();
    ShowDefence();
    UpdateBlind();
    ShowProducer();
    // From here on OnUpdate may renew the timers; the first values were already drawn above by
    // UpdateInformation.
    _initialize = true;
    UpdateFuel();

    // The earlier record is used only for its defence value, and the effect is skipped when that
    // is 0.
    if (before && before->_owner._getDefence > 0)
        Popups().Show<PopupFXSupplierDefense>().InitPopup(before->_owner._getDefence);
    // An essence just taken by battle opens its first placement.
    if (GameData& account = GameData::Instance(); account._occupyEssenceIdx > 0) {
        // Cleared before the placement popup opens, so that the next opening of this popup does
        // not start the placement again.
        account._occupyEssenceIdx = 0;
        Popups().Show<PopupSupplierDefenseParty>().InitPopup(_essence, true);
    }
    Tutorial::CheckTutorial(TutorialGroup::FirstEssence);
}

// Called with a new record it replaces the held one; called without, as OnUpdate does, it only
// redraws the two timers against the current time.
void PopupSupplier::UpdateInformation(Shared<Essence> essence) {
    if (essence) _essence = std::move(essence);
    if (!_essence) return;
    const DateTime now = Util::GetCurrentTime();
    _timeLabel.Show(*this, "Time", EssenceLifeWording(_essence->_limitTime - now));
    _shieldLabel.Show(*this, "Shield", EssenceShieldWording(_essence->_protectionTime - now));
}

void PopupSupplier::OnUpdate() {
    if (!_initialize) return;
    const int seconds = static_cast<int>(Time().sinceStart);
    // Compares whole seconds: 12.1 and 12.9 both count as 12 and draw once, and 13.0 draws again.
    // The -1 lets the first frame through.
    if (prevSeconds != -1 && seconds - prevSeconds < 1) return;
    prevSeconds = seconds;
    UpdateInformation();
}

// Takes the newer record even when it then answers false, so TellChanged works with the current
// one. If the inventory has no record, the old one stays.
bool PopupSupplier::Reload() {
    if (!_essence) return false;
    Inventory& inventory = Inventory::Instance();
    const auto area = inventory.GetWorldByEssenceIdx(_essence->_idx);
    if (const auto held = inventory.GetEssence(_essence->_idx)) _essence = held;
    return area && IsPlayers(*_essence);
}

// The box's handler captures nothing of this popup and closes the related popups by type, so it
// does not depend on this object still being there. The area is requested again without waiting
// for the answer.
void PopupSupplier::TellChanged() {
    MsgBox::Tell(Texts::kEssenceChanged, [] {
        for (const PopupType type :
             {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierBuff, PopupType::SupplierFuel})
            Popups().Close(type);
    });
    if (const auto area = _essence ? Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx) : nullptr)
        RequestUpdateEssence(area->_idx, area->_worldId);
}

void PopupSupplier::UpdateSkill() {
    if (!Reload()) return TellChanged();
    Node& holder = Find("Buff");
    const auto skill = Tables().GetLevel1Skill(_essence->_owner._defSkill);
    // Leaves before the old card is removed, so an unknown skill id keeps the card that is already
    // shown.
    if (!skill) return;
    holder.DestroyChildren();
    ShowSkillCard(holder, skill, CardType::Skill_Normal, &GetNode().Get<SkillCardToolTip>());
}

void PopupSupplier::ShowDefence() {
    const Inventory& inventory = Inventory::Instance();
    // Places count from 1, as the grid names its nodes, while the defender array counts from 0.
    for (int slot = 1; slot <= EssenceOwner::kDefencerCount; ++slot) {
        const EssenceDefencer& defender = _essence->_owner._defencer[slot - 1];
        Node& holder = Find(Format("Defence/{0}/Card", slot));
        holder.DestroyChildren();
        if (IsHeroSlot(defender)) {
            // Despite its name, _defSlot is the inventory key of the hero or monster. A place
            // without a design id gets a null hero and thus an empty card.
            const auto hero = defender._charId < 1 ? nullptr : inventory.GetCharacterData(defender._defSlot);
            ShowHeroCard(holder, hero, CardType::Character_Essence_Selected).Hidden(defender._isBlind);
        } else {
            const auto monster = inventory.GetMonsterData(defender._defSlot);
            ShowMonsterCard(holder, monster, CardType::Monster_Essence_Selected).Hidden(defender._isBlind);
        }
    }
    // The cards come after the popup has wired its buttons; the director wires them with the hide switches.
    SceneDirector::BuildButtonMessage(Find("Defence"), this, &PopupSupplier::Message);
}

// Besides the switches this renews _cntBlind, which PressHide compares with the number of owned
// hide slots; it has to run after a switch has changed.
void PopupSupplier::UpdateBlind() {
    if (!Reload()) return TellChanged();
    _cntBlind = 0;
    for (int slot = 1; slot <= EssenceOwner::kDefencerCount; ++slot) {
        const bool isHidden = _essence->_owner._defencer[slot - 1]._isBlind;
        Show(Format("Defence/{0}/HideBtn/On", slot), isHidden);
        Show(Format("Defence/{0}/HideBtn/Off", slot), !isHidden);
        if (isHidden) ++_cntBlind;
    }
    SetText("HideCount", Format(EssenceTexts::Of(kTextHiddenCount), static_cast<int>(_cntBlind),
                                static_cast<int>(_essence->_owner._maxBlind)));
}

void PopupSupplier::ShowProducer() {
    const auto producer = Inventory::Instance().GetCharacterData(_essence->_owner._manager._mngSlot1);
    // Without a producer the period and amount come from an empty estimate, and the card is still
    // drawn, so that pressing the empty place opens the choice of a hero.
    const EssenceProduction production =
        producer ? EstimateEssenceProduction(producer, *_essence) : EssenceProduction{};
    SetText("Period", Format(EssenceTexts::Of(EssenceTexts::kPeriod), production.period));
    SetText("Amount", Format(EssenceTexts::Of(EssenceTexts::kAmount), production.count));
    Node& holder = Find("Producer");
    holder.DestroyChildren();
    CharacterCard& card = ShowHeroCard(holder, producer, CardType::Character_Essence_Selected);
    card.GetNode().SetName("1");
    if (card._btn) {
        // Clears the card's own handlers first, so that a press only opens the producer popup. The
        // handler reads _essence when pressed and so passes on the record held at that time.
        card._btn->onClick.Clear();
        card._btn->onClick.Add(this, [this](Button&) { Popups().Show<PopupSupplierCharacter>().InitPopup(_essence); });
    }
}

void PopupSupplier::UpdateFuel() {
    if (!Reload()) return TellChanged();
    const std::int64_t fuel = _essence->_owner._manager._setMaterial;
    SetText("Fuel", Format("{0:N0}", fuel));
    Show("NoFuel", fuel < 1);
}

void PopupSupplier::PressHide(Button& button, int slot) {
    // The On switch is the one visible while a defender is hidden, so pressing it reveals them and
    // needs no free slot. With 2 slots owned and 2 defenders hidden, only a further hiding is
    // refused.
    const bool wouldHide = button.Name() != "On";
    if (wouldHide && _cntBlind >= _essence->_owner._maxBlind) return ToastTop(kTextHideSlotsFull);
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return TellChanged();
    SendRequest<WWWHideEssenceDefencer>(
        [&](auto& input) {
            // The request names the area and the place but not the wanted state.
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            input._slot = static_cast<std::uint8_t>(slot);
        },
        &button);
}

void PopupSupplier::BuyHideSlot() {
    const auto design = _essence->GetDesignEssenceProduction();
    const int owned = _essence->_owner._maxBlind;
    const List<int>& prices = design->_hiddenExtendPrice;
    // Entry n is the price of going beyond n slots; the first slot, bought from none, costs the first entry too.
    const int entry = std::max(owned, 1) - 1;
    // Either limit ends the sale. With three prices listed, an owner of 3 slots still pays entry
    // 2, while an owner of 4 would need entry 3 and is refused.
    if (owned >= kMostHideSlots || prices.Count() <= entry) return ToastTop(kTextNoMoreHideSlots);
    const int price = prices[entry];
    // Only asks the player to confirm the price; the request itself is in SendExtendHide.
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::extendEssenceHide, price, CurrencyId::kGold);
}

// Looks the area up anew, because the essence may have been lost while the purchase box was open.
void PopupSupplier::SendExtendHide() {
    const auto area = _essence ? Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx) : nullptr;
    if (!area) return TellChanged();
    SendRequest<WWWExtendEssenceHide>([&](auto& input) {
        input._worldIdx = area->_idx;
        input._worldId = area->_worldId;
        input._essenceId = _essence->_essenceId;
    });
}

void PopupSupplier::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    // Closing works even without an essence; everything below reads the record.
    if (!_essence) return;
    if (name == "Cancel") return AskGiveUpEssence(_essence->_idx, true);
    if (name == "BuyHide") return BuyHideSlot();
    if (name == "ChangeBuff") return Popups().Show<PopupSupplierBuff>().InitPopup(_essence);
    if (name == "FuelBtn") return Popups().Show<PopupSupplierFuel>().InitPopup(_essence);
    if (name == "Shield") return Popups().Show<PopupSupplierShieldShop>().InitPopup(_essence);
    // A press outside the grid gives 0 and is ignored. The named buttons are handled before this,
    // so the climb is made only for what is left.
    if (const int slot = DefenceSlotOf(button.GetNode(), Find("Defence"))) {
        // A hide switch lies under "HideBtn" in its place; every other button there is the defender's card.
        if (button.GetNode().Parent()->Name() == "HideBtn") return PressHide(button, slot);
        // False marks a change to a standing defence, in contrast to the first placement that
        // InitPopup opens with true.
        Popups().Show<PopupSupplierDefenseParty>().InitPopup(_essence, false);
    }
}
