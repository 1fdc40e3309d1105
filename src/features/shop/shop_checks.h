#pragma once

#include "platform/runtime/runtime.h"

struct DesignShopData;

/// Why a purchase may not go ahead, and how the player is told.
struct ShopRefusal {
    enum class Kind { None, ToastTop, ToastCenter, Message, AskForCash };

    Kind kind = Kind::None;
    std::string text;

    explicit operator bool() const { return kind != Kind::None; }
    /// A refusal that the player is not told of.
    static ShopRefusal Silent() { return {Kind::Message, {}}; }
};

// The checks that every shop confirmation runs before it sends a purchase.
namespace ShopChecks {

/// May the player pay for `buyCount` of the row and receive it now?
ShopRefusal CheckBuy(const DesignShopData& shop, int buyCount);
/// Has the sale ended, or would the purchase pass the row's limit?
ShopRefusal CheckLimit(const DesignShopData& shop, int buyCount, DateTime now);
/// When a spent limit of a row counted by period begins again, from the end of the period it was counted in.
DateTime LimitRestart(const DesignShopData& shop, DateTime counted);
/// How many more the limit of a row allows; its limit when it has none.
int RemainingCount(const DesignShopData& shop);
bool IsSoldOut(const DesignShopData& shop);
/// The count that a count slider stands for, from 1 to `maxCount` + 1: its position times `maxCount`, truncated,
/// plus 1.
int CountAtSlider(float value, int maxCount);
/// The line that names a row's honour range, or "" when it has none.
std::string HonorRangeLine(const DesignShopData& shop);
/// The player's honour rank: the index of the honour row that the honour points reach.
int HonorRank();

}  // namespace ShopChecks
