/*
 * Describes two answers that each add one list, owned items or failed enchantments, to the common
 * output.
 */
#pragma once

#include "model/item.h"
#include "state/records/account.h"
#include "state/records/www_param.h"

struct GetItemParamOutput : WWWParamOutput {
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct EnchantItemFailListParamOutput : WWWParamOutput {
    List<Shared<EnchantItemFailListPramOutPutData>> _list;
    RECORD(WWWParamOutput, _list)
};
