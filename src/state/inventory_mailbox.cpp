/*
 * Keeps mail in three maps, normal, auction and master, chosen by an entry's type through Mailbox.
 * Loading a list copies its entries in and reorders the maps newest first. The counts and last
 * indexes given to setStorageCount are stored apart from these maps, so they can differ from the
 * number of entries loaded. The player sees two tabs: the normal one joins normal and master mail.
 */
#include "state/inventory.h"

#include "foundation/log.h"
#include "state/hooks.h"
#include "state/records/server_time.h"

namespace {

void OrderNewestFirst(OrderedMap<std::int64_t, Shared<Storage>>& mailbox) {
    List<Shared<Storage>> entries = mailbox.Values();
    entries.SortByDescending([](const auto& entry) { return entry->_idx; });
    // The map keeps the order of adding, so it is emptied and refilled to change the order. A
    // higher index is taken as newer.
    mailbox.Clear();
    for (const auto& entry : entries) mailbox.Add(entry->_idx, entry);
}

}  // namespace

OrderedMap<std::int64_t, Shared<Storage>>& Inventory::Mailbox(Storage::eType type) {
    switch (type) {
    case Storage::eType::eNormal: return _storageList;
    case Storage::eType::eAuction: return _auctionStorageList;
    default: return _masterStorageList;
    }
}

// The normal tab clears normal and master mail, the auction tab clears its own, and another value
// clears all three.
void Inventory::inventoryClear(MailTab mailType) {
    if (mailType != MailTab::eNormal) _auctionStorageList.Clear();
    if (mailType == MailTab::eAuction) return;
    _storageList.Clear();
    _masterStorageList.Clear();
}

void Inventory::setStorageListData(const List<Shared<Storage>>& list) {
    for (const auto& data : list) {
        // Without this check an unknown type would fall through to the master mailbox.
        if (data->_type < Storage::eType::eNormal || data->_type >= Storage::eType::size) continue;
        const auto entry = MakeShared<Storage>(*data);
        entry->_createTime = ParseServerTime(entry->_strCreateTime);
        // An entry already held under the index stays as it is; the new copy is dropped.
        Mailbox(entry->_type).TryAdd(entry->_idx, entry);
    }
    for (auto* mailbox : {&_storageList, &_auctionStorageList, &_masterStorageList}) OrderNewestFirst(*mailbox);
}

void Inventory::setStorageCount(int normal, int auction, int master, std::int64_t lastNormalStorageIdx,
                                std::int64_t lastAuctionStorageIdx, std::int64_t lastMasterStorageIdx) {
    _normalStorageCount = normal;
    _auctionStorageCount = auction;
    _masterStorageCount = master;
    _lastNormalStorageIdx = lastNormalStorageIdx;
    _lastAuctionStorageIdx = lastAuctionStorageIdx;
    _lastMasterStorageIdx = lastMasterStorageIdx;
    // The view is told last, when all six values are in place.
    CheckNewStorage();
}

void Inventory::CheckNewStorage() const { Hooks::View().CheckNewStorage(); }

void Inventory::getCurrentStorageCount(int& normal, int& auction, int& master) const {
    normal = _normalStorageCount;
    auction = _auctionStorageCount;
    master = _masterStorageCount;
}

void Inventory::getCurrentStorageLastIdx(std::int64_t& normalIdx, std::int64_t& auctionIdx,
                                         std::int64_t& masterIdx) const {
    normalIdx = _lastNormalStorageIdx;
    auctionIdx = _lastAuctionStorageIdx;
    masterIdx = _lastMasterStorageIdx;
}

int Inventory::GetTotalStorageCount() const {
    return _storageList.Count() + _auctionStorageList.Count() + _masterStorageList.Count();
}

// The entry goes to the end of its mailbox, since sorting happens only in setStorageListData.
void Inventory::AddStorage(const Shared<Storage>& data) {
    if (!Mailbox(data->_type).TryAdd(data->_idx, data)) Log::Normal("Exist Storage Data");
}

List<Shared<Storage>> Inventory::GetListStorage(MailTab tab) const {
    if (tab != MailTab::eNormal) return _auctionStorageList.Values();
    List<Shared<Storage>> entries = _storageList.Values();
    entries.Append(_masterStorageList.Values());
    return entries;
}
