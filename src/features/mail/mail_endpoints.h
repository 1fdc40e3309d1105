#pragma once

#include "net/web/endpoint.h"
#include "protocol/mail/mailbox_records.h"

class Button;

/// Receives mail: one entry, a list of plain entries, one entry with a chosen target, or the gacha's delivery by its
/// index. The answer applies what the entries carried and shows it.
class WWWRecvStorage : public Endpoint<RecvStorageParamInput, RecvStorageParamOutput> {
public:
    WWWRecvStorage() : Endpoint("content/Storage/recvStorage/") {}
    bool isCheckCurrency() const override { return false; }

    /// What an item upgrade from the mailbox did to the held item.
    void ResultEnchantItem(std::int64_t targetItemIdx);

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE result) const override;

    /// The display items of what was granted; refused entries stay, all others leave the mailbox.
    List<Shared<Item>> TakeReceivedEntries();
    void ApplyTimedPoints();
    void ShowPlainResult(const List<Shared<Item>>& received) const;
    /// Heroes, monsters or items that the entries created; false when there were none.
    bool ApplyCreatedObjects();
    void ApplyUsedItem(const struct DesignItemData& item);
    void ReportReceipt(const Storage& entry) const;

    // The gains, each new total minus the old one.
    std::int64_t _goldGained = 0;
    int _cashGained = 0;
    int _apGained = 0;
    int _pvpApGained = 0;
};

/// Sends the receive request for one entry of the mailbox.
void RequestNameChangeByMail(const Shared<Storage>& storage, const std::string& userName, Button* button);
