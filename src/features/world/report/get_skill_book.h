#pragma once

#include "platform/widgets/widgets.h"

class Item;

/// The skill book that a monster has left, shown beside a toast.
class GetSkillBook {
public:
    /// Each is the id of its caption.
    enum class eType { greet = 53572, missCatch, greet_failed, missCatch_failed };

    static void Attach(Node& parent, eType type, const Shared<Item>& book);
};
