/*
 * Holds the records exchanged with the mailbox queries; the page answer extends the totals answer,
 * so each page also refreshes the totals.
 */
#pragma once

#include "state/records/storage.h"
#include "state/records/www_param.h"

struct GetStorageCountParamOutput : WWWParamOutput {
    int _normalStorageCount = 0;
    int _auctionStorageCount = 0;
    int _masterStorageCount = 0;
    std::int64_t _normalStorageLastIdx = 0;
    std::int64_t _auctionStorageLastIdx = 0;
    std::int64_t _masterStorageLastIdx = 0;
    RECORD(WWWParamOutput, _normalStorageCount, _auctionStorageCount, _masterStorageCount, _normalStorageLastIdx,
           _auctionStorageLastIdx, _masterStorageLastIdx)
};

struct GetStorageParamInput : WWWParamInput {
    // A page with fewer entries than this marks its tab as having no further page.
    static constexpr int countEachPage = 60;
    /// The most that one request may receive.
    static constexpr int maxRecvCount = 100;
    // The largest possible index, so taking the minimum over the held mail leaves it unchanged
    // when none is held.
    static constexpr std::int64_t kFirstPage = std::numeric_limits<std::int64_t>::max();

    MailTab _type{};
    double _inquiryTimeDouble = 0;
    /// The page holds the newest mail below this index.
    std::int64_t _minCurrentStorageIdx = 0;
    RECORD(WWWParamInput, _type, _inquiryTimeDouble, _minCurrentStorageIdx)
};
struct GetStorageParamOutput : GetStorageCountParamOutput {
    MailTab _type{};
    List<Shared<Storage>> _listData;
    RECORD(GetStorageCountParamOutput, _type, _listData)
};
