#pragma once

#include "ui/messages/quick_notice_card.h"

// The layouts of these two say all there is to say.
class CollectionQuickNoticeInfo : public QuickNoticeCard {};
class TitleQuickNoticeInfo : public QuickNoticeCard {};
