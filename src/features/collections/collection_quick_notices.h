#pragma once

#include "platform/widgets/widgets.h"

/// The quick notice of progress in a collection.
class CollectionQuickNoticeInfo : public ViewComponent {
public:
    void InitInfo() { NotBuilt::Quietly(); }
};

/// The quick notice of a new title.
class TitleQuickNoticeInfo : public ViewComponent {
public:
    void InitInfo() { NotBuilt::Quietly(); }
};
