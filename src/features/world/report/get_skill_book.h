#pragma once

#include "platform/widgets/widgets.h"

class Item;

/// The skill book that a monster has left, shown beside a toast.
class GetSkillBook : public ViewComponent {
public:
    enum class eType { missCatch = 53573, missCatch_failed = 53575 };

    static void Attach(Node& parent, eType type, const Shared<Item>& book) { NotBuilt::Quietly(); }
};
