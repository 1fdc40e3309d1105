#include <benchmark/benchmark.h>

#include "model/item.h"
#include "state/currency.h"
#include "state/inventory.h"

namespace {

Shared<Item> RewardEntry(std::int64_t idx, int designId, std::int64_t count) {
    const auto entry = MakeShared<Item>();
    entry->_idx = idx;
    entry->_designId = designId;
    entry->_count = count;
    return entry;
}

/// A list that recounts, removes and adds items and sets the gold. Its cost must not grow with the items held.
void ApplyRewardList(benchmark::State& state) {
    Inventory& inventory = Inventory::Instance();
    for (int idx = 1; idx <= state.range(0); ++idx) inventory.AddItem(RewardEntry(idx, 1000, 1));

    List<Shared<Item>> rewards{RewardEntry(0, CurrencyId::kGold, 500)};
    for (int idx = 1; idx <= 5; ++idx) {
        rewards.Add(RewardEntry(idx + 50, 1000, 3));
        rewards.Add(RewardEntry(idx, 1000, 0));
        rewards.Add(RewardEntry(idx, 1000, 2));
    }
    for (auto _ : state) inventory.changeItemListData(rewards);
    ShutDownServices();
}
BENCHMARK(ApplyRewardList)->Arg(100)->Arg(10'000);

}  // namespace
