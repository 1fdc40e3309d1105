#pragma once

#include "platform/runtime/runtime.h"

/// Anything that a player owns and the server indexes: a hero, a monster or an item.
class BaseObject : public Record, public Shareable {
public:
    virtual std::string getName() const = 0;
    virtual bool isNextEnchant() const { return false; }

    /// The server's index; 0 for an object that the client made for display.
    std::int64_t _idx = 0;
    int _designId = 0;
    int _enchantLevel = 0;
    bool _isNew = false;
    RECORD(Record, _idx, _designId, _enchantLevel, _isNew)
};
