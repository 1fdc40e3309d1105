/*
 * Offers the chat lines through two public indexes that share the same records.
 */
#pragma once

#include "design/core/messages/chat_detail_type.h"
#include "design/table.h"

struct DesignChatData {
    int _index = 0;
    int _type = 0;
    int _tagType = 0;
    /// A `ChatDetailType`.
    int _detailType = 0;
    int _languageId = 0;
    bool _bSystemMessage = false;
    List<int> _conditionList;
};

/// The system lines and announcements of the chat.
class DesignChat : public Table<DesignChatData> {
public:
    using eDeatilType = ChatDetailType;

    Index<> _dicDesignChat;
    // Several lines may fit one occasion, so a key leads to a list, in the order the rows were
    // read.
    Groups<eDeatilType> _dicDesignChatByDetailType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
