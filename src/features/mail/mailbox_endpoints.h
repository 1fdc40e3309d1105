#pragma once

#include "net/web/endpoint.h"
#include "protocol/mail/mailbox_records.h"

/// Asks how much mail there is. Send it after any answer that may have delivered some.
class WWWGetStorageCount : public Endpoint<WWWParamInput, GetStorageCountParamOutput> {
public:
    WWWGetStorageCount() : Endpoint("content/Storage/getStorageCount/") {}

private:
    void OnAnswer() override;
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE result) const override;
};

/// Fetches the next page of a mailbox tab.
class WWWGetStorage : public Endpoint<GetStorageParamInput, GetStorageParamOutput> {
public:
    /// Forgets the pages held of a tab, so that the next request is for its first.
    static void Clear(MailTab mailType);

    WWWGetStorage() : Endpoint("content/Storage/getStorage/") {}
    using Endpoint::Req;
    void Req(MailTab tab);

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE result) const override;
    void NoteShortPages() const;
};

/// Whether the last page of each tab was short, so that no further one is offered.
struct MailPaging {
    static MailPaging& Instance() { return Service<MailPaging>(); }

    bool isLastCount_NotEnough_Normal = false;
    bool isLastCount_NotEnough_Auction = false;
};
