#pragma once

#include "features/items/popup_item_upgrade_select.h"
#include "model/item.h"
#include "model/upgrade_rate.h"
#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

struct DesignItemData;

/// Upgrades a piece of equipment, held or worn, or gives it a new magic option; or, opened for a ticket in the
/// mailbox, chooses the piece that the ticket upgrades.
class PopupItemUpgrade : public Popup<PopupType::ItemUpgrade> {
public:
    enum class Tab { None, Upgrade, Enchant, Max };

    /// An index of 0 opens it with nothing chosen.
    void InitPopup(std::int64_t baseItemIdx);
    /// Upgrades a held item with a ticket from the mailbox; the mailbox receives the ticket with the item chosen.
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void Message(Button& button) override;
    void UpdateMoneyInfo() override;

    /// The enchant effect has been closed after an upgrade's answer.
    void EndUpgrade();
    /// A magic option has been given.
    void EndEnchant();
    /// The selection's answer.
    void SelectUpgradeItem(PopupItemUpgradeSelect::SelectType selectType, std::int64_t selectItemIdx,
                           std::int64_t equipCharacterIdx, std::uint8_t equipCharacterItemSlot, Shared<Item> equipItem);

    /// The chance of the upgrade as it is set up now.
    UpgradeRate CurrentRate() const;

private:
    Shared<Item> BaseItem() const;
    Shared<Item> MaterialItem() const;
    int Failures() const;
    int AssistValue() const;
    bool IsSureTicket() const;
    bool IsTicketMode() const { return _designTicketItem != nullptr; }
    void ChangeTab(Tab tab);
    void UpdateUpgradeInfo();
    void UpdateEnchantInfo();
    void ShowRate(const Item& base);
    void OpenSelection(PopupItemUpgradeSelect::SelectType type, const List<std::int64_t>& excluded, int designId,
                       const Shared<DesignItemData>& filterItem);
    void ChangeUpgradeBaseItem();
    void ChangeTicketUpgradeBaseItem();
    void ChangeSelectUpgradeMaterialItem();
    void ChangeSelectEnchantBaseItem();
    void ChangeAssistItem();
    void Upgrade();
    void SendUpgrade();
    void GotoEnchant(int ticketId);
    void CheckExistEnchantTicket();
    bool RefuseAccessory(const Item& item) const;
    template <class Input>
    void FillTarget(Input& input, const Item& base) const;

    Tab _curTab = Tab::None;
    std::int64_t _baseItemIdx = 0;
    std::int64_t _materialItemIdx = 0;
    std::int64_t _equipCharacterIdx = 0;
    std::uint8_t _equipCharacterItemSlot = 0;
    Shared<Item> _equipCharacterItem;
    bool _changeInventory = false;
    Handle<Node> _enchantEffect;
    bool _isWaitingServer = false;
    bool isSelectFirst = true;
    Shared<Storage> _storage;
    Handle<Button> _btn;
    Shared<DesignItemData> _designTicketItem;
    std::int64_t _assistItemIdx = 0;
    OrderedMap<int, int> _itemGradeTicket;
    int _useMagicTicketId = 0;
};
