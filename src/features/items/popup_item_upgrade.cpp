/*
 * Raises the enchant level of a chosen piece on one tab and gives it a magic option on the other,
 * or picks the target for a mailbox ticket. The base is either a held item, known by its index, or
 * a worn one, known by hero, slot and item; BaseItem() resolves the two and the drawing and
 * sending code starts from it. A tap on a card opens the selection popup, whose answer comes back
 * through SelectUpgradeItem() and redraws the current tab. Upgrade() and GotoEnchant() lead to a
 * request that locks the buttons until EndUpgrade() or EndEnchant() takes in the result. In ticket
 * mode no request leaves from here: the choice is handed to the mail popup.
 */
#include "features/items/popup_item_upgrade.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_plus_option_client.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/items/item_details.h"
#include "features/items/item_endpoints.h"
#include "features/items/popup_item_equip.h"
#include "features/items/popup_item_info.h"
#include "features/mail/popup_mail.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/controls/label_widgets.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/render_queue.h"

namespace {

constexpr int kTextAtMaximum = 103409;
constexpr int kTextChooseUpgrade = 56519;
constexpr int kTextChooseEnchant = 56520;
constexpr int kTextRate = 56521;
constexpr int kTextRateDetail = 56522;
constexpr int kTextAssistBonus = 56530;
constexpr int kTextTicketUse = 56523;
constexpr int kTextMaterialFirst = 53636;
constexpr int kTextNoBase = 53637;
constexpr int kTextBaseAtMaximum = 53640;
constexpr int kTextNoMaterial = 53639;
constexpr int kTextUpgradeCost = 53638;
constexpr int kTextNoEnchantBase = 53644;
constexpr int kTextEnchantCost = 53645;
constexpr int kTextUseTicket = 56529;
constexpr int kTextMaterialHigher = 53653;
constexpr int kTextMaterialEnchanted = 53654;
constexpr int kTextMaterialMagic = 53655;
// Rates count in hundredths of a percent, so 10000 is shown as 100 %.
constexpr int kSureUpgrade = 10000;
/// Above every widget of the popup.
constexpr int kEnchantEffectRenderQueue = 4000;

using SelectType = PopupItemUpgradeSelect::SelectType;

/// A display copy that a card shows as present although it has no index of its own.
Shared<Item> Shown(const Shared<Item>& item) {
    // A held item is drawn as it is. Only a piece with index 0, such as a worn one, is copied, so
    // that the display flag never lands on the hero's own item; null stays null.
    if (!item || item->_idx != 0) return item;
    auto copy = item->Copy();
    copy->_isCondition = true;
    return copy;
}

/// The next level's row, or null at the last.
Shared<DesignItemEnchantData> NextRow(const Item& item) {
    return Tables().GetItemEnchant(item._designId, static_cast<std::uint8_t>(item._enchantLevel + 1));
}

// At or above the table's last level counts as the maximum, so a level beyond the table can't be
// raised either.
bool IsAtMaximum(const Item& item) { return item._enchantLevel >= Tables().GetMaxItemEnchantLevel(item._designId); }

void SetAbilityText(View view, std::string_view path, const std::string& text) {
    TextLink::Add(view.SetText(path, text), &ItemCard::MoveSetItem);
}

}  // namespace

// The words "ticket 500" open ticket mode with a storage entry that carries nothing but item id
// 500; there is no mailbox button then. Otherwise the first word is the index of a held item, and
// no words open the popup with nothing chosen.
REGISTER_POPUP_WITH(PopupItemUpgrade, [](PopupItemUpgrade& popup, const auto& words) {
    if (!words.empty() && words[0] == "ticket") {
        auto storage = MakeShared<Storage>();
        storage->_itemId = words.Count() > 1 ? ParseInt(words[1]) : 0;
        return popup.InitPopup(storage, nullptr);
    }
    popup.InitPopup(words.empty() ? 0 : ParseLong(words[0]));
});

// The index must be set before ChangeTab(), which draws from it.
void PopupItemUpgrade::InitPopup(std::int64_t baseItemIdx) {
    _baseItemIdx = baseItemIdx;
    UpdateMoneyInfo();
    // Ticket ids are paired with the grade rows by position, and the shorter list sets the end.
    // With "11,12,13" and four rows the fourth grade gets no ticket, which
    // CheckExistEnchantTicket() treats as an error. Empty pieces are dropped before the pairing,
    // so the ids after one move up a grade.
    const List<std::string> tickets = Split(Tables().GameConfig("enchantTicket"), ',', EmptyPieces::Drop);
    const auto& grades = TableManager::Get<DesignItemGrade>()._rows;
    for (int i = 0; i < std::min(tickets.Count(), grades.Count()); ++i)
        _itemGradeTicket.Set(grades[i]->_index, ParseInt(tickets[i]));
    // _curTab is still Tab::None here, so this call isn't stopped as a change to the tab already
    // open.
    ChangeTab(Tab::Upgrade);
}

void PopupItemUpgrade::InitPopup(const Shared<Storage>& storage, Button* button) {
    _storage = storage;
    if (button) _btn = *button;
    // Must be set before InitPopup(0) below: IsTicketMode() rests on it, and the first drawing
    // already asks for the mode. The storage entry is read at once, so it must not be null.
    _designTicketItem = Tables().GetDesignItem(storage->_itemId);
    Hide("Tab/Enchant");
    Hide("UpgradeRoot/AssistItem");
    InitPopup(0);
}

void PopupItemUpgrade::UpdateMoneyInfo() { SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold())); }

// A held index wins over a worn piece. An empty slot is an item whose design id is 0, hence the
// test on _designId; it counts as no base at all.
Shared<Item> PopupItemUpgrade::BaseItem() const {
    if (_baseItemIdx >= 1) return Inventory::Instance().GetItemData(_baseItemIdx);
    if (_equipCharacterIdx >= 1 && _equipCharacterItem && _equipCharacterItem->_designId > 0)
        return _equipCharacterItem;
    return nullptr;
}

Shared<Item> PopupItemUpgrade::MaterialItem() const {
    return _materialItemIdx >= 1 ? Inventory::Instance().GetItemData(_materialItemIdx) : nullptr;
}

void PopupItemUpgrade::Message(Button& button) {
    // Blocks every button, Close included, while a request is under way or the enchant effect
    // still plays.
    if (_isWaitingServer || _enchantEffect) return;
    const std::string& name = button.Name();
    // The tab buttons are recognised by their parent's name, since their own names only tell the
    // on state from the off state.
    const std::string parent = button.GetNode().Parent() ? button.GetNode().Parent()->Name() : "";
    if (name == "Close") {
        Close();
        // The popups beneath are refreshed only if an upgrade or a magic option went through while
        // this one was open.
        if (!_changeInventory) return;
        Popups().IfOpen(&PopupItemInfo::OnSellBack);
        Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
        Popups().IfOpen(&PopupItemEquip::RefeshItemEquip);
        return;
    }
    if (name == "UpgradeGo") return Upgrade();
    // Checks the base, then whether it may take magic, then the cost, and shows only the first
    // obstacle. Ticket id 0 means that the resources are paid instead of a ticket.
    if (name == "EnchantGo") {
        const auto base = BaseItem();
        if (!base) return ToastTop(kTextNoEnchantBase);
        if (RefuseAccessory(*base)) return;
        if (!Find<CheckConsumeItemEnchant>("EnchantRoot/Resource/ConsumeCondition").CanPay())
            return ToastTop(kTextEnchantCost);
        return GotoEnchant(0);
    }
    if (name == "TicketEnchant") {
        if (!BaseItem()) return ToastTop(kTextNoEnchantBase);
        return CheckExistEnchantTicket();
    }
    if (parent == "Upgrade") return ChangeTab(Tab::Upgrade);
    if (parent == "Enchant") return ChangeTab(Tab::Enchant);
}

bool PopupItemUpgrade::RefuseAccessory(const Item& item) const { return RefuseMagicForAccessory(item); }

// The refusal of an accessory comes before _curTab changes, so the popup stays on the tab it was
// on. A tap on the open tab does nothing and keeps the chosen material.
void PopupItemUpgrade::ChangeTab(Tab tab) {
    if (tab == _curTab) return;
    const auto base = BaseItem();
    if (tab == Tab::Enchant && base && RefuseAccessory(*base)) return;
    _curTab = tab;
    for (const auto& [each, root] : {std::pair{Tab::Upgrade, "Upgrade"}, {Tab::Enchant, "Enchant"}}) {
        Show(Format("Tab/{0}/On", root), each == tab);
        Show(Format("Tab/{0}/Off", root), each != tab);
    }
    Show("UpgradeRoot", tab == Tab::Upgrade);
    Show("EnchantRoot", tab == Tab::Enchant);
    // The exchange stands first in the condition, so the flag falls on the first call whatever the
    // base is. Later changes of tab with a held base forget the material and any worn piece. A
    // worn base has _baseItemIdx 0, so the block is skipped and its hero and item survive the
    // change.
    if (!std::exchange(isSelectFirst, false) && _baseItemIdx >= 1) {
        _materialItemIdx = 0;
        _equipCharacterIdx = 0;
        _equipCharacterItem = nullptr;
    }
    tab == Tab::Upgrade ? UpdateUpgradeInfo() : UpdateEnchantInfo();
}

// Redraws the whole upgrade tab from the current choices, so callers change the members first and
// call this afterwards. With no base it asks for one, at the maximum it shows the notice,
// otherwise it shows the next level's stats and the cost.
void PopupItemUpgrade::UpdateUpgradeInfo() {
    const View root = Find("UpgradeRoot");
    const auto base = BaseItem();
    root.SetText("ItemName", base ? base->getName() : "");

    ItemCard& mainCard = ShowItemCard(root.GetNode().Find("MainItem/ItemCard"), Shown(base), CardType::Item_Upgrade);
    mainCard._btn->onClick.Set(
        this, [this](Button&) { IsTicketMode() ? ChangeTicketUpgradeBaseItem() : ChangeUpgradeBaseItem(); });
    ItemCard& materialCard =
        ShowItemCard(root.GetNode().Find("SubItem/ItemCard"), MaterialItem(), CardType::Item_Upgrade);
    materialCard._btn->onClick.Set(this, [this](Button&) {
        if (!IsTicketMode()) ChangeSelectUpgradeMaterialItem();
    });
    const auto assist = _assistItemIdx >= 1 ? Inventory::Instance().GetItemData(_assistItemIdx) : nullptr;
    ItemCard& assistCard = ShowItemCard(root.GetNode().Find("AssistItem/ItemCard"), assist, CardType::Item_Upgrade);
    assistCard._btn->onClick.Set(this, [this](Button&) { ChangeAssistItem(); });

    root.Show("UseTicketLabel", IsTicketMode());
    root.Show("SubItem", !IsTicketMode());
    root.Show("Resource", !IsTicketMode());
    // The ticket's function value is looked up as a grade, and the label names it beside the
    // ticket's condition value.
    if (IsTicketMode()) {
        const auto grade = Tables().GetDesignItemGrade(_designTicketItem->_useFunctionValue);
        root.SetText("UseTicketLabel",
                     Format(Tables().String(kTextTicketUse), grade ? Tables().String(grade->_name) : "",
                            _designTicketItem->_useFunctionCondition()));
    }

    SetAbilityText(root, "Stat/Before/Label", base ? Tables().GetEquipAbilityLanguage(base, false) : "");
    std::string after;
    // The stats of the next level come from a copy raised by one, so the real item keeps its
    // level. At the maximum the text stays empty.
    if (base && !IsAtMaximum(*base)) {
        auto next = base->Copy();
        ++next->_enchantLevel;
        after = Tables().GetEquipAbilityLanguage(next, false);
    }
    SetAbilityText(root, "Stat/After/Label", after);

    // Decides between the notice and the offer: true only with a base below its maximum. It also
    // switches the material card's button.
    const bool canRise = base && !IsAtMaximum(*base);
    root.Show("Max", base && !canRise);
    root.Show("Stat/After", canRise);
    root.Show("Resource/ConsumeCondition", canRise);
    root.Show("ChooseMainItem", !base);
    materialCard._btn->SetEnabled(canRise);
    if (!base) root.SetText("ChooseMainItem/Label", Tables().String(kTextChooseUpgrade));
    if (base && !canRise) {
        root.SetText("Max/Label", Tables().String(kTextAtMaximum));
        root.SetText("Max/StaticLabel2", Tables().String(kTextAtMaximum));
    }
    root.Show("Stat/Percent", static_cast<bool>(base));
    root.Show("Stat/PercentDetail", static_cast<bool>(base));
    if (base) ShowRate(*base);
    // The cost check gets null when nothing can be raised, so it isn't set up with an item that
    // has no next level.
    Find<CheckConsumeItemUpgrade>("UpgradeRoot/Resource/ConsumeCondition").init(canRise ? base : nullptr, this);
}

// Failures are recorded under two keys: the index for a held item, hero and slot for a worn one.
// The slot counts from 1, as the selection reports it. No record means 0 failures.
int PopupItemUpgrade::Failures() const {
    const GameData& account = GameData::Instance();
    if (_baseItemIdx >= 1)
        return account.isEnchantItemFail(_baseItemIdx) ? account.getEnchantItemFail(_baseItemIdx)->_fail : 0;
    if (!account.isEnchantItemFail(_equipCharacterIdx, _equipCharacterItemSlot)) return 0;
    return account.getEnchantItemFail(_equipCharacterIdx, _equipCharacterItemSlot)->_fail;
}

// Zero both when no assist item is chosen and when its index finds no item.
int PopupItemUpgrade::AssistValue() const {
    const auto assist = _assistItemIdx >= 1 ? Inventory::Instance().GetItemData(_assistItemIdx) : nullptr;
    return assist ? assist->getDesignData()->_useFunctionValue : 0;
}

// There are two kinds of upgrade ticket; only the confirmation kind makes the rate certain, the
// other leaves the table's rate in force.
bool PopupItemUpgrade::IsSureTicket() const {
    return IsTicketMode() &&
           _designTicketItem->_useFunctionType == DesignItemData::functionType::itemUpgradeConfirmation;
}

// The chance stands in the row of the level to be reached: a piece at level 4 reads _successRate
// from the row of level 5. Without such a row the result is a default UpgradeRate.
UpgradeRate PopupItemUpgrade::CurrentRate() const {
    const auto base = BaseItem();
    const auto next = base ? NextRow(*base) : nullptr;
    if (!next) return {};
    return UpgradeRate::Of(next->_successRate, Failures(), IsSureTicket() ? kSureUpgrade : 0, AssistValue());
}

void PopupItemUpgrade::ShowRate(const Item& base) {
    const View stat = Find("UpgradeRoot/Stat");
    const auto next = NextRow(base);
    // The material card appears only if the next level consumes a piece of the same item and no
    // ticket pays for the upgrade.
    Show("UpgradeRoot/SubItem/ItemCard",
         next && next->_enchantType == DesignItemEnchantData::ENCHANT_TYPE::SameItem && !IsTicketMode());
    if (!next) {
        stat.SetText("Percent", "0");
        stat.SetText("PercentDetail", "(0% + 0%)");
        return;
    }
    const UpgradeRate rate = CurrentRate();
    stat.SetText("Percent", Format(Tables().String(kTextRate), rate.rate / 100));
    std::string detail;
    // With a certain ticket the detail reads 100 and 0, whatever the table's rate and the failures
    // are. Otherwise a rate of 1250 with 50 per failure and 3 failures gives 12.5 and 1.5.
    if (IsSureTicket()) {
        detail = Format(Tables().String(kTextRateDetail), kSureUpgrade / 100, 0);
    } else {
        // Both shares are real divisions: a rate of 12.5 % reads as such; the assist factor is a whole number.
        detail = Format(Tables().String(kTextRateDetail), next->_successRate / 100.0,
                        static_cast<double>(rate.perFailure) * Failures() / 100.0);
        // Whole division: an assist value of 200 is shown as 2, and so is 250.
        if (const int assist = AssistValue(); assist >= 1)
            detail += Format(Tables().String(kTextAssistBonus), assist / 100);
    }
    stat.SetText("PercentDetail", detail);
}

void PopupItemUpgrade::UpdateEnchantInfo() {
    const View root = Find("EnchantRoot");
    const auto base = BaseItem();
    root.SetText("ItemName", base ? base->getName() : "");
    ItemCard& card = ShowItemCard(root.GetNode().Find("MainItem/ItemCard"), Shown(base), CardType::Item_Enchant);
    card._btn->onClick.Set(this, [this](Button&) { ChangeSelectEnchantBaseItem(); });
    SetAbilityText(root, "Stat/ItemStat/Label", base ? Tables().GetEquipAbilityLanguage(base, true) : "");
    // _magicId only tells whether the piece has an option; the row itself is found by
    // _magicClientId.
    const auto magic = base && base->_magicId >= 1 ? Tables().GetItemMagic(base->_magicClientId) : nullptr;
    // Also set when there is no option, as the empty text wipes what the previous base left in the
    // label.
    root.SetText(
        "Stat/EnchantStat/Label",
        magic ? Tables().ToAbilityLanguageColorMagic(Tables().GetEquipAbilityLanguage(magic->_functionList, {})) : "");
    root.Show("Stat/NoEnchantStat", base && !magic);
    root.Show("Stat/EnchantStat", static_cast<bool>(base));
    root.Show("Stat/ItemStat", static_cast<bool>(base));
    root.Show("ChooseMainItem", !base);
    if (!base) root.SetText("ChooseMainItem/Label", Tables().String(kTextChooseEnchant));
    Find<CheckConsumeItemEnchant>("EnchantRoot/Resource/ConsumeCondition").init(base, this);
}

// Choosing

void PopupItemUpgrade::OpenSelection(SelectType type, const List<std::int64_t>& excluded, int designId,
                                     const Shared<DesignItemData>& filterItem) {
    // The ways to choose an item all pass through here and differ in type and filters. The
    // callback holds a bare `this`, so WhileAlive guards against an answer that comes after this
    // popup has gone.
    Popups().Show<PopupItemUpgradeSelect>().InitPopup(
        type,
        WhileAlive([this](SelectType selectType, std::int64_t selectItemIdx, std::int64_t equipCharacterIdx,
                          std::uint8_t slot, Shared<Item> equipItem) {
            SelectUpgradeItem(selectType, selectItemIdx, equipCharacterIdx, slot, std::move(equipItem));
        }),
        excluded, designId, filterItem);
}

void PopupItemUpgrade::ChangeUpgradeBaseItem() { OpenSelection(SelectType::BaseSelect, {}, 0, nullptr); }

void PopupItemUpgrade::ChangeTicketUpgradeBaseItem() {
    // The ticket's own row goes along as the filter, so the selection lists by what the ticket
    // accepts.
    OpenSelection(SelectType::BaseSelectTicket, {}, 0, _designTicketItem);
}

// The list is narrowed to the base's design id, so a base must be chosen first. The base's own
// index is excluded, as a piece can't be consumed to upgrade itself.
void PopupItemUpgrade::ChangeSelectUpgradeMaterialItem() {
    const auto base = BaseItem();
    if (!base) return ToastTop(kTextMaterialFirst);
    OpenSelection(SelectType::MaterialSelect, {_baseItemIdx}, base->_designId, nullptr);
}

void PopupItemUpgrade::ChangeSelectEnchantBaseItem() { OpenSelection(SelectType::MagicSelect, {}, 0, nullptr); }

void PopupItemUpgrade::ChangeAssistItem() {
    const auto assists = Tables().GetDesignAssistItemList();
    // The first assist row stands for the whole kind in the filter; without any row the selection
    // opens unfiltered.
    OpenSelection(SelectType::AssistMaterial, {}, 0, assists.empty() ? nullptr : assists.front());
}

// Takes the answer for whichever card was tapped. An index of 0 for a material or an assist item
// clears that choice.
void PopupItemUpgrade::SelectUpgradeItem(SelectType selectType, std::int64_t selectItemIdx,
                                         std::int64_t equipCharacterIdx, std::uint8_t equipCharacterItemSlot,
                                         Shared<Item> equipItem) {
    switch (selectType) {
    case SelectType::MaterialSelect: _materialItemIdx = selectItemIdx; break;
    case SelectType::AssistMaterial: _assistItemIdx = selectItemIdx; break;
    case SelectType::FacilityMaterial: break;
    default:
        // The three base types end here. A held item comes with hero 0 and no item, a worn one
        // with index 0, so storing the five values together leaves only one source for BaseItem().
        // The material goes because it was picked for the old base's design id; the assist item
        // stays.
        _baseItemIdx = selectItemIdx;
        _materialItemIdx = 0;
        _equipCharacterIdx = equipCharacterIdx;
        _equipCharacterItemSlot = equipCharacterItemSlot;
        _equipCharacterItem = std::move(equipItem);
    }
    _curTab == Tab::Enchant ? UpdateEnchantInfo() : UpdateUpgradeInfo();
}

// Upgrading

void PopupItemUpgrade::Upgrade() {
    // Runs the local checks in order and reports the first that fails; only a missing table row
    // stops without a message.
    const auto base = BaseItem();
    if (!base) return ToastTop(kTextNoBase);
    if (IsAtMaximum(*base)) return ToastTop(kTextBaseAtMaximum);
    const auto next = NextRow(*base);
    if (!next) return;
    // The mailbox spends the ticket, so neither material nor cost is checked here. It gets the
    // storage entry, the chosen index and the button that opened this popup; the popup closes even
    // if the mailbox is no longer open.
    if (IsTicketMode()) {
        if (auto* mail = Popups().GetPopupScript<PopupMail>())
            mail->checkRequestChoose(_storage, _baseItemIdx, _btn.Get());
        return Close();
    }
    const auto material = MaterialItem();
    const bool needsMaterial = next->_enchantType == DesignItemEnchantData::ENCHANT_TYPE::SameItem;
    if (needsMaterial && _materialItemIdx == 0) return ToastTop(kTextNoMaterial);
    if (!Find<CheckConsumeItemUpgrade>("UpgradeRoot/Resource/ConsumeCondition").CanPay())
        return ToastTop(kTextUpgradeCost);
    if (!needsMaterial || !material) return SendUpgrade();
    // One warning at most, the gravest first. With a base at level 3, a material at level 5 gives
    // the first, one at level 3 or 1 the second, and one at level 0 with a magic option the third.
    // A plain material at level 0 is consumed without a question.
    int warning = 0;
    if (material->_enchantLevel > base->_enchantLevel) {
        warning = kTextMaterialHigher;
    } else if (material->_enchantLevel >= 1) {
        warning = kTextMaterialEnchanted;
    } else if (material->_magicId >= 1) {
        warning = kTextMaterialMagic;
    }
    if (warning == 0) return SendUpgrade();
    MsgBox::Ask(warning, WhileAlive([this] { SendUpgrade(); }));
}

// Serves both requests, whose inputs share these field names. Beside the identity of the piece it
// sends the level and magic this popup believes it to have.
template <class Input>
void PopupItemUpgrade::FillTarget(Input& input, const Item& base) const {
    input._targetItemIdx = _baseItemIdx >= 1 ? _baseItemIdx : 0;
    input._targetItemId = base._designId;
    input._targetItemEnchantLevel = static_cast<std::uint8_t>(base._enchantLevel);
    input._targetItemMagicId = base._magicId;
    input._targetItemMagicClientId = base._magicClientId;
    // A held piece is identified by its index, so the hero's fields keep their defaults. A worn
    // one is sent with index 0 and found through hero and slot.
    if (_baseItemIdx >= 1) return;
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(_equipCharacterIdx);
    input._targetCharacterIdx = _equipCharacterIdx;
    input._targetCharacterId = hero ? hero->_designId : 0;
    input._targetCharacterEquipSlot = _equipCharacterItemSlot;
}

// Also runs from the answer to a warning, some time after the checks, so base, material and assist
// item are looked up afresh.
void PopupItemUpgrade::SendUpgrade() {
    const auto base = BaseItem();
    if (!base) return;
    auto& www = WebConnector::Instance().Add<WWWEnchantItem>();
    FillTarget(www._inputParam, *base);
    // Without a material the five fields keep their defaults.
    if (const auto material = MaterialItem()) {
        www._inputParam._materialItemIdx = material->_idx;
        www._inputParam._materialItemId = material->_designId;
        www._inputParam._materialItemEnchantLevel = static_cast<std::uint8_t>(material->_enchantLevel);
        www._inputParam._materialItemMagicId = material->_magicId;
        www._inputParam._materialItemMagicClientId = material->_magicClientId;
    }
    if (const auto assist = _assistItemIdx >= 1 ? Inventory::Instance().GetItemData(_assistItemIdx) : nullptr)
        www._inputParam._useAssistItemId = assist->_designId;
    // Until the upgrade's effect has been closed. A refusal takes the request layer's way back to the title.
    _isWaitingServer = true;
    // Sent last, once the input is complete and the buttons are locked.
    www.Req();
}

// Material and assist item are cleared before the drawing, which would otherwise show pieces
// already spent. The base stays chosen, so the next level can be tried at once.
void PopupItemUpgrade::EndUpgrade() {
    _materialItemIdx = 0;
    _assistItemIdx = 0;
    _changeInventory = true;
    UpdateUpgradeInfo();
    UpdateMoneyInfo();
    _isWaitingServer = false;
}

// Magic options

void PopupItemUpgrade::GotoEnchant(int ticketId) {
    // May run from the answer to the ticket question, so the base is looked up again instead of
    // being relied on. A ticket id of 0 pays with resources.
    const auto base = BaseItem();
    if (!base) return;
    auto& www = WebConnector::Instance().Add<WWWMagicItem>();
    FillTarget(www._inputParam, *base);
    www._inputParam._useMagicTicketId = ticketId;
    _isWaitingServer = true;  // until the new option has come
    www.Req();
}

void PopupItemUpgrade::CheckExistEnchantTicket() {
    const auto base = BaseItem();
    if (!base) return Log::Error("CheckExistEnchantTicket");
    // The ticket depends on the grade of the base; a grade that the configured list didn't reach
    // ends here with a log entry only.
    if (!_itemGradeTicket.Contains(base->getDesignData()->_grade)) return Log::Error("Error CheckExistEnchantTicket");
    // Kept in a member because the answer to the question below reads it later; EndEnchant() sets
    // it back to 0.
    _useMagicTicketId = _itemGradeTicket.Get(base->getDesignData()->_grade);
    if (RefuseAccessory(*base)) return;
    if (!Inventory::Instance().GetItemFromItemId(_useMagicTicketId)) return void(MsgBox::Tell(Texts::kNoTicket));
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two_Item, kTextUseTicket,
                            MsgBox::Answers(WhileAlive([this] { GotoEnchant(_useMagicTicketId); })), _useMagicTicketId);
}

void PopupItemUpgrade::EndEnchant() {
    _changeInventory = true;
    _useMagicTicketId = 0;
    // An effect still playing is removed first, since the handle can follow only one and the older
    // would no longer hold the buttons.
    if (_enchantEffect) _enchantEffect->Destroy();
    // The effect removes itself when it has played; until then the popup ignores its buttons.
    Node& effect = PlayOneShotEffect(*FindAsset<Layout>("FxData/Prefab_FxCharacter_Levelup3"),
                                     Find("EnchantRoot/MainItem/BG"), "FxDestroy_1.3sec");
    for (RenderQChanger* changer : effect.GetAllInChildren<RenderQChanger>())
        changer->ChangeRenderQueue(kEnchantEffectRenderQueue);
    // From here the effect keeps Message() locked by itself, so clearing _isWaitingServer below
    // doesn't free the buttons until it has played.
    _enchantEffect = effect;
    UpdateEnchantInfo();
    UpdateMoneyInfo();
    _isWaitingServer = false;
}
