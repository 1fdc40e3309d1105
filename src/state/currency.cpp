/*
 * Writes single currency amounts and names the essence sprites.
 */
#include "state/currency.h"

void Currency::SetCurrency(int type, std::int64_t value) {
    // Types count from 1, positions from 0; the check keeps the write inside the list.
    if (_currency.HasIndex(type - 1)) _currency[type - 1] = value;
}

std::string Currency::GetCurrencySpriteName(eCurrency type) {
    switch (type) {
    case eCurrency::essence1: return "gem-red";
    case eCurrency::essence2: return "gem-green";
    case eCurrency::essence3: return "gem-crom";
    case eCurrency::essence4: return "gem-purple";
    case eCurrency::essence5: return "gem-blue";
    default: return "";
    }
}
