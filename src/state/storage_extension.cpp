/*
 * Prices a storage's next extension by finding the first configured threshold above the room
 * already added and taking the price at the same position.
 */
#include "state/storage_extension.h"

#include "design/table_manager.h"

namespace {

constexpr int kDefaultExtensionPrice = 10000;

List<int> ConfigNumbers(const std::string& key) {
    return Split(Tables().GameConfig(key), ',', EmptyPieces::Drop).Map([](const auto& text) { return ParseInt(text); });
}

}  // namespace

std::optional<int> ExtensionPrice(const std::string& key, int extensionsBought) {
    const int step = Tables().GameConfigInt(key);
    const int added = step * extensionsBought;
    const List<int> thresholds = ConfigNumbers(key + "MAX");
    // With a step of 10, three extensions and thresholds 20 and 40, 30 is added and the tier is 1.
    const int tier = thresholds.FindIndex([&](int threshold) { return threshold > added; });
    if (tier < 0 && added >= step) return std::nullopt;
    const List<int> prices = ConfigNumbers(key + "PRICE");
    return prices.Count() == thresholds.Count() ? prices.Get(tier, kDefaultExtensionPrice) : kDefaultExtensionPrice;
}
