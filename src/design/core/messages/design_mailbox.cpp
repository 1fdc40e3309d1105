/*
 * Loads the kinds of mail and indexes them by type number, which serves as the key because the
 * records carry no separate id.
 */
#include "design/core/messages/design_mailbox.h"

REGISTER_TABLE(DesignMailbox);

void DesignMailbox::ReadRow(const RowReader& node, Data& row) {
    row._type = node.Int("type");
    row._addresser = node.TextId("addresser");
    row._description = node.TextId("description");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._time = node.Int("time");
}

void DesignMailbox::IndexRow(const Row& row) { _dicDesignMailBox.Add(row->_type, row); }
