#include "features/mail/mailbox_endpoints.h"

#include "app/global.h"
#include "features/mail/popup_mail.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {

void StoreMailCounts(const GetStorageCountParamOutput& counts) {
    Inventory::Instance().setStorageCount(counts._normalStorageCount, counts._auctionStorageCount,
                                          counts._masterStorageCount, counts._normalStorageLastIdx,
                                          counts._auctionStorageLastIdx, counts._masterStorageLastIdx);
}

void StampMailCountTime() { FeatureRequests::LastGetTimes::Instance().storageCount = Util::GetCurrentTime(); }

}  // namespace

void WWWGetStorageCount::OnSuccess() {
    StampMailCountTime();
    StoreMailCounts(_outputParam);
}

bool WWWGetStorageCount::OnFailure(STATE) {
    StampMailCountTime();
    return false;
}

void WWWGetStorage::Clear(MailTab mailType) { Inventory::Instance().inventoryClear(mailType); }

void WWWGetStorage::Req(MailTab tab) {
    if (Popups().IsOpenPopup(PopupType::Mail)) _inputParam._minCurrentStorageIdx = PopupMail::GetStorageMinmumIdx(tab);
    _inputParam._type = tab;
    _inputParam._inquiryTimeDouble = Util::gettimeof64bit(Global::Instance()._inquiryTime);
    Req();
}

void WWWGetStorage::OnSuccess() {
    NoteShortPages();
    Inventory::Instance().setStorageListData(_outputParam._listData);
    if (_inputParam._minCurrentStorageIdx == GetStorageParamInput::kFirstPage) {
        Popups().IfOpen(&PopupMail::updateMail, _inputParam._type);
    } else {
        Popups().IfOpen(&PopupMail::nextStorageEnd, _inputParam._type, _outputParam._listData.Count());
    }
    StoreMailCounts(_outputParam);
}

void WWWGetStorage::NoteShortPages() const {
    const bool isAllTabs = _inputParam._type == MailTab::size;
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
