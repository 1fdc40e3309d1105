/*
 * Loads the chat lines, filing each by its id and again with the others of its detail type.
 */
#include "design/core/messages/design_chat.h"

REGISTER_TABLE(DesignChat);

void DesignChat::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("type");
    row._tagType = node.Int("tagType");
    row._detailType = node.Int("detailType");
    row._languageId = node.TextId("languageId");
    row._bSystemMessage = node.Int("systemMessage") > 0;
    row._conditionList = node.GetSplitList<int>("condition");
}

void DesignChat::IndexRow(const Row& row) {
    _dicDesignChat.Add(row->_index, row);
    // The cast has no range check, so a number the enum lacks gets a group too.
    _dicDesignChatByDetailType.GetOrAdd(static_cast<eDeatilType>(row->_detailType)).Add(row);
}
