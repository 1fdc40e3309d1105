#pragma once

#include "net/web/endpoint.h"

struct SellMonsterParamInput : WWWParamInput {
    List<std::int64_t> _listData;
    RECORD(WWWParamInput, _listData)
};

/// Sells monsters.
class WWWSellMonster : public Endpoint<SellMonsterParamInput> {
public:
    WWWSellMonster() : Endpoint("content/monster/sellMonster/") {}

    void Req() override { NotBuilt(); }
};
