// Tables that the packages may carry, but whose rows the client never reads.

#include "design/table_base.h"

class DesignAuctionType : public TableBase {};
class DesignLoginEvent : public TableBase {};
class DesignShopEvent : public TableBase {};
class DesignTemp : public TableBase {};
class LoginEventData : public TableBase {};

REGISTER_TABLE(DesignAuctionType);
REGISTER_TABLE(DesignLoginEvent);
REGISTER_TABLE(DesignShopEvent);
REGISTER_TABLE(DesignTemp);
REGISTER_TABLE(LoginEventData);
