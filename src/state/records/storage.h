#pragma once

#include "platform/runtime/runtime.h"

/// The mailbox screen's tabs. The normal tab shows master mail too, and `size` stands for all tabs.
enum class MailTab { eNormal, eAuction, size };

/// A reward that waits in the mailbox.
struct Storage : Record {
    enum class eType { eNormal, eAuction, eMaster, size };

    std::int64_t _idx = 0;
    int _itemId = 0;
    int _count = 0;
    eType _type = eType::eNormal;
    std::string _strCreateTime;
    DateTime _createTime;
    std::int16_t _remainHour = 0;  // 0: never expires.
    std::int16_t _mailBoxId = 0;
    int _value1 = 0;  // An item that the message names.
    std::string _strWebLanguage;
    int _value2 = 0;  // The item's enchant level.
    int _value3 = 0;  // Its `_magicId`.
    int _value4 = 0;  // Its `_magicClientId`.
    RECORD(Record, _idx, _itemId, _count, _type, _strCreateTime, _remainHour, _mailBoxId, _value1, _strWebLanguage,
           _value2, _value3, _value4)
};
