#include "design/table_base.h"

/// Content packages may carry this table; nothing reads its rows.
class DesignARange : public TableBase {};

REGISTER_TABLE(DesignARange);
