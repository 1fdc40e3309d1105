/*
 * Draws one essence in either of two layouts, the holder's or the attacker's, as the kind given to
 * InitPopup decides. The holder's side shows production, producer and fuel, and the attacker's
 * side the defence and the way into battle. OnUpdate keeps the remaining time current in both.
 * UpdateFuel can be called again later: it takes up the newest record and, when the essence is no
 * longer the player's, tells so and closes the related popups.
 */
#include "features/essence/popup_supplier_old.h"

#include "battle/flow/popup_battle.h"
#include "design/core/heroes/design_character_job.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_texts.h"
#include "features/essence/essence_views.h"
#include "features/essence/popup_supplier.h"
#include "features/essence/popup_supplier_character.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/essence_production.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextTooManyEssences = 53566;

}  // namespace

// The owner decides the kind. A null essence counts as not the player's, and InitPopup then
// returns before it touches the layout.
REGISTER_POPUP_WITH(PopupSupplierOld, [](PopupSupplierOld& popup, const auto& words) {
    const auto essence = EssenceOnArea(words);
    const bool isOwn = essence && essence->_owner._userId == GameData::Instance()._userId;
    popup.InitPopup(isOwn ? PopupSupplierOld::Type::Supplier : PopupSupplierOld::Type::Occupy, essence);
});

void PopupSupplierOld::InitPopup(Type kind, Shared<Essence> essence, Shared<Essence>, Shared<World>) {
    _type = kind;
    _essence = std::move(essence);
    if (!_essence) return;
    // Both blocks are set each time, so the one that does not fit the kind is surely hidden.
    Show("SupplierInfo", _type == Type::Supplier);
    Show("OccupyInfo", _type == Type::Occupy);
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    ShowEssenceHeading(*this, *_essence);
    if (const auto design = _essence->GetDesignEssenceProduction())
        SetText("Desc", EssenceTexts::Of(design->_shareDescription));
    UpdateInformation();
    if (_type == Type::Occupy) ShowOccupy();
    if (_type == Type::Supplier) ShowSupplier();
    Tutorial::CheckTutorial(TutorialGroup::FirstEssenceOld);
    // Set last, so that OnUpdate does not redraw the time before the popup is filled.
    _initialize = true;
}

void PopupSupplierOld::ShowOccupy() {
    // An attacker meets the defence of the design, which the held record carries from now on into the battle.
    ApplyDesignDefence(*_essence);
    ShowEssenceSkill(Find("OccupyInfo/Buff"), _essence->_owner._defSkill, &GetNode().Get<SkillCardToolTip>());
    ShowAttackerDefence(Find("OccupyInfo/Defence"), _essence->_owner);
}

void PopupSupplierOld::ShowSupplier() {
    const auto producer = Inventory::Instance().GetCharacterData(_essence->_owner._manager._mngSlot1);
    // Without a producer the estimate is a default value, so the period and amount lines are still
    // written.
    const EssenceProduction production =
        producer ? EstimateEssenceProduction(producer, *_essence) : EssenceProduction{};
    SetText("SupplierInfo/Period", Format(EssenceTexts::Of(EssenceTexts::kPeriod), production.period));
    SetText("SupplierInfo/Amount", Format(EssenceTexts::Of(EssenceTexts::kAmount), production.count));
    UpdateFuel();

    // The card and the stat lines use a fresh hero built from the producer's design, grade, level
    // and enchant level. Setting `_isCondition` therefore leaves the producer in the inventory
    // untouched.
    Shared<Character> shown;
    if (producer) {
        shown = Character::Create(producer->_designId, producer->_grade, producer->_level);
        shown->_enchantLevel = producer->_enchantLevel;
        shown->_isCondition = true;
    }
    Node& holder = Find("SupplierInfo/CharacterPosition");
    holder.DestroyChildren();
    CharacterCard& card = ShowHeroCard(holder, shown, CardType::Character_Essence_Selected);
    card.GetNode().SetName("1");
    if (card._btn) {
        // The handler reads `_essence` when pressed, so it passes on the record that UpdateFuel
        // may have put there since.
        card._btn->onClick.Set(this, [this](Button&) { Popups().Show<PopupSupplierCharacter>().InitPopup(_essence); });
    }

    Show("SupplierInfo/Stat", producer != nullptr);
    SetText("SupplierInfo/Job", shown ? EssenceTexts::Of(shown->getDesignCharacterJob()->_name) : "");
    if (shown) ShowJobStats(Find("SupplierInfo/Stat"), *shown);
    // This value belongs to the whole account, not to the popup, so drawing the holder's view has
    // an effect outside it.
    GameData::Instance()._occupyEssenceIdx = 0;
}

void PopupSupplierOld::UpdateInformation() {
    if (!_essence) return;
    _timeLabel.Show(*this, "Time", EssenceLifeWording(_essence->_limitTime - Util::GetCurrentTime()));
}

void PopupSupplierOld::OnUpdate() {
    if (!_initialize) return;
    const int seconds = static_cast<int>(Time().sinceStart);
    if (prevSeconds != -1 && seconds - prevSeconds < 1) return;
    prevSeconds = seconds;
    UpdateInformation();
}

// Meant to be repeated after the fuel has changed; ShowSupplier calls it for the first drawing.
void PopupSupplierOld::UpdateFuel() {
    if (!_essence) return;
    Inventory& inventory = Inventory::Instance();
    const auto area = inventory.GetWorldByEssenceIdx(_essence->_idx);
    // A newer record replaces the one in hand. If the inventory has dropped it, the old one stays,
    // and the test below still has an owner to read.
    if (const auto held = inventory.GetEssence(_essence->_idx)) _essence = held;
    if (!area || _essence->_owner._userId != GameData::Instance()._userId) {
        // The callback captures nothing and closes by type, this popup among them, so it does not
        // depend on the popup being alive when the box is answered.
        MsgBox::Tell(Texts::kEssenceChanged, [] {
            for (const PopupType type :
                 {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierBuff, PopupType::SupplierFuel})
                Popups().Close(type);
        });
        // Sent at once, without waiting for the box. Without an area there are no indices to ask
        // with.
        if (area) RequestUpdateEssence(area->_idx, area->_worldId);
        return;
    }
    const std::int64_t fuel = _essence->_owner._manager._setMaterial;
    SetText("SupplierInfo/Fuel", Format("{0:N0}", fuel));
    // The hint stands for an empty store: 0 shows it, 1 hides it.
    Show("SupplierInfo/NoFuel", fuel < 1);
}

void PopupSupplierOld::Occupy() {
    const Inventory& inventory = Inventory::Instance();
    // An occupation would add an essence, so a full count is refused before the battle: 3 held of
    // 3 stops here, 2 of 3 goes on.
    if (inventory.GetEssenceCount() >= inventory.GetMaxEssenceCount()) return ToastTop(kTextTooManyEssences);
    Popups().Show<PopupBattle>().InitPopupOccupyEssence(_essence);
    Close();
}

void PopupSupplierOld::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // The remaining buttons use `_essence`, while closing has to work without one.
    if (!_essence) return;
    if (name == "FuelBtn") return Popups().Show<PopupSupplierFuel>().InitPopup(_essence);
    if (name == "Cancel") return AskGiveUpEssence(_essence->_idx, false);
    if (name == "Occupy") Occupy();
}
