#pragma once

#include "platform/widgets/widgets.h"

/// The quick notice of a union whose condition is met.
class UnionQuickNoticeInfo : public ViewComponent {
public:
    void InitInfo(int /*type*/, int /*unionId*/) { NotBuilt::Quietly(); }
};
