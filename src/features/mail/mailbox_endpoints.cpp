/*
 * Sends the two mailbox queries, one for the totals and one for a page of entries, and moves their
 * answers into Inventory. A page request continues from the oldest mail already held; its answer
 * then updates the short-page flags, the stored list and the open mailbox popup, in that order.
 * Both answers carry the totals, so both end in the same store. A clock mismatch is only logged
 * and leaves the held mail as it was.
 */
#include "features/mail/mailbox_endpoints.h"

#include "app/global.h"
#include "features/mail/popup_mail.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {

// A page answer derives from this record, so either endpoint can pass its whole output.
void StoreMailCounts(const GetStorageCountParamOutput& counts) {
    Inventory::Instance().setStorageCount(counts._normalStorageCount, counts._auctionStorageCount,
                                          counts._masterStorageCount, counts._normalStorageLastIdx,
                                          counts._auctionStorageLastIdx, counts._masterStorageLastIdx);
}

/// A clock the server finds wrong is shown by the request layer; here it is only noted.
void NoteClockMismatch() { Log::Normal("response content error - STATE_TIME_INTERVAL_ABNORMAL"); }

}  // namespace

// Any answer at all counts as asked, so that one the client cannot read is not asked for again at once.
void WWWGetStorageCount::OnAnswer() { FeatureRequests::LastGetTimes::Instance().storageCount = Util::GetCurrentTime(); }

void WWWGetStorageCount::OnSuccess() { StoreMailCounts(_outputParam); }

bool WWWGetStorageCount::OnFailure(STATE result) {
    if (result == STATE::STATE_TIME_INTERVAL_ABNORMAL_STORAGE_COUNT) NoteClockMismatch();
    return false;
}

bool WWWGetStorageCount::LogsUnhandledFailure(STATE result) const {
    return result != STATE::STATE_TIME_INTERVAL_ABNORMAL_STORAGE_COUNT;
}

void WWWGetStorage::Clear(MailTab mailType) { Inventory::Instance().inventoryClear(mailType); }

void WWWGetStorage::Req(MailTab tab) {
    // With nothing held for the tab this is kFirstPage, which asks for the newest mail.
    if (Popups().IsOpenPopup(PopupType::Mail)) _inputParam._minCurrentStorageIdx = PopupMail::GetStorageMinmumIdx(tab);
    _inputParam._type = tab;
    _inputParam._inquiryTimeDouble = Util::gettimeof64bit(Global::Instance()._inquiryTime);
    Req();
}

void WWWGetStorage::OnSuccess() {
    // The flags must be set before the popup redraws, since its last row reads them to decide
    // whether to offer another page.
    NoteShortPages();
    Inventory::Instance().setStorageListData(_outputParam._listData);
    // A first page rebuilds the tab, while a further one extends the list already on screen.
    if (_inputParam._minCurrentStorageIdx == GetStorageParamInput::kFirstPage) {
        Popups().IfOpen(&PopupMail::updateMail, _inputParam._type);
    } else {
        Popups().IfOpen(&PopupMail::nextStorageEnd, _inputParam._type, _outputParam._listData.Count());
    }
    StoreMailCounts(_outputParam);
}

bool WWWGetStorage::OnFailure(STATE result) {
    if (result == STATE::STATE_TIME_INTERVAL_ABNORMAL_STORAGE) NoteClockMismatch();
    return false;
}

bool WWWGetStorage::LogsUnhandledFailure(STATE result) const {
    return result != STATE::STATE_TIME_INTERVAL_ABNORMAL_STORAGE;
}

void WWWGetStorage::NoteShortPages() const {
    const bool isAllTabs = _inputParam._type == MailTab::size;
    // A request for all tabs counts each type separately; for a single tab every entry counts.
    // With 60 to a page, 59 entries mark the tab as finished and 60 leave it open.
    const auto isShort = [&](Storage::eType type) {
        const auto counts = [&](const auto& mail) { return !isAllTabs || mail->_type == type; };
        return _outputParam._listData.CountIf(counts) < GetStorageParamInput::countEachPage;
    };
    MailPaging& paging = MailPaging::Instance();
    if (isAllTabs || _inputParam._type == MailTab::eNormal) {
        paging.isLastCount_NotEnough_Normal = isShort(Storage::eType::eNormal);
    }
    if (isAllTabs || _inputParam._type == MailTab::eAuction) {
        paging.isLastCount_NotEnough_Auction = isShort(Storage::eType::eAuction);
    }
}
